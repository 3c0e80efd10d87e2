/*
 * Turns left-button drags and wheel turns into positions for the content. A drag records where
 * pointer and content began, and each later event works from that pair, so OnBeginDrag must have
 * accepted the drag before OnDrag does anything. Positions go out through
 * SetContentAnchoredPosition; inertia, snapping and the scroll events follow in the late update,
 * which reads the _dragging and _has_snap flags left here.
 */
#include "ui/framework/rect_ext.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (event.button != InputButton::Left || !EnableDrag || !IsActive()) return;
  const int own_axes =
      (horizontal ? PointerEventData::kDragHorizontal : 0) | (vertical ? PointerEventData::kDragVertical : 0);
  // A drag with no direction in common with the view is refused: a vertical view drops a purely
  // horizontal one, and _dragging stays false.
  if ((event.drag_flags & own_axes) == 0) {
    event.drag_flags = 0;
    return;
  }
  StopMovement();
  UpdateBounds();
  _pointer_start = rect_ext::GetLocalPos(event, OwnRect()).value_or_default();
  _content_start = content->AnchoredPosition();
  _check_reach_edge = _dragging = _moved_by_player = true;
  FireBroadcastEvent(UIEvent::BeginDrag);
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (event.button != InputButton::Left || !_dragging || !IsActive()) return;
  const Optional<Vector2> pointer = rect_ext::GetLocalPos(event, OwnRect());
  if (!pointer) return;
  UpdateBounds();
  // Counted from the start of the drag, not from the last event, so the elastic resistance below
  // does not add up from event to event.
  Vector2 position = _content_start + (*pointer - _pointer_start);
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (const int axis : {0, 1}) position[axis] -= RubberDelta(offset[axis], _view_bounds.size[axis]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
  if (event.button != InputButton::Left) return;
  // Lets the next late update choose a snap, even if _dragging was already false.
  _has_snap = false;
  if (std::exchange(_dragging, false)) FireBroadcastEvent(UIEvent::EndDrag);
}

void ScrollRect::OnScroll(PointerEventData& event) {
  if (!IsActive()) return;
  Measure();
  Vector2 delta(event.scrollDelta.x, -event.scrollDelta.y);
  if (horizontal != vertical) {
    const int axis = horizontal ? 0 : 1;
    // A one-axis view takes the larger component: a horizontal one turns a wheel delta of (0, 3)
    // into (-3, 0).
    if (std::abs(delta[1 - axis]) > std::abs(delta[axis])) delta[axis] = delta[1 - axis];
    delta[1 - axis] = 0;
  }
  delta *= scrollSensitivity;
  if (movementType == MovementType::Clamped) delta += CalculateOffset(delta);
  _moved_by_player = true;
  SetContentAnchoredPosition(content->AnchoredPosition() + delta);
}

}  // namespace dravik
