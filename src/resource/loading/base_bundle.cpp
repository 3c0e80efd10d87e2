/*
 * Runs the loading of a resource made of several items through one group, which supplies the done
 * state, the progress and, unless the bundle has its own, the error. `ReleaseLoading` drops the
 * group and gives the items back.
 */
#include "resource/loading/base_bundle.h"

namespace dravik {

BaseBundle2::BaseBundle2(std::string key, ResUser user, LoadingSpeed speed)
    : RefObj(std::move(key), user),
      _speed(speed),
      _loading(New<LoadingGroup<DownloadItem2>>(Action<>(this, &BaseBundle2::OnLoadDone))) {}

bool BaseBundle2::IsDone() { return !_loading || _loading->IsDone(); }

std::string BaseBundle2::Error() const { return _error.empty() && _loading ? _loading->Error() : _error; }

void BaseBundle2::GetProgress(ProgressInfo& info) const {
  if (_loading) _loading->GetProgress(info);
}

float BaseBundle2::GetProgress() const {
  static ProgressInfo shared;
  shared.Clear();
  GetProgress(shared);
  return shared.rate();
}

void BaseBundle2::SetSpeed(LoadingSpeed speed) {
  // The new speed is stored either way; an unchanged one reaches neither the items nor the hook.
  if (std::exchange(_speed, speed) == speed) return;
  if (_loading) {
    for (const Ref<DownloadItem2>& item : *_loading) item->SetSpeed(speed);
  }
  OnSpeedChanged();
}

void BaseBundle2::DebugGetAllItems(std::unordered_set<Ref<DownloadItem2>>& set) const {
  if (_loading) set.insert(_loading->begin(), _loading->end());
}

void BaseBundle2::ReleaseLoading() {
  // The member is emptied first, so when `OnRelease` follows an early release, no hold is given
  // back twice.
  if (const auto group = std::exchange(_loading, nullptr)) {
    for (const Ref<DownloadItem2>& item : *group) item->Release(this);
  }
}

}  // namespace dravik
