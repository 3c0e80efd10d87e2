#pragma once

#include <list>

#include "core/log/log.h"
#include "core/time/app_time.h"
#include "resource/cache/cache.h"

namespace dravik {

/// A pool of idle objects by key: `Get` takes one out and `Add` gives it back. `T` has `CacheKey()` and `CacheTime`,
/// and is told of its fate if it has `OnCacheAdd()`, `OnCacheGet()` or `OnCacheClear()`.
template <class T>
class StandardCache : public Object, public CountingCache {
 public:
  /// Entries expire after `expire` seconds, and at most `max_same` share a key; 0 switches either off.
  StandardCache(std::string name, int expire, int max_item, int max_same)
      : CountingCache(std::move(name)), _expire(expire), _max_item(max_item), _max_same(max_same) {
    CacheManager2::AddCache(this);
  }

  void Add(const Ref<T>& object) {
    if (!object) return Log::LogError("StandardCache.Add, obj is null! name:{0}", Name());
    if (_max_same > 0 && std::ranges::count(_list, object->CacheKey(), KeyOf) >= _max_same) return OnClear(object);
    object->CacheTime = AppTime::time;
    if constexpr (requires { object->OnCacheAdd(); }) object->OnCacheAdd();
    _list.push_front(object);
    if (CurCount() > _max_item) ClearOldest();
  }

  /// The newest entry of the key, or null.
  Ref<T> Get(const std::string& key) {
    const auto entry = std::ranges::find(_list, key, KeyOf);
    if (!CountRequest(entry != _list.end())) return nullptr;
    Ref<T> object = *entry;
    _list.erase(entry);
    if constexpr (requires { object->OnCacheGet(); }) object->OnCacheGet();
    return object;
  }

  bool HasCache(const std::string& key) const { return std::ranges::find(_list, key, KeyOf) != _list.end(); }
  int MaxItem() const { return _max_item; }
  int MaxSame() const { return _max_same; }

  int CurCount() const override { return static_cast<int>(_list.size()); }
  void Optimize() override {
    const float limit = AppTime::time - static_cast<float>(_expire);
    while (_expire > 0 && !_list.empty() && _list.back()->CacheTime <= limit) ClearOldest();
  }
  void Clear() override {
    for (const Ref<T>& object : std::exchange(_list, {})) OnClear(object);
  }

 private:
  static std::string KeyOf(const Ref<T>& object) { return object->CacheKey(); }
  static void OnClear([[maybe_unused]] const Ref<T>& object) {
    if constexpr (requires { object->OnCacheClear(); }) object->OnCacheClear();
  }
  void ClearOldest() {
    const Ref<T> oldest = _list.back();
    _list.pop_back();
    OnClear(oldest);
  }

  int _expire;
  int _max_item;
  int _max_same;
  /// The most recently added first.
  std::list<Ref<T>> _list;
};

}  // namespace dravik
