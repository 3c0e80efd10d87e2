#pragma once

#include "platform/scene/scene_object.h"
#include "ui/widgets/events/event_handlers.h"

/// Sends events to the active, enabled components that implement a handler interface:
///
///     ExecuteEvents::Execute(target, event, &IPointerUpHandler::OnPointerUp);
///
/// A null target has no handlers. A handler may throw, which is reported, and may free any object.
namespace dravik::ExecuteEvents {

template <class Handler>
Handler* AsActiveHandler(const Ref<Component>& component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr;
}

/// True when the target has a handler.
template <class Handler, class Data>
bool Execute(Weak<SceneObject> target, std::type_identity_t<Data>& data, void (Handler::*operation)(Data&)) {
  const Ref<SceneObject> pin = target;
  if (!pin) return false;
  bool handled = false;
  for (const Ref<Component> component : pin->Components()) {
    if (!target) break;
    Handler* handler = AsActiveHandler<Handler>(component);
    if (!handler) continue;
    handled = true;
    Guarded([&] { (handler->*operation)(data); });
  }
  return handled;
}

template <class Handler>
bool CanHandleEvent(const SceneObject& object) {
  return std::ranges::any_of(object.Components().span(), AsActiveHandler<Handler>);
}

/// The nearest object with a handler, from `start` upwards.
template <class Handler>
Weak<SceneObject> GetEventHandler(const Weak<SceneObject>& start) {
  SceneObject* object = start.get();
  while (object && !CanHandleEvent<Handler>(*object)) object = object->ParentObject();
  return object;
}

/// Sends the event to that object, and returns it.
template <class Handler, class Data>
Weak<SceneObject> ExecuteHierarchy(const Weak<SceneObject>& start, std::type_identity_t<Data>& data,
                                   void (Handler::*operation)(Data&)) {
  Weak<SceneObject> target = GetEventHandler<Handler>(start);
  Execute(target, data, operation);
  return target;
}

}  // namespace dravik::ExecuteEvents
