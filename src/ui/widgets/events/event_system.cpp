#include "ui/widgets/events/event_system.h"

#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "ui/widgets/events/execute_events.h"
#include "ui/widgets/events/raycasters.h"

namespace dravik {
namespace {

/// Whether `a` lies in front of `b`.
bool RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module) {
    const Weak<Camera> camera_a = a.module->eventCamera();
    const Weak<Camera> camera_b = b.module->eventCamera();
    if (camera_a && camera_b && camera_a->depth != camera_b->depth) return camera_a->depth > camera_b->depth;
    if (a.module->priority() != b.module->priority()) return a.module->priority() < b.module->priority();
  }
  return std::tie(b.depth, a.distance, a.index) < std::tie(a.depth, b.distance, b.index);
}

/// By insertion: the lists are short, it allocates nothing, and overlays make the order less than strict.
void SortResults(Array<RaycastResult>& results) {
  for (int next = 1; next < results.size(); ++next) {
    for (int i = next; i > 0 && RaycastComparer(results[i], results[i - 1]); --i) std::swap(results[i], results[i - 1]);
  }
}

}  // namespace

void EventSystem::OnEnable() {
  if (!current) current = this;
}

void EventSystem::OnDisable() {
  if (current == this) current = nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& pointer, Array<RaycastResult>& results) const {
  results.clear();
  CheckInputInfo info{{pointer.position.x, Screen::Size().y - pointer.position.y}};
  isCanInputHandler.Invoke(info);
  if (!info.can_input) return;

  for (const Weak<BaseRaycaster> raycaster : RaycasterManager::GetRaycasters()) {
    if (raycaster && raycaster->IsActiveAndEnabled()) raycaster->Raycast(pointer, results);
  }
  filterRaycastHandler.Invoke(results);
  results.RemoveIf([](const RaycastResult& result) { return !result.sceneObject || !result.module; });
  SortResults(results);
}

RaycastResult EventSystem::RaycastFirst(const PointerEventData& pointer) {
  // Taken out, since a filter may make a hit test of its own.
  Array<RaycastResult> results = std::move(_spare_results);
  RaycastAll(pointer, results);
  RaycastResult first = results.Find([](const RaycastResult& result) { return result.module->can_input; });
  _spare_results = std::move(results);
  return first;
}

Weak<SceneObject> EventSystem::HitTest(Vector2 screen_position) {
  _hit_test_data->position = screen_position;
  return RaycastFirst(*_hit_test_data).sceneObject;
}

void EventSystem::SetSelected(Weak<SceneObject> selected, BaseEventData* data) {
  if (selected == _current_selected) return;
  BaseEventData& event = data ? *data : *_base_data;
  // Changed first, so that a deselect handler that selects again does not deselect itself for ever.
  _last_selected = std::exchange(_current_selected, selected);
  ExecuteEvents::Execute(_last_selected, event, &IDeselectHandler::OnDeselect);
  if (selected == _current_selected) ExecuteEvents::Execute(selected, event, &ISelectHandler::OnSelect);
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_EVENT_SYSTEM_RECORDS);
