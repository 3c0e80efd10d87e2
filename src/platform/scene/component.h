#pragma once

#include "base/base.h"
#include "base/records/record_tables.h"

namespace dravik {

class CloneMap;
class Component;
class RectTransform;
class SceneObject;
class Transform;

using ComponentFactory = Ref<Component> (*)();

namespace detail {

using ComponentTest = bool (*)(Component*);
enum class SearchIn { kSelf, kAncestors, kDescendants };

/// The first match; with a visitor, the first one for which that returns true.
Component* SearchComponents(const SceneObject& start, SearchIn where, bool include_inactive, ComponentTest test,
                            const std::function<bool(Component*)>& visit = nullptr);
Component* AttachComponent(SceneObject& object, ComponentFactory factory);

template <class T>
Ref<Component> MakeComponent() {
  return New<T>();
}

/// The component look-ups that objects and components share. `T` is a component class or an interface. Searches
/// begin with the object itself; descendants come depth first, in sibling order.
template <class Self>
class ComponentLookups {
 public:
  template <class T>
  Weak<T> GetComponent() const {
    return First<T>(SearchIn::kSelf, true);
  }
  template <class T>
  Weak<T> GetComponentInParent(bool include_inactive = false) const {
    return First<T>(SearchIn::kAncestors, include_inactive);
  }
  template <class T>
  Weak<T> GetComponentInChildren(bool include_inactive = false) const {
    return First<T>(SearchIn::kDescendants, include_inactive);
  }
  template <class T>
  Array<Weak<T>> GetComponents() const {
    return All<T>(SearchIn::kSelf, true);
  }
  template <class T>
  Array<Weak<T>> GetComponentsInParent(bool include_inactive = false) const {
    return All<T>(SearchIn::kAncestors, include_inactive);
  }
  template <class T>
  Array<Weak<T>> GetComponentsInChildren(bool include_inactive = false) const {
    return All<T>(SearchIn::kDescendants, include_inactive);
  }

  /// On an active object the component has been created and enabled when this returns. A `RectTransform` takes
  /// the place of a plain `Transform`, whose references end.
  template <class T>
  Weak<T> AddComponent() {
    return static_cast<T*>(AttachComponent(Start(), MakeComponent<T>));
  }
  template <class T>
  Weak<T> GetOrAddComponent() {
    const Weak<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

 private:
  template <class T>
  static bool Is(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }
  template <class T>
  Weak<T> First(SearchIn where, bool include_inactive) const {
    return dynamic_cast<T*>(SearchComponents(Start(), where, include_inactive, Is<T>));
  }
  template <class T>
  Array<Weak<T>> All(SearchIn where, bool include_inactive) const {
    Array<Weak<T>> found;
    SearchComponents(Start(), where, include_inactive, Is<T>, [&](Component* component) {
      found.push_back(dynamic_cast<T*>(component));
      return false;
    });
    return found;
  }
  SceneObject& Start() const { return static_cast<const Self*>(this)->OwningObject(); }
};

}  // namespace detail

/// A piece of data or behaviour on a scene object, which owns it; everyone else holds a `Weak`.
///
/// Its `MEMBER` fields are what templates store, clones copy and clips drive. A `Weak` field to an object or
/// component of the same tree follows the copy; a `Ref` field to an asset stays shared. An exception that
/// leaves a callback is logged and the frame goes on.
class Component : public Record, public detail::ComponentLookups<Component> {
 public:
  RECORD(Component);

  Weak<SceneObject> sceneObject() const;
  Weak<Transform> transform() const;
  /// Null when the object has a plain transform.
  Weak<RectTransform> rectTransform() const;
  /// The object without a reference, for hot paths. Throws `NullError` once the component is destroyed.
  SceneObject& OwningObject() const {
    if (!_object) ThrowNull(TypeName());
    return *_object;
  }
  /// The object's name.
  const std::string& name() const;

  bool enabled() const { return _switched_on; }
  /// `OnEnable` or `OnDisable` has run when this returns.
  void set_enabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _running; }

  /// Removes this component from its object, after the frame's late updates or at once.
  void DestroyLater();
  void DestroyNow();

  /// Runs the first step at once and the others after the updates, with waits in scaled milliseconds. It ends
  /// when the object is deactivated, and does not start on an inactive one. The id is never 0.
  int StartRoutine(Routine routine);
  void StopRoutine(int id);
  void StopRoutines();
  /// Calls after that much scaled time, active or not, unless the component is destroyed first.
  void CallLater(float seconds, Action<> action);
  void CancelLaterCalls();

  std::string ToString() const override;

  // Notices, sent through `SceneObject::Notify` whether or not the component is enabled or its object active.
  virtual void OnSizeChanged() {}
  /// These two also reach the descendants of the object that moves.
  virtual void OnBeforeParentChanged() {}
  virtual void OnParentChanged() {}
  /// A child was added, removed or moved among its siblings.
  virtual void OnChildrenChanged() {}
  virtual void OnCanvasChanged() {}
  virtual void OnCanvasGroupChanged() {}
  // Sent to the enabled components beside a camera.
  virtual void OnPreCull() {}
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
  // Sent to the enabled components of the whole world.
  virtual void OnQuit() {}
  virtual void OnFocus(bool has_focus) {}
  virtual void OnPause(bool paused) {}
  /// A message by method name, or a clip's event. True when this component knows the method.
  virtual bool OnMessage(std::string_view method, const Value& argument) { return false; }

  // For state that is not in fields.
  /// A clone takes it from its original, which is of the same class: after the fields, before `OnCreate`.
  virtual void CopyStateFrom(const Component& original, const CloneMap& clones) {}
  /// A template gives an entry that is no field. True when the component knows the name.
  virtual bool ReadProperty(std::string_view property, const Value& value) { return false; }
  /// A clip drives one number, such as "color.a", that is in no field. True when the component knows the name.
  virtual bool AnimateProperty(std::string_view property, float value) { return false; }
  /// A clip has written to this component.
  virtual void OnAnimated() {}

 protected:
  /// Once, when the object is first active in the hierarchy, even if the component is not enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` has run. References to the object and its components still work.
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Scheduler;
  friend Component* detail::AttachComponent(SceneObject& object, ComponentFactory factory);

  enum Phase : uint8_t { kStart, kFixedStep, kUpdate, kLateUpdate, kGui, kPhaseCount };

  // Private, since these defaults take the component off the phase's list: an override must not call them.
  virtual void OnFixedStep();
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnGui();

  /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` is due.
  void Refresh();
  void RunDestroyCallbacks();

  SceneObject* _object = nullptr;
  ComponentFactory _factory = nullptr;
  std::array<int32_t, kPhaseCount> _phase_slots{-1, -1, -1, -1, -1};
  uint8_t _finished_phases = 0;
  bool _switched_on = true;
  bool _was_created = false;
  bool _running = false;
  bool _dying = false;
  bool _has_timers = false;
};

/// The component classes that templates can name.
namespace ComponentKinds {

bool Register(std::string_view kind, ComponentFactory factory);
/// Null for an unknown kind.
ComponentFactory Find(std::string_view kind);

}  // namespace ComponentKinds

/// Lets templates name the class. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Class)                           \
  [[maybe_unused]] static const bool g_registered_##Class = \
      ::dravik::ComponentKinds::Register(#Class, ::dravik::detail::MakeComponent<Class>)

}  // namespace dravik

// The field table of this record is built once, in component.cpp.
// clang-format off
#define DRAVIK_COMPONENT_RECORDS(R) \
  R(dravik::Component)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_COMPONENT_RECORDS);
