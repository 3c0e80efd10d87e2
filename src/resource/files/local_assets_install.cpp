/*
 * Walks the given list and writes each file, then its list line, into the local folder, spread
 * over several frames. `InstallRes` drives the loop and the counters; `Install` handles one file
 * and logs what goes wrong, so a bad file does not stop the rest.
 */
#include "resource/files/local_assets_install.h"

#include "core/log/log.h"
#include "resource/files/file_io.h"
#include "resource/files/file_manager.h"

namespace dravik {
namespace {

constexpr int kFilesPerFrame = 100;

}  // namespace

Routine LocalAssetsInstall::InstallRes(FileList flist_data) {
  Log::LogInfo("LocalAssetsInstall.Install");
  _current = 0;
  _total = flist_data.size();
  Log::LogInfo("_Install_Ios, total:{0}", _total);
  for (const auto& [path, info] : flist_data) {
    Guarded([&] { Install(info); });
    // Failed files count too, so the progress still reaches the total; 250 files pause after 100
    // and 200.
    if (++_current % kFilesPerFrame == 0) co_yield 0;
  }
  _done = true;
}

void LocalAssetsInstall::Install(const Ref<FileInfo>& info) const {
  const std::string& path = info->rel_pathname;
  const std::string source = _apk_path + path;
  if (!FileManager::IsFileExist(source, path)) return Log::LogError("file not exit:{0}", source);
  const Optional<Bytes> bytes = FileManager::ReadAllBytes(source, path, true);
  if (!bytes) return Log::LogError("file cant read:{0}", source);

  // The line comes last: a file without one is merely downloaded.
  if (!FileIO::SaveFileData(_installpath + path, *bytes) ||
      !FileIO::SaveFileListAppend(_installpath + "filelist.txt", *info)) {
    Log::LogError(FileIO::LastError());
  }
}

}  // namespace dravik
