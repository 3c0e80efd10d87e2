#pragma once

#include "resource/loading/download_item.h"
#include "util/scene/objcleaner.h"

namespace dravik {

/// One user's items, waited for as a whole and released as a whole.
class ResPack : public Object, public IRelease {
 public:
  ResPack(ResUser user, LoadingSpeed speed) : _user(user.ToString()), _speed(speed) {}

  /// The item is already held for the pack's user.
  void AddItem(Ref<DownloadItem2> item) { _items.push_back(std::move(item)); }

  /// Stays true once it has been.
  bool IsDone() {
    if (!_is_done && LoadingHelper::IsAllDone(_items)) {
      _is_done = true;
      OnLoaded();
    }
    return _is_done;
  }

  void Release() override {
    for (const Ref<DownloadItem2>& item : std::exchange(_items, {})) item->Release(_user);
  }

 protected:
  /// Runs once, inside the `IsDone` that finds every item done.
  virtual void OnLoaded() {}

  std::string _user;
  LoadingSpeed _speed;
  Array<Ref<DownloadItem2>> _items;

 private:
  bool _is_done = false;
};

}  // namespace dravik
