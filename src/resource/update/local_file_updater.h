#pragma once

#include "core/task/task.h"
#include "resource/files/file_info.h"
#include "resource/update/asset_loading_status.h"

namespace dravik {

class IProgress;
class LocalAssetsInstall;
class CacheLoader;

/// Brings this device's copies of the game's files up to date during start-up. One updater serves one base loading,
/// which runs the three routines in order. They end normally after an error: the subscriber decides what follows.
class LocalFileUpdater : public Object {
 public:
  /// On the first start of a build, copies the package's files into the local asset folder.
  Routine InitStreanAssetFileList();
  Routine UpdateShareFileList();
  /// For the chosen game server's directory and resource version. It also removes the copies that no list needs.
  Routine UpdatePrivateFileList(std::string dir_name, std::string res_ver);
  /// Stops the ordering of the content servers, which outlives `UpdateShareFileList`.
  void StopCndTask() { _cdn_task->Stop(); }

  /// "1.50/12.00M (12.50%)".
  static std::string GetProgressInfo(const IProgress& progress);
  /// "3/4 (75.00%)" of files copied from the package.
  static std::string GetCopyInfo(const IProgress& progress);
  /// Whether start-up leaves the file to a later download.
  static bool IgnoreFile(const Ref<FileInfo>& info);
  /// Drops every font but the one that this language uses.
  static void RemoveUnuseFont(FileList& filelist);
  /// Makes the next update fetch the directory's list again.
  static void SetFileListDirty(std::string_view dir_name);

  static inline Multicast<const AssetLoadingStatus&> LoadingStatusUpdate;
  /// The private files that this process has loaded are no longer those of the chosen server.
  static inline bool IsNeedRestart = false;

 private:
  /// False when this updater has loaded private files before.
  bool CanLoadPrivateList(const std::string& dir_name);
  /// An exception is reported behind the prefix, and the directory's list is marked as outdated.
  bool TryStep(std::string_view prefix, std::string_view dir_name, const std::function<void()>& step);
  Routine Download(FileInfos lost, std::string dir_name, std::string phase);
  Routine ShowProgress(Ref<CacheLoader> loader);
  Routine ShowProgress(Ref<LocalAssetsInstall> install);

  void SetLoadingStatus(std::string text);
  void ClearLoadingStatuse();
  void SetLoadingError(AssetErrorType type, std::string text);
  void FailList(AssetErrorType type, std::string text, std::string_view dir_name);

  AssetLoadingStatus _loading_status;
  std::string _private_dir;
  /// The version of the private list that was last completed.
  Optional<std::string> _private_filelist_version_num;
  const Ref<Task> _cdn_task = New<Task>(true);
};

}  // namespace dravik
