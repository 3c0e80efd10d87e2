#pragma once

#include "resource/files/file_info.h"
#include "resource/loading/loading.h"

namespace dravik {

class WWWLoader;

/// The counts of one download run over lost files. Sizes and progress are in bytes.
class DownloadRun : public Object, public IProgress {
 public:
  explicit DownloadRun(FileInfos lost_list);

  float GetLoaded() const override { return static_cast<float>(LoadedSize); }
  float GetTotal() const override { return static_cast<float>(LostedSize); }
  /// The number of failed files, and the first few of them.
  std::string GetError() const;

  int LostedNum = 0;
  int64_t LostedSize = 0;
  /// Finished files, whether they succeeded or failed.
  int LoadedNum = 0;
  int64_t LoadedSize = 0;
  int ErrorCount = 0;
  FileInfos ErrorFiles;

 protected:
  /// Null when none is left. Files that another run has stored meanwhile are passed over.
  Ref<FileInfo> TakeNextLostFile();

 private:
  FileInfos _lost_list;
  int _next_index = 0;
};

/// Downloads lost files side by side into the local asset folder. A file that one content server fails to deliver
/// is asked of the next.
class CacheLoader : public DownloadRun {
 public:
  using DownloadRun::DownloadRun;

  /// The run. It ends normally when files fail: read `ErrorCount`.
  Routine Load2Cache(std::string phase);
  /// Ends the run at its next step.
  void Skip() { _skip = true; }

  std::string GetPercentStr() const;
  std::string GetSpeedStr() const;
  std::string GetSizeStr() const;

  /// Raised for a file that failed on every server.
  static inline Multicast<Ref<CacheLoader>, Ref<FileInfo>> Load2CacheFailedEvent;

  /// The servers in order of preference. The list may grow during the run.
  SharedArray<std::string> CdnList;
  /// Appended to every server's address.
  std::string CdnDirInfo;
  /// The number of requests at a time.
  int BatchCount = 10;
  /// Ten failures in a row within one step end the run.
  bool QuitIfErrorToMuch = false;

  std::string Phase;
  /// The bytes gained in the last second.
  float Speed = 0;
  std::string LastError;
  /// The run has ended, in whatever way.
  bool IsDone = false;

 private:
  struct LoaderInfo {
    Ref<WWWLoader> loader;
    Ref<FileInfo> file_info;
    int cur_cdn_idx = 0;
  };

  /// One pass over the slots. False when the run is over.
  bool StepSlots(Array<LoaderInfo>& slots);
  void Request(LoaderInfo& slot) const;
  void RecordFailure(const Ref<FileInfo>& file, std::string_view reason);

  bool _skip = false;
  /// The listed sizes of the finished files.
  int64_t _loaded_size_commit = 0;
};

}  // namespace dravik
