#pragma once

#include "core/module/module.h"
#include "core/task/task.h"
#include "resource/files/file_info.h"

namespace dravik {

class ISceneLoadingPanel;

/// Lets the game start before all its files are here: start-up fetches a core set, a scene or battle fetches what it
/// lacks, and the rest arrives in the background.
class VersionLoaderControl : public Control {
 public:
  struct LoadingStatus : Object {
    /// Callers check again as long as it is above 0.
    int32_t ErrorCount = std::numeric_limits<int32_t>::max();
  };

  /// "1.01". Files of a later resource version are fetched only when a scene or battle needs them.
  static constexpr uint32_t kBaseResVer = 0x01010000;

  /// The collection book's atlases, which start-up leaves out.
  static inline const Array<std::string> TujianDependList = {"sa_tujian.ab",   "sa_tujian2.ab", "sa_tujian3.ab",
                                                             "sa_tujian4.ab",  "sa_tujian5.ab", "sa_tujianbg.ab",
                                                             "sa_tujianbg2.ab"};

  /// Whether start-up leaves this role, scene or collection-book bundle for later.
  static bool IsIgnore(const Ref<FileInfo>& file_info);
  static bool IsRoleResID(int32_t id) { return id >= 10000 && id <= 29998; }
  /// Excludes every file but the role bundles.
  static bool DownloadOnlyRole(const Ref<FileInfo>& info);
  static bool IsSceneResLost(int32_t scene_res_id);
  /// Adds a listed file that is not cached, once.
  static void AddToLostList(std::string_view path, FileInfos& lost_files);

  /// Downloads the missing bundles of these roles and scenes. The panel and the status may be null; failed files
  /// are reported back only when there is a panel on which the player sees the next attempt.
  Routine CheckDependenceResource(Array<int32_t> res_ids, Ref<ISceneLoadingPanel> loading_panel, bool is_scene,
                                  Ref<LoadingStatus> loading_status);
  /// Starts the background download afresh.
  void CheckLostResourceOnBG();
  void StopBGTask() { _check_bg_task->Stop(); }
  /// Whether the background download still fetches missing files.
  bool IsDownloadingInBackground() const { return _check_bg_task->IsRunning(); }

  void OnRestart() override { _all_role_bg_loaded = _all_scene_bg_loaded = _all_other_bg_loaded = false; }

 private:
  Routine CheckInBackground();

  const Ref<Task> _check_bg_task = New<Task>(true);
  // A phase is skipped once a check of it has found nothing missing.
  bool _all_role_bg_loaded = false;
  bool _all_scene_bg_loaded = false;
  bool _all_other_bg_loaded = false;
};

}  // namespace dravik
