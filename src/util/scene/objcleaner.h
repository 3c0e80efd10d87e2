#pragma once

#include "base/base.h"

namespace dravik {

class ClipPlayer;
class Component;
class SceneObject;
class Transform;

struct IRelease {
  virtual ~IRelease() = default;
  virtual void Release() = 0;
};

struct IDestroy {
  virtual ~IDestroy() = default;
  virtual void Destroy() = 0;
};

struct IClear {
  virtual ~IClear() = default;
  virtual void Clear() = 0;
};

struct IStop {
  virtual ~IStop() = default;
  virtual void Stop() = 0;
};

/// Ends what a variable holds, if it holds anything, and then clears the variable. Objects and components are
/// always destroyed at the frame's end.
namespace objcleaner {

template <class T>
concept Handle = kIsHandle<T>;

inline constexpr bool ShouldDestroyImmediate = false;

/// A scene object, component or asset that has been destroyed.
bool IsDestroyedEngineObject(const Ref<Object>& object);
/// An `IDestroy` gets its own `Destroy`.
void DestroyInner(const Ref<Object>& object);
/// Throws `UsageError` for a component, whose caller has to say what is to go.
void Destroy(const Ref<Object>& object);
void Destroy(const Weak<Component>& component, bool destroy_go);

/// Stops the player and takes all its clips away.
void Clear(const Weak<ClipPlayer>& animation);
/// The children are detached at once.
void ClearChildren(const Weak<SceneObject>& object);
void ClearChildren(const Weak<Transform>& transform);

/// With a user, for a reference-counted resource.
template <Handle H, class... User>
void Release(H& variable, const User&... user) {
  if (const auto held = Ref(variable)) held->Release(user...);
  variable = nullptr;
}

/// The list keeps its items.
template <Handle H, class User>
void Release(SharedArray<H>& list, const User& user) {
  for (H item : list) Release(item, user);
  list = nullptr;
}

template <Handle H>
void Stop(H& variable) {
  if (const auto held = Ref(variable)) held->Stop();
  variable = nullptr;
}

template <Handle H>
  requires requires(H handle) { handle->Clear(); }
void Clear(H& variable) {
  if (const auto held = Ref(variable)) held->Clear();
  variable = nullptr;
}

template <Handle H>
void Dispose(H& variable) {
  if (const auto held = Ref(variable)) held->Dispose();
  variable = nullptr;
}

template <Handle H>
void Destroy(H& variable) {
  if constexpr (requires { variable->Destroy(); }) {
    if (IsDestroyedEngineObject(variable.object())) return;
    if (const auto held = Ref(variable)) held->Destroy();
  } else {
    Destroy(Ref<Object>(variable.object()));
  }
  variable = nullptr;
}

template <Handle H>
void Destroy(H& component, bool destroy_go) {
  if (!component || IsDestroyedEngineObject(component.object())) return;
  Destroy(Weak<Component>(component), destroy_go);
  component = nullptr;
}

/// The list keeps its items.
template <Handle H>
void Destroy(SharedArray<H>& list) {
  for (const H& item : list) DestroyInner(item.object());
  list = nullptr;
}

/// Empties the list. Items with a `Destroy` of their own must all be present.
template <Handle H>
void Destroy(Array<H>& list) {
  for (const H& item : list) {
    if constexpr (requires { item->Destroy(); }) {
      item->Destroy();
    } else {
      DestroyInner(item.object());
    }
  }
  list.clear();
}

}  // namespace objcleaner
}  // namespace dravik
