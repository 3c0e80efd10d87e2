/*
 * Moves objects between a map of those in use and a list of dead ones, and evicts from the old end
 * of that list. `AddToDeadList` takes an object out of the map, and `Get` puts it back.
 */
#include "resource/cache/ref_obj_cache.h"

#include "core/time/app_time.h"

namespace dravik {

void DeadListCache::Add(const Ref<RefObj>& object) {
  if (!_dict.emplace(object->CacheKey(), object).second) {
    throw KeyError(Format("The key {0} is already in the cache.", object->CacheKey()));
  }
}

Ref<RefObj> DeadListCache::Get(const std::string& key) {
  if (const auto in_use = _dict.find(key); in_use != _dict.end()) return in_use->second;

  const auto dead = std::ranges::find(
      _dead_list, key, [](const Ref<RefObj>& object) -> const std::string& { return object->CacheKey(); });
  if (dead == _dead_list.end()) return nullptr;
  // Copied first, since erasing the entry destroys the list's own reference.
  Ref<RefObj> object = *dead;
  _dead_list.erase(dead);
  Add(object);
  return object;
}

void DeadListCache::AddToDeadList(const Ref<RefObj>& object) {
  if (_dict.erase(object->CacheKey()) == 0) throw UsageError("AddToDeadList, not in dict! obj:" + object->ToString());
  object->CacheTime = AppTime::time;
  _dead_list.push_front(object);
}

void DeadListCache::ClearDeads(int keep_count, int keep_time) {
  const float now = AppTime::time;
  while (std::ssize(_dead_list) > std::max(keep_count, 0)) {
    const Ref<RefObj> oldest = _dead_list.back();
    // The list is ordered by time of death, so the first object that is too young ends the pass.
    // With a keep time of 30 at time 100, one dead since 60 goes and one dead since 80 stays.
    if (keep_time > 0 && now - oldest->CacheTime < static_cast<float>(keep_time)) break;
    _dead_list.pop_back();
    Guarded([&] { _on_clear(oldest); });
  }
}

RefObjCache::RefObjCache(std::string name, int keep_time, int keep_count)
    : CountingCache(std::move(name)),
      _dead_list(keep_time, keep_count, [](const Ref<RefObj>& object) { object->Release(object); }) {
  CacheManager2::AddCache(this);
}

}  // namespace dravik
