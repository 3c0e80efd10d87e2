#pragma once

#include "platform/input/input.h"
#include "ui/widgets/events/event_system.h"

namespace dravik {

/// Keeps a record for each pointer, and turns its presses and moves into events. It needs an `EventSystem` on its
/// object.
class PointerInputModule : public Component {
 public:
  // The mouse buttons' pointer ids. A touch has its finger's.
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  /// Fired at every press with the object that takes it, which may be null.
  static inline Multicast<Weak<SceneObject>> OnPointerDownEvent;

  /// Null for a pointer without a record.
  Ref<PointerEventData> GetLastPointerEventData(int id) const { return _pointers.Get(id); }
  /// Makes every pointer leave what it is over, forgets them all, and selects nothing.
  void ClearSelection();

 protected:
  void OnCreate() override { _system = GetComponent<EventSystem>(); }

  /// A new record starts at `position`.
  Ref<PointerEventData> GetPointerData(int id, Vector2 position);
  void RemovePointerData(const PointerEventData& pointer) { _pointers.Remove(pointer.pointerId); }
  /// One frame of a button or finger: its press, its release, and the hold and repeats in between.
  void ProcessPress(PointerEventData& pointer, bool pressed, bool released);
  void ProcessMove(PointerEventData& pointer);
  void ProcessDrag(PointerEventData& pointer);

  Weak<EventSystem> _system;

 private:
  void Press(PointerEventData& pointer);
  void Release(PointerEventData& pointer);
  void RepeatAndHold(PointerEventData& pointer);
  bool ShouldStartDrag(PointerEventData& pointer) const;
  static void BeginDrag(PointerEventData& pointer);
  static void HandlePointerExitAndEnter(PointerEventData& pointer, Weak<SceneObject> target);

  OrderedMap<int, Ref<PointerEventData>> _pointers;
};

/// Reads the touches or the mouse once a frame.
class StandaloneInputModule final : public PointerInputModule {
 public:
  bool use_touches = Input::IsTouchScreen();

 private:
  void OnUpdate() override;
  void UpdateSelection();
  void ProcessTouch(const Touch& touch);
  void ProcessMouse();
  void Locate(PointerEventData& pointer, Vector2 position);

  /// What the left button held in the last frame.
  Weak<SceneObject> _pressed;
};

}  // namespace dravik
