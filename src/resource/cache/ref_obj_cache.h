#pragma once

#include <unordered_map>

#include "resource/cache/cache.h"
#include "resource/cache/ref_obj.h"

namespace dravik {

/// The objects of one cache by key: those in use, and the dead ones, which a request still revives.
class DeadListCache {
 public:
  /// A dead object may be evicted after `keep_time` seconds; `on_clear` receives it. `keep_count` is the cache's
  /// setting as written where it is made; no pass consults it, so the dead list has no bound and a dead object lives
  /// until the pass after its keep time.
  DeadListCache(int keep_time, int keep_count, Action<Ref<RefObj>> on_clear)
      : _keep_time(keep_time), _keep_count(keep_count), _on_clear(std::move(on_clear)) {}

  void Add(const Ref<RefObj>& object);
  /// The object in use, or the revived one, or null.
  Ref<RefObj> Get(const std::string& key);
  void AddToDeadList(const Ref<RefObj>& object);

  /// Evicts the oldest until `keep_count` are left or one has been dead for less than `keep_time` seconds.
  void ClearDeads(int keep_count = 0, int keep_time = 0);
  void ClearDeads_Expired() { ClearDeads(0, _keep_time); }
  int TotalCount() const { return static_cast<int>(_dict.size() + _dead_list.size()); }

 private:
  std::unordered_map<std::string, Ref<RefObj>> _dict;
  /// The most recently dead first.
  std::list<Ref<RefObj>> _dead_list;
  int _keep_time;
  [[maybe_unused]] int _keep_count;
  Action<Ref<RefObj>> _on_clear;
};

/// A named cache of `RefObj`s. A derived cache offers a typed request:
///
///     return GetObj<RoleBundle>(key, user, [&] { return New<RoleBundle>(key, this, speed); });
class RefObjCache : public Object, public CountingCache {
 public:
  /// Every cache of the game has a keep time of 0: the periodic pass frees what nobody holds at its next visit.
  RefObjCache(std::string name, int keep_time, int keep_count = 0);

  /// The key's object with one more hold. `create` makes a missing one, with this cache as its user.
  template <class T, class Create>
  Ref<T> GetObj(const std::string& key, ResUser user, Create create) {
    Ref<RefObj> object = _dead_list.Get(key);
    if (!CountRequest(object != nullptr)) {
      object = create();
      _dead_list.Add(object);
    }
    object->AddRef(user);
    return Cast<T>(object);
  }
  /// The object's last user has let go.
  void OnPrepRelease(const Ref<RefObj>& object) { _dead_list.AddToDeadList(object); }

  int CurCount() const override { return _dead_list.TotalCount(); }
  void Optimize() override { _dead_list.ClearDeads_Expired(); }
  void Clear() override { _dead_list.ClearDeads(); }

 private:
  DeadListCache _dead_list;
};

}  // namespace dravik
