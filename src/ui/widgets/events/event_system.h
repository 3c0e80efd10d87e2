#pragma once

#include "base/records/record_tables.h"
#include "platform/scene/component.h"
#include "ui/widgets/events/event_data.h"

namespace dravik {

struct CheckInputInfo {
  /// Screen pixels from the top left corner.
  Vector2 pos;
  /// A filter clears it to refuse the input.
  bool can_input = true;
};

/// Finds what lies under a pointer, and keeps the selected object and the settings of input. A
/// `StandaloneInputModule` on the same object sends the events.
class EventSystem final : public Component {
 public:
  RECORD(EventSystem, Component);
  /// Pixels along one axis before a drag starts.
  MEMBER(int32_t, pixelDragThreshold, 5);
  /// Seconds that a press lasts before it repeats, and before it becomes a hold.
  MEMBER(float, repeatThreshold, 0.5F);
  MEMBER(float, holdThreshold, 0.5F);
  MEMBER(float, repeatPerSec, 5);

  /// The first that was enabled.
  static inline Weak<EventSystem> current;
  static inline Multicast<CheckInputInfo&> isCanInputHandler;
  /// May remove results, before they are sorted.
  static inline Multicast<Array<RaycastResult>&> filterRaycastHandler;

  /// Replaces the results with the hits of all raycasters, the foremost first.
  void RaycastAll(const PointerEventData& pointer, Array<RaycastResult>& results) const;
  /// The foremost hit whose raycaster accepts input; empty when there is none.
  RaycastResult RaycastFirst(const PointerEventData& pointer);
  Weak<SceneObject> HitTest(Vector2 screen_position);

  /// Sends deselect to the old object and select to the new one. Either may be null.
  void SetSelected(Weak<SceneObject> selected, BaseEventData* data = nullptr);
  const Weak<SceneObject>& currentSelected() const { return _current_selected; }
  const Weak<SceneObject>& lastSelected() const { return _last_selected; }
  BaseEventData& GetBaseEventData() { return *_base_data; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Weak<SceneObject> _last_selected;
  Weak<SceneObject> _current_selected;
  Ref<BaseEventData> _base_data = New<BaseEventData>(this);
  Ref<PointerEventData> _hit_test_data = New<PointerEventData>(this);
  Array<RaycastResult> _spare_results;
};

}  // namespace dravik

// The field table of this record is built once, in event_system.cpp.
// clang-format off
#define DRAVIK_EVENT_SYSTEM_RECORDS(R) \
  R(dravik::EventSystem)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_EVENT_SYSTEM_RECORDS);
