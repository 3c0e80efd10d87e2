/*
 * Decides which resource files start-up may leave out, and fetches them later: on demand for a
 * scene or battle, or in a background pass. Both ways gather missing files into a list and hand it
 * to a CacheLoader from NewSharedRun; a run with failed files marks the shared file list dirty. An
 * on-demand fetch first stops the background task and does not restart it, so
 * CheckLostResourceOnBG has to be called again for the background download to go on. Finished
 * background phases are remembered in three flags, which OnRestart clears.
 */
#include "resource/update/version_loader_control.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_loading_panel.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/battle.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "platform/host/host.h"
#include "resource/files/cache_manager.h"
#include "resource/files/file_manager.h"
#include "resource/files/local_asset_manager.h"
#include "resource/lang/lang.h"
#include "resource/managers/bundle_manager.h"
#include "resource/patch/so_loader_control.h"
#include "resource/update/file_list_loader.h"
#include "resource/update/local_file_updater.h"
#include "resource/web/cache_loader.h"
#include "startup/loader/game_loader_model.h"

namespace dravik {
namespace {

// What start-up always fetches.
const Array<int32_t> kIncludeRole = {11331, 11339, 11101, 11102, 11405, 11409, 11308, 11319, 11406, 11348, 11215,
                                     11349, 11210, 11219, 11342, 11343, 11229, 11212, 11237, 11207, 11218, 11216,
                                     11203, 11213, 11227, 11222, 11228, 11202, 11403, 11234, 11239, 11205, 11236,
                                     13222, 21010, 11221, 11231, 11226, 11235, 11223, 11211, 11329, 11313, 11306,
                                     11204, 13229, 11320, 11230, 13213, 11206, 11214, 11323};
const Array<int32_t> kIncludeScene = {510000, 550001, 550004, 511002, 511000, 510002, 70005,
                                      50051,  510052, 80001,  510004, 510005, 510006};
const Array<std::string> kIncludeSceneCommon = {"common.ab",     "common_2.ab",   "dragonisland.ab", "maincity.ab",
                                                "maincity_2.ab", "maincity_3.ab", "hundred.ab",      "shijieshu.ab",
                                                "snow.ab",       "cloudtree.ab"};

constexpr int kDependenceDownloads = 20;
constexpr int kBackgroundDownloads = 3;
/// A file that no server delivers would otherwise be asked for twice a second for as long as the player plays: the
/// pause after a failed run grows three times over, up to a longest one, until a run ends well or the pass is started
/// again.
constexpr int kBackgroundRetryMs = 500;
// The pauses run 500, 1500, 4500 and 13500 ms, then stay at 20000, because the next product,
// 40500, is cut to the longest one.
constexpr int kBackgroundRetryGrowth = 3;
constexpr int kLongestBackgroundRetryMs = 20000;

// The scenes that the player reaches early: the main stages up to this chapter, and those of the modes that open
// with it and after it.
constexpr int32_t kLastEarlyChapter = 10104;
constexpr int32_t kMainStageSort = 1;
constexpr std::array kScenesOfLastEarlyChapter = {20001, 30001};
constexpr int32_t kSceneAfterEarlyChapters = 40001;

// True for a bundle that start-up may skip. A path that matches none of the patterns counts as
// core, so an unfamiliar kind of file is fetched early rather than left out. With numeric names,
// scenes/510000.ab is listed and stays in the core, while scenes/510001.ab is outside it. For
// named scene bundles, scenes/scene_snow.ab splits into "scenes/scene" and "snow.ab", and the
// second piece is looked up; a name with a further underscore gives three pieces and counts as
// core.
bool IsOutsideCoreSet(const FileInfo& file) {
  const std::string& path = file.rel_pathname;
  const Optional<int32_t> id = TryParse<int32_t>(file.basename);
  if (path.starts_with("role/")) return id && !kIncludeRole.Contains(*id);
  if (path.starts_with("atlas/")) return VersionLoaderControl::TujianDependList.Contains(file.name_ext);
  if (!path.starts_with("scenes/")) return false;
  if (id) return !kIncludeScene.Contains(*id);
  if (!path.starts_with("scenes/scene_") || !path.ends_with("ab")) return false;
  const Array<std::string> pieces = Split(path, '_');
  return pieces.size() == 2 && !kIncludeSceneCommon.Contains(pieces[1]);
}

/// The scene's bundle and those it depends on. The shaders are loaded at start-up.
Array<std::string> ScenePaths(int32_t res_id) {
  Array<std::string> paths = {Format("scenes/{0}.ab", res_id)};
  for (const std::string& name : BaseMM::bundle->GetSceneDeps(res_id)) {
    if (!name.ends_with("shader.ab")) paths.push_back("scenes/" + name);
  }
  return paths;
}

// Empty for an id without an art entry or for one marked as a boss part, so such an id adds
// nothing to a download.
Array<std::string> RolePaths(int32_t res_id) {
  const Ref<entity::ArtConfig> art = DB::ArtConfigMap.Find(res_id);
  if (!art || art->is_boss_part != 0) return {};
  return {Format("role/{0}.ab", res_id)};
}

// Resource ids of the early scenes, each once even if several stages share one, in the order in
// which they are found. That order carries over into the download list.
Array<int32_t> EarlySceneResIds() {
  Array<int32_t> res_ids;
  const auto add = [&](int32_t scene_id) {
    // The key is checked before the lookup below, so a stage without a scene, or with an unknown
    // one, is passed over.
    if (scene_id <= 0 || !DB::SceneBaseMap.HasKey(scene_id)) return;
    const int32_t res_id = DB::SceneBaseMap[scene_id]->res_id;
    if (!res_ids.Contains(res_id)) res_ids.push_back(res_id);
  };

  // The loop below stops at the first chapter beyond the early ones and looks at none after it, so
  // it depends on this order. The list itself is sorted in place.
  DB::TollgateChapterBaseList.Sort([](const auto& a, const auto& b) { return a->order_by < b->order_by; });
  for (const auto& chapter : DB::TollgateChapterBaseList) {
    if (chapter->id > kLastEarlyChapter) {
      add(kSceneAfterEarlyChapters);
      break;
    }
    // These scenes join the list ahead of the last early chapter's own stages.
    if (chapter->id == kLastEarlyChapter) std::ranges::for_each(kScenesOfLastEarlyChapter, add);
    for (const auto& stage : DB::TollgateBaseList) {
      if (stage->chapter_id == chapter->id && stage->parent_sort_id == kMainStageSort) add(stage->scene_id);
    }
  }
  return res_ids;
}

// Scenes can share bundles; AddToLostList keeps a shared one from being listed twice.
FileInfos LostEarlyScenes() {
  FileInfos lost;
  for (const int32_t res_id : EarlySceneResIds()) {
    for (const std::string& path : ScenePaths(res_id)) VersionLoaderControl::AddToLostList(path, lost);
  }
  return lost;
}

// Sets up a run over the shared assets without starting it; the caller runs Load2Cache and then
// reads ErrorCount.
Ref<CacheLoader> NewSharedRun(FileInfos lost, int batch_count) {
  Ref<CacheLoader> loader = New<CacheLoader>(std::move(lost));
  loader->CdnList = GameLoaderModel::Current()->cdn->cdn_url_list;
  loader->CdnDirInfo = FileListLoader::AssetbundlesUrl("", PathUtils::ShareAssetPath);
  loader->BatchCount = batch_count;
  return loader;
}

/// A file that no server delivers as the shared list describes it may be the list's fault: the next start takes the
/// list again instead of believing it for as long as its version is announced.
void DistrustSharedList(const CacheLoader& run) {
  if (run.ErrorCount > 0) Guarded([] { LocalFileUpdater::SetFileListDirty(PathUtils::ShareAssetPath); });
}

/// Tries until every file is here. Stopping the task cancels its requests.
Routine DownloadInBackground(FileInfos lost) {
  for (int pause_ms = kBackgroundRetryMs;;
       pause_ms = std::min(pause_ms * kBackgroundRetryGrowth, kLongestBackgroundRetryMs)) {
    // Each round needs a new loader, because the counts and the position in the list belong to one
    // run. It gets a copy of the full list; files stored in earlier rounds are passed over when
    // their turn comes.
    const Ref<CacheLoader> loader = NewSharedRun(lost, kBackgroundDownloads);
    co_yield Task::Call(loader->Load2Cache("check_lost_bg"));
    if (loader->ErrorCount == 0) co_return Log::LogInfo("_DownloadLostResourceOnBG DONE!");
    DistrustSharedList(*loader);
    co_yield pause_ms;
    co_yield 0;
  }
}

}  // namespace

bool VersionLoaderControl::IsIgnore(const Ref<FileInfo>& file_info) {
  // A file of which there is a copy, as from the package, is kept up to date.
  return IsOutsideCoreSet(*file_info) && !LocalAssetManager::GetInfo(file_info->rel_pathname);
}

// A filter for GetLostedFiles in which true means leave out. Role bundles still have to pass
// SoLoaderControl::DownloadIgnore.
bool VersionLoaderControl::DownloadOnlyRole(const Ref<FileInfo>& info) {
  return !info->rel_pathname.starts_with("role/") || SoLoaderControl::DownloadIgnore(info);
}

// One uncached bundle, be it the scene's own or a dependency, is enough to make the scene count as
// lost.
bool VersionLoaderControl::IsSceneResLost(int32_t scene_res_id) {
  return ScenePaths(scene_res_id).Any([](const std::string& path) { return !CacheManager::IsCached(path); });
}

// A path without an entry in the file list is dropped silently, as there is no FileInfo to
// download it by.
void VersionLoaderControl::AddToLostList(std::string_view path, FileInfos& lost_files) {
  if (CacheManager::IsCached(path)) return;
  const Ref<FileInfo> info = FileManager::FindFileInfo(path);
  if (info && !lost_files.Contains(info)) lost_files.push_back(info);
}

Routine VersionLoaderControl::CheckDependenceResource(Array<int32_t> res_ids, Ref<ISceneLoadingPanel> loading_panel,
                                                      bool is_scene, Ref<LoadingStatus> loading_status) {
  // Must come before the lost files are gathered: a background run left going would fetch
  // alongside this one and could request the same files.
  StopBGTask();
  FileInfos lost;
  for (const int32_t id : res_ids) {
    // The ids may mix roles and scenes; the number alone decides. 11331 lies within 10000 to 29998
    // and is a role, 510000 is a scene.
    for (const std::string& path : IsRoleResID(id) ? RolePaths(id) : ScenePaths(id)) AddToLostList(path, lost);
  }

  // Stays 0 without a panel even if files fail, so a caller that repeats while ErrorCount is above
  // 0 does not loop unseen. With a panel and two failed files it becomes 2.
  int error_count = 0;
  if (!lost.empty()) {
    const Ref<CacheLoader> loader = NewSharedRun(std::move(lost), kDependenceDownloads);
    if (loading_panel) {
      loading_panel->SetResLoadingStatuse(loader, Lang::GetString(is_scene ? "prepare_scene" : "prepare_monster"));
      ReportManager::Instance()->ReportPhase_Info(is_scene ? "loading_scene_res" : "loading_scene_role_res");
    }
    co_yield Task::Call(loader->Load2Cache("check_depedence"));
    DistrustSharedList(*loader);
    if (loading_panel && loader->ErrorCount > 0) {
      error_count = loader->ErrorCount;
      ReportManager::Instance()->ReportNetworkError("scene enter resource error\n" + loader->GetError());
    }
  }
  // Written last, also when nothing was missing. Until then the status holds its initial maximum,
  // which callers read as not ready yet.
  if (loading_status) loading_status->ErrorCount = error_count;
}

// In the editor the background download runs only if the configuration turns it on.
void VersionLoaderControl::CheckLostResourceOnBG() {
  if (!Host::IsEditor() || App::config->_has_bg_download) _check_bg_task->Start(CheckInBackground());
}

// Works through the phases in order: roles, early scenes, then the remaining files. A phase that
// has to download holds back the next one until a run ends without a failed file.
Routine VersionLoaderControl::CheckInBackground() {
  struct Phase {
    // Refers to the control's own flag, so a finished phase is still skipped when a later pass
    // starts.
    bool& is_complete;
    FileInfos (*find_lost)();
  };
  const std::array phases = {
      Phase{_all_role_bg_loaded, [] { return CacheManager::GetLostedFiles(kBaseResVer, &DownloadOnlyRole); }},
      Phase{_all_scene_bg_loaded, LostEarlyScenes},
      Phase{_all_other_bg_loaded,
            [] { return CacheManager::GetLostedFiles(kBaseResVer, &SoLoaderControl::DownloadIgnore); }},
  };
  for (const Phase& phase : phases) {
    if (phase.is_complete) continue;
    // Searched only when the phase's turn comes, so files that earlier phases have stored are no
    // longer found missing.
    FileInfos lost = phase.find_lost();
    // Set before the list is moved away below. A phase that still had files to fetch stays
    // incomplete, and the next pass checks it again.
    phase.is_complete = lost.empty();
    if (!lost.empty()) co_yield Task::Call(DownloadInBackground(std::move(lost)));
  }
}

}  // namespace dravik
