/*
 * Brings the files on the device in line with the package, then with the shared list, then with
 * the private one. The two download stages load a list, register it, ask the cache which files are
 * lacking, download those and only then save the list as current. Failures are kept in
 * `_loading_status` and sent through `LoadingStatusUpdate`, so each stage checks that state after
 * `Download` instead of a return value. The server race started by the shared stage may still be
 * running while files are downloaded.
 */
#include "resource/update/local_file_updater.h"

#include "core/config/builder_config.h"
#include "core/config/path_utils.h"
#include "core/log/my_log.h"
#include "core/report/report_manager.h"
#include "core/time/app_time.h"
#include "resource/files/cache_manager.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_manager.h"
#include "resource/files/local_assets_install.h"
#include "resource/lang/base_local_lang.h"
#include "resource/managers/font_manager.h"
#include "resource/patch/so_loader_control.h"
#include "resource/update/cdn_race.h"
#include "resource/update/file_list_loader.h"
#include "resource/update/version_files.h"
#include "resource/update/version_loader_control.h"
#include "resource/web/cache_loader.h"
#include "startup/loader/game_loader_model.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

constexpr std::string_view kInstalledBuildKey = "full_app_ver";
constexpr int kParallelDownloads = 30;
constexpr int kProgressIntervalMs = 50;
constexpr int kTimeReportIntervalMs = 3000;

// Takes no list: the answer rests on what was registered before, so call it after
// `CacheManager::BuildCacheInfo`.
FileInfos GetStartupFiles() {
  return CacheManager::GetLostedFiles(VersionLoaderControl::kBaseResVer, &LocalFileUpdater::IgnoreFile);
}

/// Tells the operators of downloads that take long.
Routine ReportLoadingTime(std::string title) {
  // The wait comes before the report, so the first one goes out after about 3 s and the next at
  // about 6 and 9, each with the whole time since the start.
  const float start = AppTime::time;
  while (true) {
    co_yield kTimeReportIntervalMs;
    ReportManager::Instance()->ReportPhase_Error(title + ToText(AppTime::time - start));
  }
}

/// A text that is no version sets no limit.
uint32_t ResVerLimit(std::string_view res_ver) {
  uint32_t limit = 0;
  if (!res_ver.empty()) Guarded([&] { limit = FileListParser::ParseVer(res_ver); });
  return limit;
}

}  // namespace

Routine LocalFileUpdater::InitStreanAssetFileList() {
  Log::LogInfo("Init steam file list");
  const std::string package = PathUtils::GetStreamAssetsPath();
  const Ref<FileListLoader> list = New<FileListLoader>();
  // Without a sound list, every file is downloaded instead.
  Guarded([&] { list->LoadLocalFile(package, FileListLoader::GetFilename()); });

  const std::string build = ToText(BuilderConfig::vercode);
  const std::string installed_build = MyPlayerPrefs::GetString(kInstalledBuildKey);
  Log::LogInfo("apk_verncode:{0} fullapkver:{1}", build, installed_build);
  // Any difference counts, not just a higher number: build 120 over a saved 119 copies the files,
  // and so does 118. The key is written after the copy, so a start that is interrupted halfway
  // copies again.
  if (list->FileDict && build != installed_build) {
    Log::LogInfo("copy stream assert");
    const Ref<LocalAssetsInstall> install = New<LocalAssetsInstall>(package, PathUtils::GetAssetPath());
    Task::RunSubTask(ShowProgress(install));
    co_yield Task::Call(install->InstallRes(std::move(*list->FileDict)));
    MyPlayerPrefs::SetString(kInstalledBuildKey, build);
  }
  co_yield 0;
}

Routine LocalFileUpdater::UpdateShareFileList() {
  const std::string dir(PathUtils::ShareAssetPath);
  ClearLoadingStatuse();
  SetLoadingStatus(BaseLocalLang::stat_load_filelist());

  const Ref<GameLoaderModel> model = GameLoaderModel::Current();
  const Ref<CdnTest> test = New<CdnTest>(model->cdn, model->RemoteVersionInfo->GetFlistVer());
  // The wait below ends with the first readable list, not with the race. If the race ends without
  // one, no server delivered a list that could be unpacked.
  _cdn_task->Start(test->Run());
  while (!test->filelist_data && _cdn_task->IsRunning()) co_yield 0;
  if (!test->filelist_data) co_return FailList(AssetErrorType::Network, "Load Filelist Error", dir);

  const Ref<FileListLoader> list = New<FileListLoader>();
  co_yield Task::Call(
      list->LoadRemoteFilelist(model->RemoteVersionInfo, model->LocalVersionInfo, dir, "data/", test->filelist_data));
  if (!list->Error.empty()) co_return FailList(AssetErrorType::Network, list->Error, dir);

  FileList& files = *list->FileDict;
  FileInfos lost;
  // The chain stops at the first step that throws, and `TryStep` has reported it by then. Fonts go
  // first, so that the dropped ones are neither registered nor counted as lacking.
  const bool registered = TryStep("RemoveUnuseFont:", dir, [&] { RemoveUnuseFont(files); }) &&
                          TryStep("FileManager.AddFileList:", dir, [&] { FileManager::AddFileList(files); }) &&
                          TryStep("CacheManager.BuildCacheInfo:", dir, [&] { CacheManager::BuildCacheInfo(files); }) &&
                          TryStep("CacheManager.GetLostedFiles:", dir, [&] { lost = GetStartupFiles(); });
  if (!registered) co_return;

  lost.Sort([](const Ref<FileInfo>& a, const Ref<FileInfo>& b) { return a->size > b->size; });
  co_yield Task::Call(Download(std::move(lost), dir, "share"));
  // `_loading_status` was cleared at the start of this routine, so an error found here belongs to
  // this run.
  if (!_loading_status.HasError() && !list->SaveAsCurrent()) FailList(AssetErrorType::Network, list->Error, dir);
}

Routine LocalFileUpdater::UpdatePrivateFileList(std::string dir_name, std::string res_ver) {
  if (!CanLoadPrivateList(dir_name)) co_return;
  // Kept before anything can fail: after a failed first run the same directory may be tried again,
  // while another one asks for a restart.
  _private_dir = dir_name;
  _loading_status.Clear();

  const Ref<GameLoaderModel> model = GameLoaderModel::Current();
  const Ref<RemoteIniFile> remote_vi = model->RemoteVersionInfo2;
  const Ref<FileListLoader> list = New<FileListLoader>();
  co_yield Task::Call(list->LoadRemoteFilelist(remote_vi, model->LocalVersionInfo, dir_name, "", std::nullopt));
  if (!list->Error.empty()) co_return FailList(AssetErrorType::Network, list->Error, dir_name);

  FileInfos lost;
  const bool registered = TryStep("Build private cache info error:", dir_name, [&] {
    FileManager::AddFileList(*list->FileDict);
    CacheManager::BuildCacheInfo(*list->FileDict);
  }) && TryStep("CacheManager.GetLostedFiles:", dir_name, [&] { lost = GetStartupFiles(); });
  if (!registered) co_return;

  co_yield Task::Call(Download(std::move(lost), dir_name, "private"));
  // A report makes the start-up begin its next update at once, over bookkeeping of its own: removing what looks
  // expired now could delete copies that are current. The next run that ends well removes them.
  if (_loading_status.HasError()) co_return;
  if (!list->SaveAsCurrent()) co_return FailList(AssetErrorType::Network, list->Error, dir_name);

  MyLog::AddStatLog("Update private file done!");
  // The version is recorded last. If a removal throws, it stays unset, so this updater can load
  // the directory again, and the list just saved is marked as outdated.
  TryStep("RemoveExpiredFiles error:", dir_name, [&] {
    CacheManager::RemoveExpiredFiles();
    FileManager::RemoveUnusedFiles(res_ver, ResVerLimit(res_ver));
    _private_filelist_version_num = remote_vi->GetFlistVer();
  });
}

// Sets `IsNeedRestart` anew on each call. Once directory "a" has been completed at version "7",
// asking for "b", or for "a" at "8", sets the flag, and "a" at "7" leaves it false; all three
// return false.
bool LocalFileUpdater::CanLoadPrivateList(const std::string& dir_name) {
  IsNeedRestart = !_private_dir.empty() && _private_dir != dir_name;
  if (IsNeedRestart) {
    Log::LogInfo("private dir changed, need restart!:_private_dir;{0} dir_name:{1}", _private_dir, dir_name);
    return false;
  }
  if (dir_name == PathUtils::ShareAssetPath) return false;

  const Ref<GameLoaderModel> model = GameLoaderModel::Current();
  // `UpdatePrivateFileList` takes this object back out of the model, so it has to be in place
  // before true is returned.
  model->RemoteVersionInfo2 = New<RemoteIniFile>(dir_name, BuilderConfig::os_name, *model->Platform->config);
  const std::string version = model->RemoteVersionInfo2->GetFlistVer();
  Log::LogInfo("remote_version_num:{0}", version);
  if (!_private_filelist_version_num) return true;

  IsNeedRestart = *_private_filelist_version_num != version;
  if (IsNeedRestart) {
    Log::LogInfo("private ver changed, need restart!:_private_filelist_version_num:{0}, remote_version_num:{1}",
                 _private_filelist_version_num, version);
  }
  return false;
}

Routine LocalFileUpdater::Download(FileInfos lost, std::string dir_name, std::string phase) {
  if (lost.empty()) co_return;
  SetLoadingStatus(BaseLocalLang::stat_check_res_update());

  const Ref<CacheLoader> loader = New<CacheLoader>(std::move(lost));
  // While the race runs, this list may lack servers that have not answered yet.
  loader->CdnList = GameLoaderModel::Current()->cdn->cdn_url_list;
  // The empty address leaves just the part behind the server: "abc" becomes "abc/", the system's
  // name and "/".
  loader->CdnDirInfo = FileListLoader::AssetbundlesUrl("", dir_name);
  loader->BatchCount = kParallelDownloads;
  Task::RunSubTask(ShowProgress(loader));
  Task::RunSubTask(ReportLoadingTime(phase + "_res_time:"));
  co_yield Task::Call(loader->Load2Cache(phase));
  if (loader->ErrorCount == 0) co_return;
  HostLog::Warning(Log2::Format("LocalFileUpdater",
                                Format("{0}: {1} of {2} files failed, the last {3}", dir_name, loader->ErrorCount,
                                       loader->LostedNum, Replace(loader->LastError, "\n", ": "))));
  // One failed file fails the whole run. Unlike `FailList`, this leaves the recorded list version
  // alone, so a saved copy that is current can serve the next attempt.
  SetLoadingError(AssetErrorType::Network_Update, loader->GetError());
}

// The check comes before each update, so the last status sent may fall short of 100 %.
Routine LocalFileUpdater::ShowProgress(Ref<CacheLoader> loader) {
  while (!loader->IsDone) {
    SetLoadingStatus(GetProgressInfo(*loader));
    co_yield kProgressIntervalMs;
  }
}

Routine LocalFileUpdater::ShowProgress(Ref<LocalAssetsInstall> install) {
  while (!install->InstallOk()) {
    SetLoadingStatus(GetCopyInfo(*install));
    co_yield kProgressIntervalMs;
  }
}

// 1,572,864 of 12,582,912 bytes give "1.50/12.00M (12.50%)". `LoadingScreenPanel::SetStatus` takes
// a percentage written in this form as the rate of its bar, so keep the brackets and the sign.
std::string LocalFileUpdater::GetProgressInfo(const IProgress& progress) {
  constexpr float kMegabyte = 1024 * 1024;
  const float loaded = progress.GetLoaded() / kMegabyte;
  const float total = progress.GetTotal() / kMegabyte;
  // Nothing to count shows 0 %, never a percentage that is no number.
  return Format("{0:N2}/{1:N2}M ({2:N2}%)", loaded, total, total > 0 ? loaded * 100 / total : 0);
}

// Floats keep the fraction: 1 of 3 gives 33.33, not 33.
std::string LocalFileUpdater::GetCopyInfo(const IProgress& progress) {
  const float copied = progress.GetLoaded();
  const float total = progress.GetTotal();
  // Nothing to copy is a finished copy, never a division by zero on the loading bar.
  return Format("{0}/{1} ({2:N2}%)", copied, total, total > 0 ? copied * 100 / total : 100.0f);
}

bool LocalFileUpdater::IgnoreFile(const Ref<FileInfo>& info) {
  return SoLoaderControl::DownloadIgnore(info) || VersionLoaderControl::IsIgnore(info);
}

// Falls back to the default font when the list lacks the language's own. If it lacks both, every
// entry under "fonts/" goes.
void LocalFileUpdater::RemoveUnuseFont(FileList& filelist) {
  std::string kept = Format("fonts/{0}.ab", FontManager::FontName());
  if (!filelist.Contains(kept)) kept = Format("fonts/{0}.ab", FontManager::DefaultFontName);
  for (const std::string& path : filelist.Keys()) {
    if (path.starts_with("fonts/") && path != kept) filelist.Remove(path);
  }
}

// The saved text stays on the device; only its recorded version changes. `LoadRemoteFilelist`
// reuses a copy only if that version equals the announced one, so "0" leads to a fetch when the
// server announces anything else.
void LocalFileUpdater::SetFileListDirty(std::string_view dir_name) {
  GameLoaderModel::Current()->LocalVersionInfo->SetFlistVer(FileListLoader::GetLocalName(dir_name), "0");
}

// Turns an exception into a report and a false result, which lets callers chain steps with `&&`.
bool LocalFileUpdater::TryStep(std::string_view prefix, std::string_view dir_name, const std::function<void()>& step) {
  return Guarded(step, [&](const std::exception& error) {
    FailList(AssetErrorType::Exception, Format("{0}{1}", prefix, error), dir_name);
  });
}

// A mark that cannot be written does not hold back the report. Use this when the list itself is in
// doubt, and `SetLoadingError` alone when only files failed.
void LocalFileUpdater::FailList(AssetErrorType type, std::string text, std::string_view dir_name) {
  // Before the report: its subscriber starts the next update at once.
  Guarded([&] { SetFileListDirty(dir_name); });
  SetLoadingError(type, std::move(text));
}

// Subscribers get the whole state, so an error set earlier goes out again with each new status
// until it is cleared.
void LocalFileUpdater::SetLoadingStatus(std::string text) {
  _loading_status.status = std::move(text);
  LoadingStatusUpdate.Invoke(_loading_status);
}

void LocalFileUpdater::ClearLoadingStatuse() {
  _loading_status.Clear();
  LoadingStatusUpdate.Invoke(_loading_status);
}

// The status text stays as it was; both fields are set before the call, so subscribers see the
// type and its text together.
void LocalFileUpdater::SetLoadingError(AssetErrorType type, std::string text) {
  _loading_status.error_type = type;
  _loading_status.error = std::move(text);
  LoadingStatusUpdate.Invoke(_loading_status);
}

}  // namespace dravik
