#include "platform/host/clock.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/math/math_utils.h"

namespace dravik {
namespace {

/// Positions are whole units, so a smaller difference is none.
constexpr float kTolerance = 0.5F;
/// Seconds: so long a step lands any move.
constexpr float kInstantStep = 100;
/// How quickly the speed follows the pointer in a drag, per second.
constexpr float kDragResponse = 10;

using VectorUtils::RoundToInt;

}  // namespace

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  const Weak<ScrollRect> this_use = this;
  Measure();
  Vector2 position = RoundToInt(content->AnchoredPosition());
  if (!_dragging) {
    FollowSelection();
    StartSnap();
  }

  const float step = IsMoveTo() && !_move_to.play_anim ? kInstantStep : HostClock::UnscaledDeltaTime();
  const Vector2 to_go = IsMoveTo() ? RoundToInt(GetMoveToTarget()) - position : Vector2(0);
  const Vector2 offset = RoundToInt(to_go + CalculateOffset(to_go));
  if (!_dragging && (MathUtils::HasValue(offset, kTolerance) || MathUtils::HasValue(velocity, kTolerance))) {
    position = Glide(position, offset, step);
  }

  const Vector2 moved = _previous ? position - _previous->position : Vector2(0);
  if (_dragging && inertia && step > 0) velocity = Lerp(velocity, moved / step, step * kDragResponse);
  ReportChange(offset, moved);

  const bool selects =
      moveToSelection == MoveToSelection::CenterAndAutoSelect && _move_to.type != MoveToType::Selection;
  if (this_use && selects && _toggle_group) SelectNearestSnapItem();
}

void ScrollRect::FollowSelection() {
  if (!_toggle_group || !std::exchange(_toggle_changed, false) || moveToSelection == MoveToSelection::None) return;
  if (const Weak<Toggle> selected = _toggle_group->GetFirstSelected()) {
    MoveToTarget(selected->sceneObject(), moveToSelection != MoveToSelection::Visible, true, MoveToType::Selection);
  }
}

void ScrollRect::StartSnap() {
  if (!_has_snap && itemSnapType != ItemSnapType::None)
    StartMoveTo(RoundToInt(GetStopSnapPos()), true, MoveToType::Snap);
}

Vector2 ScrollRect::Glide(Vector2 from, Vector2 offset, float step) {
  Vector2 to = from;
  for (const int axis : {0, 1}) {
    if (!MovesAlong(axis) || step <= 0) continue;
    float& speed = velocity[axis];
    if (offset[axis] != 0) {
      to[axis] = MathUtils::SmoothDamp(from[axis], from[axis] + offset[axis], speed, elasticity,
                                       std::numeric_limits<float>::infinity(), step);
      // The spring's last steps round to nothing, which would leave the content short of its target.
      if (RoundHalfEven(to[axis]) == from[axis]) to[axis] = from[axis] + std::copysign(1.0F, offset[axis]);
    } else {
      speed = inertia ? speed * std::pow(decelerationRate, step) : 0;
      if (std::abs(speed) < 1) speed = 0;
      to[axis] += speed * step;
    }
  }
  to = RoundToInt(to);
  if (to == from) return from;
  if (movementType == MovementType::Clamped) to = RoundToInt(to + CalculateOffset(to - from));
  SetContentAnchoredPosition(to);
  return to;
}

void ScrollRect::ReportChange(Vector2 offset, Vector2 moved) {
  const bool is_still = _previous && MathUtils::IsEqual(_view_bounds, _previous->view, kTolerance) &&
                        MathUtils::IsEqual(_content_bounds, _previous->content, kTolerance) &&
                        MathUtils::IsEqual(content->AnchoredPosition(), _previous->position, kTolerance);
  if (is_still) {
    // A drag or a turn of the wheel that moved nothing is no move of the player's either.
    if (!std::exchange(_is_moving, false)) {
      if (!_dragging) _moved_by_player = false;
      return;
    }
    StopMoveTo();
    // The receivers of the stop still tell whose move it was; the next one starts as the view's own.
    const Weak<ScrollRect> self = this;
    FireBroadcastEvent(UIEvent::ScrollStop);
    if (self) _moved_by_player = _dragging;
    return;
  }

  // Any receiver may free the view, and its content with it.
  if (!std::exchange(_is_moving, true)) FireBroadcastEvent(UIEvent::ScrollStart);
  if (!content) return;
  UpdateScrollbars(offset);
  onValueChanged.InvokeGuarded(normalizedPosition());
  CheckReachEdge(moved);
  if (content) _previous = Snapshot{content->AnchoredPosition(), _view_bounds, _content_bounds};
}

void ScrollRect::CheckReachEdge(Vector2 moved) {
  using enum MoveDirection;
  const float along = horizontal ? moved.x : moved.y;
  if (!_check_reach_edge || horizontal == vertical || along == 0) return;
  const MoveDirection edge = horizontal ? (along < 0 ? Right : Left) : (along < 0 ? Up : Down);
  if (IsCanMove(edge)) return;
  _check_reach_edge = false;
  const Ref<UIEventData>& event = GetUIEventData();
  event->data = edge;
  FireBroadcastEvent(UIEvent::ScrollReachEdge, event);
}

}  // namespace dravik
