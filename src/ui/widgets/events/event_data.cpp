/*
 * Resolves what event data refers to elsewhere: the selection, which lives in the event system and
 * is not copied into the event, and the cameras of raycast results.
 */
#include "ui/widgets/events/event_data.h"

#include "ui/widgets/events/event_system.h"
#include "ui/widgets/events/raycasters.h"

namespace dravik {
namespace {

// A result that hit nothing has no module, and so no camera.
Weak<Camera> CameraOf(const RaycastResult& result) { return result.module ? result.module->eventCamera() : nullptr; }

}  // namespace

Weak<SceneObject> BaseEventData::selectedObject() const { return _event_system->currentSelected(); }
void BaseEventData::set_selectedObject(const Weak<SceneObject>& object) { _event_system->SetSelected(object, this); }

void PointerEventData::set_pointerPress(Weak<SceneObject> object) {
  // Setting the same object again keeps the history: after A, B, B the last press is still A.
  if (object != _pointer_press) _last_press = _pointer_press;
  _pointer_press = std::move(object);
}

Weak<Camera> PointerEventData::enterEventCamera() const { return CameraOf(pointerCurrentRaycast); }
Weak<Camera> PointerEventData::pressEventCamera() const { return CameraOf(pointerPressRaycast); }

}  // namespace dravik
