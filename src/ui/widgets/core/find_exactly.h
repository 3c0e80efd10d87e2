#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

/// The object's component of a final class, or null. One comparison a component, where `GetComponent` needs a cast:
/// for the walks that run for every node of a screen.
template <class T>
  requires std::is_final_v<T>
T* FindExactly(const SceneObject& object) {
  for (const Ref<Component>& component : object.Components().span()) {
    Component* candidate = component.get();
    if (&typeid(*candidate) == &typeid(T)) return static_cast<T*>(candidate);
  }
  return nullptr;
}

}  // namespace dravik
