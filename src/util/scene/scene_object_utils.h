#pragma once

#include "platform/scene/scene_object.h"

// TODO(util/scene): add the other helpers.
namespace dravik::SceneObjectUtils {

/// The component on an object of its own, named after its class, that survives scene changes.
template <class T>
Weak<T> CreateManager() {
  const Weak<SceneObject> object = SceneObject::Create(WithoutNamespaces(TypeNameOf<T>()));
  object->KeepAcrossScenes();
  return object->AddComponent<T>();
}

}  // namespace dravik::SceneObjectUtils
