#include "resource/patch/my_patch.h"

#include <sys/utsname.h>

#include "core/log/log.h"
#include "platform/host/folders.h"
#include "resource/files/cache_manager.h"
#include "resource/files/file_manager.h"
#include "util/bytes/zip_utils.h"

namespace dravik::MyPatch {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kVersionKey = "ver=";

Array<Files::Path> EntriesOf(const Files::Path& folder) {
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

void CopyFile(const Files::Path& src, const Files::Path& dst) {
  Log::LogInfo("copy {0} => {1}", src.string(), dst.string());
  fs::copy_file(src, dst);
}

Bytes ReadOrNothing(const Files::Path& path) {
  try {
    return Files::ReadBytes(path);
  } catch (const IoError&) {
    return {};
  }
}

/// Empty on success, else the reason.
std::string UnpackLibrary(const Files::Path& packed, const Files::Path& version_folder) {
  Bytes bytes = ReadOrNothing(packed);
  if (bytes.empty()) return "so file cant read";
  const std::string name = packed.stem().string();
  try {
    bytes = ZipUtils::Decompress2(std::move(bytes));
  } catch (const std::exception& error) {
    const Ref<FileInfo> info = FileManager::FindFileInfo(name);
    if (!info) return Format("error so fname:{0}", name);
    CacheManager::InvalidCache(info);
    return Format("decompress err file:{0} size:{1} err:{2}", info->basename, info->size, error.what());
  }
  const Files::Path target = version_folder / name.substr(BigVer.size() + LibPrefix().size());
  Files::Write(target, bytes);
  Log::LogInfo("copy {0} => {1}", packed.string(), target.string());
  return {};
}

Files::Path MakeEmptyVersionFolder(const std::string& ver) {
  if (!Files::IsPlainName(ver)) throw FormatError(Format("bad patch version:{0}", ver));
  if (fs::create_directories(get_patch_path())) Log::LogInfo("create path3:{0}", get_patch_path().string());
  Files::Path folder = get_patch_path() / ver;
  if (fs::remove_all(folder) > 0) Log::LogInfo("delete path3_ver:{0}", folder.string());
  fs::create_directory(folder);
  return folder;
}

}  // namespace

Files::Path get_patch_path() { return Folders::Data() / "patch"; }

std::string get_abi() {
  utsname system{};
  uname(&system);
  return system.machine;
}

std::string LibPrefix() { return Format("lib_{0}_", get_abi()); }

bool isDownloadIgnre(std::string_view nameext) {
  if (nameext.ends_with(".so")) return !nameext.starts_with(BigVer + LibPrefix());
  for (const char* name : {"patch.dat", "so_version.txt"}) {
    if (nameext.ends_with(name)) return nameext != BigVer + name;
  }
  return false;
}

std::string Patch2Ver(const Files::Path& path2_path) {
  const Files::Path file = path2_path.string() + BigVer + "so_version.txt.gz";
  if (!Files::Exists(file)) {
    Log::LogError("so_version.txt  file cant exit:{0}", file.string());
    return {};
  }
  Bytes bytes = ReadOrNothing(file);
  if (bytes.empty()) {
    Log::LogError("so_version.txt  file cant read");
    return {};
  }
  return ZipUtils::Decompress2Text(std::move(bytes));
}

std::string InstallPatch(const Files::Path& path2_path, const std::string& ver) {
  Log::LogInfo("InstallPatch, path2:{0}, ver:{1}", path2_path.string(), ver);
  if (!fs::is_directory(path2_path)) return "res not exist";
  const Files::Path folder = MakeEmptyVersionFolder(ver);

  bool has_library = false;
  bool has_data_file = false;
  for (const Files::Path& file : EntriesOf(path2_path).Where(Files::Exists)) {
    Log::LogInfo("find patch:{0}", file.string());
    const std::string name = file.filename().string();
    if (name == BigVer + "patch.apk" || name == BigVer + "patch.dat") {
      CopyFile(file, folder / name.substr(BigVer.size()));
      has_data_file = true;
    } else if (name.starts_with(BigVer + LibPrefix()) && name.ends_with(".so.gz")) {
      if (std::string error = UnpackLibrary(file, folder); !error.empty()) return error;
      has_library = true;
    }
  }
  if (!has_library || !has_data_file)
    return Format(" file miss sofile:{0} havedatafile:{1}", has_library, has_data_file);

  SetPatch3Ver(ver);
  Log::LogInfo("InstallPatch, done");
  return {};
}

void ClearPatch3(const Optional<std::string>& keep_ver) {
  if (!fs::exists(get_patch_path())) return;
  if (!keep_ver) {
    fs::remove_all(get_patch_path());
    return;
  }
  for (const Files::Path& entry : EntriesOf(get_patch_path())) {
    if (!fs::is_directory(entry) || entry.filename() == *keep_ver) continue;
    Log::LogInfo("delete chdir:{0} name:{1}", entry.string(), entry.filename().string());
    fs::remove_all(entry);
  }
}

void InvalidAllVerFile() {
  for (const std::string& name : {BigVer + "patch.dat", Format("{0}{1}{2}", BigVer, LibPrefix(), kMainLibrary)}) {
    if (const Ref<FileInfo> info = FileManager::FindFileInfo(name)) {
      CacheManager::InvalidCache(info);
      Log::LogInfo("invalid:{0} done", name);
    }
  }
}

void ErrorSo() {
  try {
    for (const Files::Path& folder : EntriesOf(get_patch_path())) {
      Files::Remove(folder / kMainLibrary);
      Files::Remove(folder / "patch.dat");
    }
  } catch (const std::exception& error) {
    Log::LogError("ErrorSo:{0}", error);
  }
}

Files::Path GetConfigFile() { return get_patch_path() / "config.txt"; }

Optional<std::string> GetPatch3Ver() {
  const Bytes config = ReadOrNothing(GetConfigFile());
  if (!AsText(config).starts_with(kVersionKey)) return std::nullopt;
  return std::string(AsText(config).substr(kVersionKey.size()));
}

void SetPatch3Ver(std::string_view ver) { Files::Write(GetConfigFile(), Format("{0}{1}", kVersionKey, ver)); }

}  // namespace dravik::MyPatch
