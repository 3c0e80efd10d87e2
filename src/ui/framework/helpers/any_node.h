#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

/// A parameter that names a scene object: the object itself, any of its components, or anything else with a
/// `sceneObject()`, such as a logic or a list item. It may be null, and then `->` throws.
class AnyNode {
 public:
  AnyNode(std::nullptr_t) {}
  template <class T>
  AnyNode(T* pointer) : _is_widget(std::is_base_of_v<Component, T>) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, SceneObject>) {
      _object = const_cast<SceneObject*>(pointer);
    } else if (pointer) {
      _object = pointer->sceneObject();
    }
  }
  template <class Handle>
    requires kIsHandle<Handle>
  AnyNode(const Handle& handle) : AnyNode(handle.get()) {}
  template <class T>
    requires std::is_same_v<T, SceneObject> || requires(const T& owner) { owner.sceneObject(); }
  AnyNode(const T& owner) : AnyNode(&owner) {}

  explicit operator bool() const { return static_cast<bool>(_object); }
  SceneObject* operator->() const { return _object.operator->(); }
  const Weak<SceneObject>& go() const { return _object; }
  /// It was given as a component.
  bool IsWidget() const { return _is_widget; }

  /// Null too when there is no object.
  template <class T>
  Weak<T> Get() const {
    return _object ? _object->GetComponent<T>() : nullptr;
  }

 private:
  Weak<SceneObject> _object;
  bool _is_widget = false;
};

}  // namespace dravik
