/*
 * Counts the holds on resources and lists the live ones. `Release` passes an object to its cache's
 * dead list when one hold is left; at zero it takes the object off the list and frees the content.
 */
#include "resource/cache/ref_obj.h"

#include "core/log/log.h"
#include "resource/cache/ref_obj_cache.h"

namespace dravik {
namespace {

/// Every resource that is not yet finally released, oldest first.
std::list<RefObj*> g_obj_list;

}  // namespace

RefObj::RefObj(std::string key, ResUser user)
    : _key(std::move(key)),
      _cache(dynamic_cast<RefObjCache*>(user.AsObject())),
      _list_entry(g_obj_list.insert(g_obj_list.end(), this)) {
  // Stored as text because the user is only valid during this call, and the message is logged
  // later.
  if (!_key.empty() && !_cache) _orphan_user = user.ToString();
}

void RefObj::OnConstructed() {
  // Told here rather than in the constructor, where the object is not yet of its final class.
  if (!_orphan_user) return;
  Log::LogError("RefObj, no cache! key:{0}, user:{1}, type:{2}", _key, *_orphan_user, TypeName());
  _orphan_user.reset();
}

RefObj::~RefObj() { Unlist(); }

void RefObj::AddRef(ResUser /*user*/) {
  if (IsReleased()) throw UsageError("AddRef, released!");
  ++_ref_count;
}

void RefObj::Release(ResUser /*user*/) {
  if (IsReleased()) throw UsageError("Release, released!");
  --_ref_count;
  // An object from `GetObj` starts with two holds, the cache's and the first user's. That user's
  // release brings 2 to 1 and parks it; eviction brings 1 to 0.
  if (_ref_count == 1 && _cache) {
    _cache->OnPrepRelease(this);
  } else if (_ref_count == 0) {
    _cache = nullptr;
    Unlist();
    OnRelease();
  }
}

std::string RefObj::ToString() const { return Format("{0}:{1}", TypeName(), _key); }

void RefObj::DumpList() {
  Array<std::string> lines;
  for (const RefObj* object : g_obj_list) {
    lines.push_back(
        Format("  {0}, key:{1}, refs:{2}, str:{3}", object->TypeName(), object->_key, object->_ref_count, *object));
  }
  lines.Sort();
  lines.Insert(0, "RefObj.DumpList");
  HostLog::Info(Join(lines, "\n"));
}

Array<Ref<RefObj>> RefObj::AllHeld() {
  Array<Ref<RefObj>> held;
  for (RefObj* object : g_obj_list) {
    // `EditorReleaseAll` zeroes the count but leaves the object listed, so such entries are
    // skipped here.
    if (!object->IsReleased()) held.push_back(object);
  }
  return held;
}

void RefObj::Unlist() {
  // Runs at the last release and again in the destructor; the reset below keeps the entry from
  // being erased twice.
  if (_list_entry) g_obj_list.erase(*_list_entry);
  _list_entry.reset();
}

}  // namespace dravik
