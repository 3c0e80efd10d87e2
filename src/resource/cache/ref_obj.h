#pragma once

#include <list>

#include "base/base.h"

namespace dravik {

class RefObjCache;

/// Who takes or gives back a hold: a subsystem's name or any object. It only serves messages, and only lives as
/// long as the call that it is passed to.
class ResUser {
 public:
  ResUser(const char* name) : _name(name) {}
  ResUser(std::string_view name) : _name(name) {}
  ResUser(const std::string& name) : _name(name) {}
  ResUser(Object* object) : _object(object) {}
  template <class Handle>
    requires kIsHandle<Handle>
  ResUser(const Handle& handle) : _object(handle.object()) {}

  Object* AsObject() const { return _object; }
  std::string ToString() const { return std::string(_object ? _object->TypeName() : _name); }

 private:
  std::string_view _name;
  Object* _object = nullptr;
};

/// A resource that users hold and give back by hand. The holds decide when its content is freed; `Ref` only keeps
/// its memory. One hold is the cache's own: with that alone left, the resource waits in the cache's dead list.
class RefObj : public Object {
 public:
  /// Starts with one hold. A cache passes itself as the user; an object outside a cache has no key.
  RefObj(std::string key, ResUser user);
  RefObj(const RefObj&) = delete;
  RefObj& operator=(const RefObj&) = delete;
  ~RefObj() override;

  /// Both throw `UsageError` once the last hold is gone.
  void AddRef(ResUser user);
  void Release(ResUser user);

  int RefCount() const { return _ref_count; }
  bool IsReleased() const { return _ref_count == 0; }
  const std::string& CacheKey() const { return _key; }
  std::string ToString() const override;

  /// Logs every resource that is still held.
  static void DumpList();
  /// Frees the content of every `T`, whoever holds it, and leaves the caches as they are. For tools.
  template <class T>
  static void EditorReleaseAll() {
    for (const Ref<RefObj>& object : AllHeld()) {
      if (As<T>(object) && std::exchange(object->_ref_count, 0) != 0) object->OnRelease();
    }
  }

  /// The game time at which the object last entered the dead list.
  float CacheTime = 0;

 protected:
  /// A class that overrides it calls this one first.
  void OnConstructed() override;
  /// Frees the content, once, when the last hold is gone.
  virtual void OnRelease() = 0;

 private:
  static Array<Ref<RefObj>> AllHeld();
  void Unlist();

  std::string _key;
  int _ref_count = 1;
  Weak<RefObjCache> _cache;
  Optional<std::list<RefObj*>::iterator> _list_entry;
  /// Who made a keyed object outside a cache, until that is logged.
  Optional<std::string> _orphan_user;
};

namespace RefObjUtils {

/// Moves the user's hold from what the slot has to the value. Either may be null.
template <class T>
void Assign(Ref<T>& slot, std::type_identity_t<Ref<T>> value, ResUser user) {
  // Taken first: assigning a slot its own value must not let the object die in between.
  if (value) value->AddRef(user);
  if (const Ref<T> old = std::exchange(slot, std::move(value))) old->Release(user);
}

}  // namespace RefObjUtils
}  // namespace dravik
