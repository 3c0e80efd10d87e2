#pragma once

#include "resource/loading/download_item.h"
#include "resource/loading/loading_group.h"

namespace dravik {

/// A resource that is built from several files. The derived class gets each item with the bundle as its user and
/// adds it; the bundle gives those holds back when it is released.
class BaseBundle2 : public RefObj, public ILoading, public ILoading2 {
 public:
  BaseBundle2(std::string key, ResUser user, LoadingSpeed speed);

  bool IsDone() override;
  /// The bundle's own error, else that of the first item that failed.
  std::string Error() const override;
  void GetProgress(ProgressInfo& info) const override;
  /// From 0 to 1.
  float GetProgress() const;

  LoadingSpeed Speed() const { return _speed; }
  /// Passes a new speed on to every item.
  void SetSpeed(LoadingSpeed speed);

  /// Null after `ReleaseLoading`.
  const Ref<LoadingGroup<DownloadItem2>>& Loading() const { return _loading; }
  Ref<DownloadItem2> ErrorItem() const { return _loading ? _loading->ErrorItem() : nullptr; }
  template <class Test>
  Ref<DownloadItem2> FindItem(Test match) const {
    return _loading ? _loading->Find(match) : nullptr;
  }
  virtual void DebugGetAllItems(std::unordered_set<Ref<DownloadItem2>>& set) const;

 protected:
  void AddLoading(Ref<DownloadItem2> item) { _loading->Add(std::move(item)); }
  /// Gives back every item early. The bundle then counts as done.
  void ReleaseLoading();
  void SetError(std::string_view format, const auto&... args) {
    _error = LogText(format, args...);
    HostLog::Error(_error);
  }

  virtual void OnSpeedChanged() {}
  /// Runs inside the `IsDone` that finds every item done.
  virtual void OnLoadDone() {}
  void OnRelease() override { ReleaseLoading(); }

 private:
  LoadingSpeed _speed;
  std::string _error;
  Ref<LoadingGroup<DownloadItem2>> _loading;
};

}  // namespace dravik
