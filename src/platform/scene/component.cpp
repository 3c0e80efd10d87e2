/*
 * Runs the life of a component, finds components by kind, and searches for them on an object, its
 * ancestors or its descendants. Refresh is the centre of the life cycle: it compares what the
 * component should be doing with what it is doing, and makes the callbacks for the difference.
 * Enabling and destruction each change a flag and then call it.
 */
#include "platform/scene/scene_object.h"
#include "platform/scene/scheduler.h"

namespace dravik {
namespace {

// A static inside a function is built on first use, so registrations that run during static
// initialisation in other files find it ready.
OrderedMap<std::string, ComponentFactory>& Kinds() {
  static OrderedMap<std::string, ComponentFactory> kinds;
  return kinds;
}

struct ComponentSearch {
  Component* On(const SceneObject& object) const {
    for (const Ref<Component>& component : object.Components().span()) {
      // A visitor that returns false lets the search go on, so one that never returns true sees
      // every match.
      if (test(component.get()) && (!visit || visit(component.get()))) return component.get();
    }
    return nullptr;
  }

  Component* Upward(const SceneObject& start) const {
    for (const SceneObject* object = &start; object; object = object->ParentObject()) {
      // The start is searched even when inactive. An inactive ancestor is passed over, but the
      // walk goes on above it.
      if (object != &start && !include_inactive && !object->IsActiveInHierarchy()) continue;
      if (Component* found = On(*object)) return found;
    }
    return nullptr;
  }

  Component* Downward(const SceneObject& object) const {
    if (Component* found = On(object)) return found;
    for (const Ref<SceneObject>& child : object.Children().span()) {
      // An inactive child hides its whole subtree. Its own flag is enough, since the walk has
      // already tested the objects between it and the start.
      if (!include_inactive && !child->IsActiveSelf()) continue;
      if (Component* found = Downward(*child)) return found;
    }
    return nullptr;
  }

  bool include_inactive;
  detail::ComponentTest test;
  const std::function<bool(Component*)>& visit;
};

}  // namespace

Component* detail::SearchComponents(const SceneObject& start, SearchIn where, bool include_inactive, ComponentTest test,
                                    const std::function<bool(Component*)>& visit) {
  const ComponentSearch search{include_inactive, test, visit};
  if (where == SearchIn::kSelf) return search.On(start);
  return where == SearchIn::kAncestors ? search.Upward(start) : search.Downward(start);
}

bool ComponentKinds::Register(std::string_view kind, ComponentFactory factory) {
  Kinds().Add(kind, factory);
  return true;
}

ComponentFactory ComponentKinds::Find(std::string_view kind) { return Kinds().Get(kind); }

Weak<SceneObject> Component::sceneObject() const { return _object; }
Weak<Transform> Component::transform() const { return _object ? _object->transform() : nullptr; }
Weak<RectTransform> Component::rectTransform() const { return _object ? _object->rectTransform() : nullptr; }
const std::string& Component::name() const { return OwningObject().name; }

std::string Component::ToString() const { return Format("{0} ({1})", _object ? _object->name : "", TypeName()); }

void Component::set_enabled(bool enabled) {
  if (std::exchange(_switched_on, enabled) == enabled) return;
  SceneObject::NoteStructureChange();
  // Callbacks may drop the last reference to this component, so it is held until Refresh returns.
  const Ref<Component> pin = this;
  Refresh();
}

// A component switched off on an active object still gets OnCreate, once, and keeps its routines;
// switching it on later brings only OnEnable. Routines stop when the object becomes inactive or
// the component is dying.
void Component::Refresh() {
  const auto is_active = [this] { return _object && !_dying && _object->IsActiveInHierarchy(); };
  if (!_was_created && is_active()) {
    _was_created = true;
    Guarded([&] { OnCreate(); });
  }
  if (!is_active()) StopRoutines();

  // Activity is asked for again because OnCreate may have deactivated the object or destroyed the
  // component.
  const bool should_run = _switched_on && is_active();
  // The new state is stored before the callbacks, so a nested Refresh does not repeat them.
  if (std::exchange(_running, should_run) == should_run) return;
  if (should_run) {
    Scheduler::Join(*this);
    Guarded([&] { OnEnable(); });
  } else {
    Scheduler::Leave(*this);
    Guarded([&] { OnDisable(); });
  }
}

void Component::RunDestroyCallbacks() {
  // Setting the flag first makes Refresh see the component as inactive, so a running one gets
  // OnDisable before OnDestroy. One that was never created gets no OnDestroy.
  if (std::exchange(_dying, true)) return;
  Refresh();
  CancelLaterCalls();
  if (_was_created) Guarded([&] { OnDestroy(); });
}

void Component::DestroyLater() {
  if (dynamic_cast<Transform*>(this)) throw UsageError("A transform goes only with its object");
  Scheduler::DestroyLater(this);
}

void Component::DestroyNow() {
  // The temporary reference keeps the object alive while it removes the component.
  if (_object && !_dying) Ref(_object)->Remove(*this);
}

// A class that does not override a step lands here and reports itself finished with that step.
void Component::OnFixedStep() { Scheduler::Finish(*this, kFixedStep); }
void Component::OnUpdate() { Scheduler::Finish(*this, kUpdate); }
void Component::OnLateUpdate() { Scheduler::Finish(*this, kLateUpdate); }
void Component::OnGui() { Scheduler::Finish(*this, kGui); }

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_COMPONENT_RECORDS);
