#pragma once

#include <list>

#include "core/event/my_event.h"

namespace dravik {

class Asset;

/// The assets that were taken from one bundle, the most recently used first.
class ObjectCache : public Object {
 public:
  void Add(Ref<Asset> asset) { _list.push_front(std::move(asset)); }

  /// The first asset that passes the test, which moves to the front; or null.
  template <class Test>
  Ref<Asset> Find(Test test) {
    const auto found = std::ranges::find_if(_list, test);
    if (found == _list.end()) return nullptr;
    _list.splice(_list.begin(), _list, found);
    return _list.front();
  }

  void ClearCache() { _list.clear(); }
  /// Empties every cache that exists.
  static void ClearCacheAll() { OnClearCacheEvent.Invoke(); }

 private:
  void OnConstructed() override { OnClearCacheEvent.AddLisenter(this, &ObjectCache::ClearCache); }

  static inline MyEvent<> OnClearCacheEvent;

  std::list<Ref<Asset>> _list;
};

}  // namespace dravik
