/*
 * Turns the raw state of mouse and fingers into interface events, once per frame. For each pointer
 * `Locate` first stores the position and the foremost hit, then press, release, move and drag are
 * worked out from that hit and from what the pointer's record kept of earlier frames. The record
 * holds the pressed, dragged and entered objects between frames, so the steps must run in that
 * order and clear those fields only after the handlers have seen them. Handlers may free objects
 * or change the selection, which is why objects are held weakly and looked up again.
 */
#include "ui/widgets/events/input_module.h"

#include "platform/host/clock.h"
#include "ui/widgets/events/execute_events.h"

namespace dravik {
namespace {

using ExecuteEvents::Execute;
using ExecuteEvents::ExecuteHierarchy;
using ExecuteEvents::GetEventHandler;

/// Presses closer together than this many seconds count as a series.
constexpr float kMultiClickTime = 0.3F;

// Finger ids count from 0 upwards, while the mouse buttons use -1 to -3.
bool IsTouch(const PointerEventData& pointer) { return pointer.pointerId >= 0; }

// Null when either side is null, so that a pointer coming from or going to nothing notifies the
// whole chain up to the root.
Weak<SceneObject> CommonAncestor(const Weak<SceneObject>& first, const Weak<SceneObject>& second) {
  Weak<SceneObject> ancestor = second ? first : nullptr;
  while (ancestor && !second->IsChildOf(ancestor)) ancestor = ancestor->Parent();
  return ancestor;
}

/// Sends the event to `object` and its ancestors below `stop`.
template <class Handler>
void SendUpwards(Weak<SceneObject> object, const Weak<SceneObject>& stop, PointerEventData& pointer,
                 void (Handler::*operation)(PointerEventData&)) {
  while (object && object != stop) {
    // Read before the event is sent, because a handler may free `object` and the way up would be
    // lost with it.
    Weak<SceneObject> parent = object->Parent();
    Execute(object, pointer, operation);
    object = std::move(parent);
  }
}

}  // namespace

Ref<PointerEventData> PointerInputModule::GetPointerData(int id, Vector2 position) {
  Ref<PointerEventData>& pointer = _pointers.GetOrAdd(id);
  if (!pointer) {
    pointer = New<PointerEventData>(_system);
    pointer->pointerId = id;
    // Starting at the current position makes the first delta zero, so a new pointer does not seem
    // to have jumped there.
    pointer->position = position;
  }
  return pointer;
}

void PointerInputModule::ClearSelection() {
  // The exits have to go out before the records are dropped, since `pointerEnter` in each record
  // is the only note of what the pointer is over.
  for (const Ref<PointerEventData> pointer : _pointers.Values()) HandlePointerExitAndEnter(*pointer, nullptr);
  _pointers.clear();
  _system->SetSelected(nullptr);
}

// Both flags may be set in one frame, and a quick tap then gets its down, up and click at once.
// `Release` clears `eligibleForClick`, so no repeat or hold follows it in that frame.
void PointerInputModule::ProcessPress(PointerEventData& pointer, bool pressed, bool released) {
  if (pressed) Press(pointer);
  if (released) Release(pointer);
  if (pointer.eligibleForClick) RepeatAndHold(pointer);
}

void PointerInputModule::Press(PointerEventData& pointer) {
  const Weak<SceneObject> hit = pointer.pointerCurrentRaycast.sceneObject;
  pointer.isHold = false;
  pointer.fastRepeat = false;
  pointer.eligibleForClick = true;
  pointer.useDragThreshold = true;
  pointer.dragging = false;
  pointer.pressPosition = pointer.position;
  pointer.delta = {};
  pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;

  // Runs before the down event, so that a selection made by a down handler is not undone here.
  // Pressing inside the selected object keeps it selected.
  if (GetEventHandler<ISelectHandler>(hit) != _system->currentSelected()) _system->SetSelected(nullptr, &pointer);
  // A finger does not hover before it lands, so its enter event is sent here, ahead of the down
  // event.
  if (IsTouch(pointer)) HandlePointerExitAndEnter(pointer, hit);

  Weak<SceneObject> pressed = ExecuteHierarchy(hit, pointer, &IPointerDownHandler::OnPointerDown);
  // With no down handler, the click handler is remembered instead, so that `Release` can still
  // recognise a click on it.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
  const float now = HostClock::UnscaledTime();
  // Needs the `clickTime` of the previous press, so it comes before the update below. Presses on
  // one object at 1.0, 1.2 and 1.6 seconds get the counts 1, 2 and 1, as the last gap of 0.4
  // exceeds the limit.
  const bool continues = pressed == pointer.lastPress() && now - pointer.clickTime < kMultiClickTime;
  pointer.clickCount = continues ? pointer.clickCount + 1 : 1;
  pointer.set_pointerPress(pressed);
  pointer.clickTime = now;
  pointer.rawPointerPress = hit;

  pointer.pointerDrag = GetEventHandler<IDragHandler>(hit);
  Execute(pointer.pointerDrag, pointer, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  OnPointerDownEvent.InvokeGuarded(pressed);
}

void PointerInputModule::Release(PointerEventData& pointer) {
  const Weak<SceneObject> hit = pointer.pointerCurrentRaycast.sceneObject;
  Execute(pointer.pointerPress(), pointer, &IPointerUpHandler::OnPointerUp);

  // A click needs the pointer to be still over the pressed object's click handler or, where
  // nothing can be dragged, to have stayed within the drag threshold. With a threshold of 5, a
  // press at (100, 100) released at (103, 104) clicks even if another object now lies there.
  const bool clicks =
      pointer.eligibleForClick && (pointer.pointerPress() == GetEventHandler<IPointerClickHandler>(hit) ||
                                   (!pointer.pointerDrag && !ShouldStartDrag(pointer)));
  if (clicks) Execute(pointer.pointerPress(), pointer, &IPointerClickHandler::OnPointerClick);
  else if (pointer.dragging) ExecuteHierarchy(hit, pointer, &IDropHandler::OnDrop);

  // The flag is cleared before the event, which is how the handler tells the end of a hold from
  // its start.
  if (std::exchange(pointer.isHold, false))
    Execute(pointer.pointerPress(), pointer, &IPointerHoldHandler::OnPointerHold);
  if (pointer.dragging) Execute(pointer.pointerDrag, pointer, &IEndDragHandler::OnEndDrag);

  // Cleared only now, because the events above are addressed through these fields and their
  // handlers may read them.
  pointer.eligibleForClick = false;
  pointer.set_pointerPress(nullptr);
  pointer.dragging = false;
  pointer.rawPointerPress = nullptr;
  pointer.pointerDrag = nullptr;

  // A lifted finger is over nothing, and `ProcessTouch` drops its record without another move, so
  // the exit must be sent here.
  if (IsTouch(pointer)) {
    ExecuteHierarchy(pointer.pointerEnter, pointer, &IPointerExitHandler::OnPointerExit);
    pointer.pointerEnter = nullptr;
  } else if (hit != pointer.pointerEnter) {
    // Going through null makes the shared ancestors exit and enter too, which a direct move to
    // `hit` would not do.
    HandlePointerExitAndEnter(pointer, nullptr);
    HandlePointerExitAndEnter(pointer, hit);
  }
}

// With the default settings the first repeat comes after 0.5 seconds and the next ones at least
// 0.2 seconds apart. A mouse press with `fastRepeat` repeats every frame without waiting.
void PointerInputModule::RepeatAndHold(PointerEventData& pointer) {
  const float now = HostClock::UnscaledTime();
  const float held = now - pointer.clickTime;
  if (pointer.fastRepeat && !IsTouch(pointer)) {
    Execute(pointer.pointerPress(), pointer, &IPointerRepeatHandler::OnPointerRepeat);
  } else if (held >= _system->repeatThreshold && now - pointer.repeatTime >= 1 / _system->repeatPerSec) {
    pointer.repeatTime = now;
    Execute(pointer.pointerPress(), pointer, &IPointerRepeatHandler::OnPointerRepeat);
  }
  // `isHold` stays set until the release, so a hold starts once per press.
  if (!pointer.isHold && held >= _system->holdThreshold) {
    pointer.isHold = true;
    Execute(pointer.pointerPress(), pointer, &IPointerHoldHandler::OnPointerHold);
  }
}

void PointerInputModule::ProcessMove(PointerEventData& pointer) {
  HandlePointerExitAndEnter(pointer, pointer.pointerCurrentRaycast.sceneObject);
}

// Moving from one button to its sibling in a panel exits the first and enters the second, while
// the panel, as their common ancestor, hears nothing.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& pointer, Weak<SceneObject> target) {
  if (pointer.pointerEnter == target) return;
  const Weak<SceneObject> shared = CommonAncestor(pointer.pointerEnter, target);
  SendUpwards(pointer.pointerEnter, shared, pointer, &IPointerExitHandler::OnPointerExit);
  SendUpwards(target, shared, pointer, &IPointerEnterHandler::OnPointerEnter);
  pointer.pointerEnter = std::move(target);
}

// Judges each axis by itself and stores the outcome in `drag_flags`, so a call changes the
// pointer. A move of (8, 3) with a threshold of 5 sets only the horizontal flag; a move of exactly
// 5 sets none.
bool PointerInputModule::ShouldStartDrag(PointerEventData& pointer) const {
  const Vector2 moved = glm::abs(pointer.pressPosition - pointer.position);
  const auto passed = [&](float distance) {
    return !pointer.useDragThreshold || distance > _system->pixelDragThreshold;
  };
  pointer.drag_flags = (passed(moved.x) ? PointerEventData::kDragHorizontal : 0) |
                       (passed(moved.y) ? PointerEventData::kDragVertical : 0);
  return pointer.drag_flags != 0;
}

void PointerInputModule::BeginDrag(PointerEventData& pointer) {
  Execute(pointer.pointerDrag, pointer, &IBeginDragHandler::OnBeginDrag);
  if (pointer.drag_flags == 0 && pointer.pointerDrag) {
    // Declined: the next handler above gets the drag, or else the same one has to take it.
    if (const Weak<SceneObject> outer = GetEventHandler<IDragHandler>(pointer.pointerDrag->Parent())) {
      pointer.pointerDrag = outer;
      Execute(outer, pointer, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    // The second offer covers both axes, whatever direction the pointer moved in, and its answer
    // is not checked.
    pointer.drag_flags = PointerEventData::kDragBoth;
    Execute(pointer.pointerDrag, pointer, &IBeginDragHandler::OnBeginDrag);
  }
  pointer.dragging = true;
}

void PointerInputModule::ProcessDrag(PointerEventData& pointer) {
  // A pointer that rests sends no drag events, even in the middle of a drag.
  if (!pointer.IsPointerMoving() || !pointer.pointerDrag) return;
  if (!pointer.dragging && ShouldStartDrag(pointer)) BeginDrag(pointer);
  if (!pointer.dragging) return;

  // The drag takes over from another pressed object: that one gets its up event now and no click
  // later. When one object is both pressed and dragged, the press goes on.
  if (pointer.pointerPress() && pointer.pointerPress() != pointer.pointerDrag) {
    Execute(pointer.pointerPress(), pointer, &IPointerUpHandler::OnPointerUp);
    pointer.eligibleForClick = false;
    pointer.set_pointerPress(nullptr);
    pointer.rawPointerPress = nullptr;
  }
  Execute(pointer.pointerDrag, pointer, &IDragHandler::OnDrag);
}

void StandaloneInputModule::OnUpdate() {
  // Comes before the new input, so it sees the press state that the last frame left behind.
  UpdateSelection();
  if (!use_touches) return ProcessMouse();
  for (const Touch& touch : Input::Touches()) ProcessTouch(touch);
}

void StandaloneInputModule::UpdateSelection() {
  const Ref<PointerEventData> left = GetLastPointerEventData(kMouseLeftId);
  // Only as a press ends: an input field keeps the focus while the pointer selects its text.
  const Weak<SceneObject> pressed_before = std::exchange(_pressed, left ? left->pointerPress() : nullptr);
  if (pressed_before && !_pressed) _system->SetSelected(GetEventHandler<ISelectHandler>(pressed_before));
  Execute(_system->currentSelected(), _system->GetBaseEventData(), &IUpdateSelectedHandler::OnUpdateSelected);
}

void StandaloneInputModule::Locate(PointerEventData& pointer, Vector2 position) {
  // The delta needs the old position and the hit test the new one, which fixes the order of these
  // three lines.
  pointer.delta = position - pointer.position;
  pointer.position = position;
  pointer.pointerCurrentRaycast = _system->RaycastFirst(pointer);
}

void StandaloneInputModule::ProcessTouch(const Touch& touch) {
  // A finger without a record counts as newly pressed, for example after `ClearSelection` during a
  // touch. The check must precede `GetPointerData`, which creates the record.
  const bool pressed = touch.phase == TouchPhase::kBegan || !GetLastPointerEventData(touch.finger_id);
  const bool released = touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCanceled;
  const Ref<PointerEventData> pointer = GetPointerData(touch.finger_id, touch.position);
  Locate(*pointer, touch.position);
  ProcessPress(*pointer, pressed, released);
  if (released) return RemovePointerData(*pointer);
  ProcessMove(*pointer);
  ProcessDrag(*pointer);
}

void StandaloneInputModule::ProcessMouse() {
  const Ref<PointerEventData> left = GetPointerData(kMouseLeftId, Input::MousePosition());
  left->scrollDelta = Input::WheelDelta();
  Locate(*left, Input::MousePosition());

  // The other buttons share the left button's position and hit, so the mouse costs one hit test
  // per frame.
  const auto follower = [&](int id, InputButton button) {
    Ref<PointerEventData> pointer = GetPointerData(id, left->position);
    pointer->button = button;
    pointer->position = left->position;
    pointer->delta = left->delta;
    pointer->scrollDelta = left->scrollDelta;
    pointer->pointerCurrentRaycast = left->pointerCurrentRaycast;
    pointer->pointerEnter = left->pointerEnter;
    return pointer;
  };
  const std::pair<MouseButton, Ref<PointerEventData>> buttons[] = {
      {MouseButton::kLeft, left},
      {MouseButton::kRight, follower(kMouseRightId, InputButton::Right)},
      {MouseButton::kMiddle, follower(kMouseMiddleId, InputButton::Middle)}};
  for (const auto& [button, pointer] : buttons) {
    ProcessPress(*pointer, Input::WasPressed(button), Input::WasReleased(button));
    // One pointer speaks for the whole mouse here, or each button would send its own enter and
    // exit events.
    if (pointer == left) ProcessMove(*pointer);
    ProcessDrag(*pointer);
  }
  if (left->IsScrolling()) ExecuteHierarchy(left->pointerCurrentRaycast.sceneObject, *left, &IScrollHandler::OnScroll);
}

}  // namespace dravik
