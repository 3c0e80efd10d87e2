#pragma once

#include "base/base.h"
#include "util/collections/max_size_list.h"

namespace dravik {

class SceneObject;

/// Parks finished scene objects by name, so that the next one of that name need not be cloned. It lives until
/// `Destroy`.
class SceneObjectCache : public Object {
 public:
  /// A `max_same` below 1 is no limit. `inactive` hides what is parked, and `has_rt` is for UI objects.
  SceneObjectCache(std::string name, int max_item, int max_same, bool inactive, bool has_rt);

  /// Beyond `max_item` the oldest object is destroyed, and beyond `max_same` this one.
  void Add(std::string name, const Weak<SceneObject>& go);
  /// The one parked last, or null. The caller gives it a new parent.
  Weak<SceneObject> Get(std::string_view name);
  bool HasCache(std::string_view name) const { return FindSameNum(name) > 0; }
  int FindSameNum(std::string_view name) const;
  void ClearCache();
  void Destroy();

  const std::string& Name() const { return _name; }
  int MaxItem() const { return _max_item; }
  int MaxSame() const { return _max_same; }
  int CurCount() const { return _list.size(); }
  int MissCount() const { return _miss_count; }
  int AddCount() const { return _add_count; }
  int GetCount() const { return _get_count; }
  void ResetCounter() { _miss_count = _add_count = _get_count = 0; }
  void AddCacheMiss(std::string_view name) const;

  static const Array<Ref<SceneObjectCache>>& GetAllCaches() { return s_all_caches; }
  static void ResetAllCounter();
  static void ClearAllCaches();
  static const MaxSizeList<std::string>& Logs() { return s_logs; }
  static void ClearLogs() { s_logs.Clear(); }

  /// Just before the cache destroys an object.
  Multicast<Weak<SceneObject>> OnDestroyEvent;

 private:
  struct Item {
    std::string name;
    Weak<SceneObject> go;
  };

  void Discard(const Weak<SceneObject>& go, bool at_once) const;

  static inline Array<Ref<SceneObjectCache>> s_all_caches;
  static inline MaxSizeList<std::string> s_logs{256};

  std::string _name;
  Weak<SceneObject> _root;
  Array<Item> _list;  ///< The newest first.
  int _max_item;
  int _max_same;
  int _miss_count = 0;
  int _get_count = 0;
  int _add_count = 0;
};

}  // namespace dravik
