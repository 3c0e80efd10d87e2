#pragma once

#include "core/time/app_time.h"
#include "resource/loading/loading.h"

namespace dravik {

/// A load that is done when all its members are. Many waiters poll it, so it asks them at most once a frame.
template <class T>
class LoadingGroup : public Object, public ILoading, public ILoading2 {
 public:
  /// `on_done` runs inside the `IsDone` that finds the members done, once for each completion.
  explicit LoadingGroup(Action<> on_done = nullptr) : _on_done(std::move(on_done)) {}

  void Add(Ref<T> item) {
    _list.push_back(std::move(item));
    _is_done = false;
  }

  bool IsDone() override {
    if (_is_done || _frame == AppTime::frameCount) return _is_done;
    _frame = AppTime::frameCount;
    if (!LoadingHelper::IsAllDone(_list)) return false;

    // The callback may drop the group.
    const Ref<Object> pin = this;
    _is_done = true;
    _error = ErrorItem();
    _on_done();
    return _is_done;
  }
  /// The error of the first member that had one when the group was found done.
  std::string Error() const override { return _error ? _error->Error() : std::string(); }
  void GetProgress(ProgressInfo& info) const override {
    for (const Ref<T>& item : _list) item->GetProgress(info);
  }

  /// The first member that has an error now.
  Ref<T> ErrorItem() const { return LoadingHelper::GetErrorItem(_list); }
  template <class Test>
  Ref<T> Find(Test test) const {
    return _list.Find(test);
  }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 private:
  Array<Ref<T>> _list;
  Action<> _on_done;
  int _frame = -1;
  bool _is_done = false;
  Ref<T> _error;
};

}  // namespace dravik
