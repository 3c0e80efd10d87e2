/*
 * Works out where files are kept and how packaged assets are addressed. The asset folder is
 * computed once under a mutex and then reused until it is forgotten.
 */
#include "core/config/path_utils.h"

#include "core/config/builder_config.h"
#include "platform/host/folders.h"
#include "platform/host/host.h"

namespace dravik::PathUtils {
namespace {

std::mutex g_asset_path_mutex;
std::string g_asset_path;

std::string AssetFolderName() {
  // In the editor the name depends on the system and the content address, such as
  // "assets_android_local" for a "file:" address.
  if (!Host::IsEditor()) return "assets";
  return "assets_" + BuilderConfig::os_name + (fastest_content_url.starts_with("file:") ? "_local" : "");
}

}  // namespace

std::string GetLocalSavePath(std::string_view dir_name, bool end_with_separator_char) {
  // Checked before the join, because joining an absolute path would replace the data folder
  // altogether.
  if (!Files::StaysInside(dir_name)) throw UsageError(Format("\"{0}\" is outside the data folder", dir_name));
  const Files::Path folder = Folders::Data() / dir_name;
  std::filesystem::create_directories(folder);
  return Format("{0}{1}", TrimEnd(folder.native(), "/"), end_with_separator_char ? "/" : "");
}

const std::string& GetAssetPath() {
  const std::lock_guard lock(g_asset_path_mutex);
  // In the editor fastest_content_url must be set before this first use, as a later change does
  // not move the folder.
  if (g_asset_path.empty()) g_asset_path = GetLocalSavePath(AssetFolderName(), true);
  return g_asset_path;
}

void ForgetAssetPath() {
  const std::lock_guard lock(g_asset_path_mutex);
  g_asset_path.clear();
}

std::string GetStreamAssetsPath() {
  const std::string path = Folders::Package() / "local_assets/";
  if (Contains(path, "://")) return path;
  return Format("file:///{0}", TrimStart(std::filesystem::absolute(path).native(), "/"));
}

}  // namespace dravik::PathUtils
