/*
 * Works out the program's folders anew at each call from the folders set here, the environment and
 * the program's own place, and creates the data and cache folders on the way. It also turns file
 * and package addresses into paths.
 */
#include "platform/host/folders.h"

namespace dravik::Folders {
namespace {

constexpr std::string_view kOwnFolder = "dravik";

Files::Path g_package;
Files::Path g_data;

Files::Path WithoutTrailingSlash(const Files::Path& folder) {
  const Files::Path absolute = std::filesystem::absolute(folder).lexically_normal();
  // A path such as "/a/b/" keeps its last slash when normalised and has an empty file name; its
  // parent path is "/a/b".
  return absolute.has_filename() ? absolute : absolute.parent_path();
}

/// The XDG rules: a variable that is unset or not absolute falls back to a folder in the home.
Files::Path UserFolder(const char* variable, std::string_view in_home) {
  const char* folder = std::getenv(variable);
  if (folder && *folder == '/') return Files::Path(folder) / kOwnFolder;
  const char* home = std::getenv("HOME");
  // Without a HOME the folder lies under the working directory.
  return WithoutTrailingSlash(Files::Path(home ? home : ".") / in_home / kOwnFolder);
}

/// A failure shows when the first file is written.
Files::Path Made(Files::Path folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace

Files::Path Program() { return Files::ProgramFolder(); }
Files::Path Package() { return g_package.empty() ? Program() / "package" : g_package; }
void SetPackage(Files::Path folder) { g_package = folder.empty() ? folder : WithoutTrailingSlash(folder); }
Files::Path Data() { return Made(g_data.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : g_data); }
void SetData(Files::Path folder) { g_data = folder.empty() ? folder : WithoutTrailingSlash(folder); }
Files::Path Cache() { return Made(UserFolder("XDG_CACHE_HOME", ".cache")); }

Optional<Files::Path> FileOfAddress(std::string_view address) {
  constexpr std::string_view kFile = "file://";
  constexpr std::string_view kPackage = "package://";
  if (address.starts_with(kFile)) return Files::Path("/") / TrimStart(address.substr(kFile.size()), "/");
  if (!address.starts_with(kPackage)) return std::nullopt;
  address.remove_prefix(kPackage.size());
  // Tested before the join, which would follow ".." out of the package.
  if (!Files::StaysInside(address)) return std::nullopt;
  return Package() / address;
}

}  // namespace dravik::Folders
