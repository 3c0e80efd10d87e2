/*
 * Keeps finished scene objects in a list for reuse, under a root of the cache's own that hangs
 * below a common one. Add puts an object in front and Get takes the first of that name, while
 * Discard destroys what is not kept. A cache enters s_all_caches in its constructor and leaves it
 * in Destroy.
 */
#include "battle/hud/scene_object_cache.h"

#include "core/log/log.h"
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace dravik {
namespace {

// Made anew on the next call if the object was destroyed in the meantime.
Weak<SceneObject> RootOfAllCaches() {
  static Weak<SceneObject> root;
  if (!root) {
    root = SceneObject::Create("Game Object Cache");
    root->transform()->SetPosition(Vector3(-1000));
    root->KeepAcrossScenes();
  }
  return root;
}

}  // namespace

SceneObjectCache::SceneObjectCache(std::string name, int max_item, int max_same, bool inactive, bool has_rt)
    : _name(std::move(name)), _max_item(max_item), _max_same(max_same) {
  _root = has_rt ? SceneObject::CreateRect(_name, RootOfAllCaches()) : SceneObject::Create(_name, RootOfAllCaches());
  _root->SetActive(!inactive);
  s_all_caches.push_back(this);
}

void SceneObjectCache::Add(std::string name, const Weak<SceneObject>& go) {
  if (!go) return Log::LogError("Add, go invalid!, name:{0}", name);
  ++_add_count;
  // With a max_same of 2 and two of the name parked, a third is destroyed at once and the older
  // two stay.
  if (_max_same > 0 && FindSameNum(name) >= _max_same) return Discard(go, true);
  _list.Insert(0, {std::move(name), go});
  go->SetParent(_root, Keep::kLocal);
  if (_list.size() > _max_item) Discard(_list.RemoveAt(_list.size() - 1).go, false);
}

// An entry whose object has died elsewhere gives null too, but does not count as a miss.
Weak<SceneObject> SceneObjectCache::Get(std::string_view name) {
  ++_get_count;
  const int index = _list.FindIndex([&](const Item& item) { return item.name == name; });
  if (index >= 0) return _list.RemoveAt(index).go;
  ++_miss_count;
  return nullptr;
}

int SceneObjectCache::FindSameNum(std::string_view name) const {
  return static_cast<int>(std::ranges::count(_list.span(), name, &Item::name));
}

void SceneObjectCache::ClearCache() {
  // The list is emptied first, so a listener of OnDestroyEvent can change it without upsetting the
  // loop.
  for (const Item& item : std::exchange(_list, {})) Discard(item.go, false);
}

void SceneObjectCache::Destroy() {
  // Leaving s_all_caches may drop the last other reference, and the members are still needed
  // below.
  const Ref<SceneObjectCache> self = this;
  s_all_caches.Remove(self);
  ClearCache();
  if (_root) _root->DestroyLater();
}

void SceneObjectCache::Discard(const Weak<SceneObject>& go, bool at_once) const {
  if (!go) return;
  OnDestroyEvent.Invoke(go);
  at_once ? go->DestroyNow() : go->DestroyLater();
}

// Only writes to the log that the caches share; _miss_count is left to Get.
void SceneObjectCache::AddCacheMiss(std::string_view name) const {
  s_logs.Add(Format("time:{0:f3}, type:{1}, name:{2}", HostClock::Time(), _name, name));
}

void SceneObjectCache::ResetAllCounter() {
  for (const Ref<SceneObjectCache> cache : s_all_caches) cache->ResetCounter();
}

void SceneObjectCache::ClearAllCaches() {
  for (const Ref<SceneObjectCache> cache : s_all_caches) cache->ClearCache();
}

}  // namespace dravik
