/*
 * Chooses where the content should go and records it as the one running move, which the late
 * update then carries out. Fixed positions are stored once, while handlers and ends are worked out
 * anew in every frame by GetMoveToTarget. Snapping predicts where inertia would stop and picks the
 * item nearest to that place. Most public moves bring layout and bounds up to date first, because
 * the offsets are computed from them.
 */
#include "ui/layout/damp/damp_layout_group.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/math/math_utils.h"

namespace dravik {
namespace {

/// An estimate that moves by no more than this does not retarget a move.
constexpr float kRetargetDistance = 3;
/// Seconds a step, when working out where inertia will end.
constexpr float kPredictionStep = 1.0F / 30;
/// Ends the prediction for a rate that never slows the content down.
constexpr int kMaxPredictionSteps = 1000;

}  // namespace

void ScrollRect::StopMovement() {
  velocity = {};
  StopMoveTo();
}

// Replaces the whole record, so no handler, end or last_position of an earlier move survives.
// Velocity is kept, which lets a snap take over the speed of the drag, and _has_snap keeps a snap
// from replacing this move.
void ScrollRect::Start(MoveTo move) {
  _move_to = std::move(move);
  _has_snap = true;
}

void ScrollRect::StartMoveTo(Vector2 position, bool play_anim, MoveToType type) {
  Start({.type = type, .play_anim = play_anim, .position = position});
}

void ScrollRect::StartMoveTo(GetBoundsHandler handler, bool align_center, bool play_anim, MoveToType type) {
  Start({.type = type, .play_anim = play_anim, .bounds = std::move(handler), .align_center = align_center});
}

void ScrollRect::StartMoveTo(End end, bool play_anim, MoveToType type) {
  Start({.type = type, .play_anim = play_anim, .end = end});
}

// The item's bounds are read once, here, so the layout must be rebuilt first; an item that moves
// later is not followed.
void ScrollRect::MoveToTarget(const Weak<SceneObject>& target, bool align_center, bool play_anim, MoveToType type) {
  EnsureLayoutHasRebuilt();
  MoveToTarget(GetItemLayoutBounds(target->rectTransform()), align_center, play_anim, type);
}

void ScrollRect::MoveToTarget(const Bounds& target, bool align_center, bool play_anim, MoveToType type) {
  Measure();
  StopMovement();
  const Vector2 offset = GetMoveToOffset(target, align_center);
  // With nothing to do no move starts and _has_snap stays as it was, so a pending snap can still
  // run.
  if (offset != Vector2(0)) StartMoveTo(content->AnchoredPosition() + offset, play_anim, type);
}

void ScrollRect::MoveToTarget(GetBoundsHandler handler, bool align_center, bool play_anim) {
  Measure();
  StopMovement();
  StartMoveTo(std::move(handler), align_center, play_anim, MoveToType::Default);
}

void ScrollRect::MoveToTargetNow(const Weak<SceneObject>& target, bool align_center, bool stop_move_to) {
  EnsureLayoutHasRebuilt();
  MoveToTargetNow(GetItemLayoutBounds(target->rectTransform()), align_center, stop_move_to);
}

void ScrollRect::MoveToTargetNow(const Bounds& target, bool align_center, bool stop_move_to) {
  Measure();
  if (stop_move_to) StopMoveTo();
  const Vector2 offset = GetMoveToOffset(target, align_center);
  // Applied at once and not in the late update, hence the correction into range here. Velocity is
  // left alone, and unless stop_move_to is set a running move goes on from the new position.
  if (offset != Vector2(0)) SetContentAnchoredPosition(content->AnchoredPosition() + offset + CalculateOffset(offset));
}

void ScrollRect::MoveToFirst(bool play_anim) {
  Measure();
  StartMoveTo(End::kFirst, play_anim, MoveToType::Default);
}

void ScrollRect::MoveToLast(bool play_anim) {
  Measure();
  StartMoveTo(End::kLast, play_anim, MoveToType::Default);
}

Vector2 ScrollRect::GetMoveToOffset(const Bounds& target, bool align_center) const {
  const Bounds view = OwnBounds();
  // Centring a target at x = 40 in a view centred on 0 gives -40, as the content moves against the
  // target's distance.
  return align_center ? Vector2(view.center - target.center) : MathUtils::CalcMoveOffset(view, target);
}

Vector2 ScrollRect::GetMoveToPos(const Bounds& target, bool align_center) const {
  return content->AnchoredPosition() + GetMoveToOffset(target, align_center);
}

Vector2 ScrollRect::GetMoveToTarget() {
  if (_move_to.bounds) {
    const Bounds target = _move_to.bounds();
    // The handler ends the move when its target is gone.
    if (!_move_to.bounds.IsAlive()) return content->AnchoredPosition();
    const Vector2 position = GetMoveToPos(target, _move_to.align_center);
    Optional<Vector2>& last = _move_to.last_position;
    // Compared with the held position, not the previous estimate, so slow drift still counts in
    // the end: from 100, estimates of 101 and 103 change nothing, and 104 becomes the new target.
    if (!last || glm::distance(*last, position) > kRetargetDistance) last = position;
    return *last;
  }
  const Vector3 hidden = _content_bounds.size - _view_bounds.size;
  switch (_move_to.end) {
    case End::kFirst: return {};
    // Content 1000 high in a view 300 high ends at y = 700. The bounds are those of the current
    // frame, so the target shifts if the content grows during the move.
    case End::kLast: return {-hidden.x, hidden.y};
    default: return _move_to.position;
  }
}

Bounds ScrollRect::GetItemLayoutBounds(const Weak<RectTransform>& item) const {
  Bounds bounds = GetBounds(item);
  const auto damped = content->GetComponent<DampHorizontalOrVerticalLayoutGroup>();
  // Only the centre is shifted; the size stays as it is now.
  if (damped && damped->enabled()) bounds.center += Vector3(damped->GetLayoutPosError(item), 0);
  return bounds;
}

Vector3 ScrollRect::GetSnapRefPos(const Bounds& bounds) const {
  if (itemSnapType == ItemSnapType::RightOrTop) return bounds.max();
  // Zero and None also compare centres, which matters when the nearest item is selected without a
  // snap.
  return itemSnapType == ItemSnapType::LeftOrBottom ? bounds.min() : bounds.center;
}

void ScrollRect::GetNearestSnapItem(const Bounds& view, Weak<RectTransform>& item, Vector2& error) const {
  item = nullptr;
  error = {};
  float nearest = std::numeric_limits<float>::infinity();
  const auto consider = [&](const Weak<RectTransform>& candidate) {
    const Vector3 away = GetSnapRefPos(GetItemLayoutBounds(candidate)) - GetSnapRefPos(view);
    // On a tie the earlier child stays.
    if (glm::dot(away, away) >= nearest) return;
    nearest = glm::dot(away, away);
    item = candidate;
    error = away;
  };
  // Content without children is its own snap item. If it has children but none is active, the item
  // stays null and the error zero.
  if (content->ChildCount() == 0) consider(content);
  for (const Ref<SceneObject>& child : content->OwningObject().Children().span()) {
    if (child->IsActiveInHierarchy() && child->OwnRectTransform()) consider(child->rectTransform());
  }
}

Weak<RectTransform> ScrollRect::GetNearestSnapItem() const {
  Weak<RectTransform> item;
  Vector2 error;
  GetNearestSnapItem(OwnBounds(), item, error);
  return item;
}

Vector2 ScrollRect::GetStopSnapPos() const {
  if (itemSnapType == ItemSnapType::Zero) return {};
  Vector2 coast;
  Vector2 speed = inertia ? velocity : Vector2(0);
  // The rate applies to a whole second, so its power gives the share left after one step. At 0.135
  // a speed of 300 coasts about 154 units before it falls to 1.
  const float slowing = std::pow(decelerationRate, kPredictionStep);
  for (int i = 0; i < kMaxPredictionSteps && glm::dot(speed, speed) > 1; ++i) {
    coast += speed * kPredictionStep;
    speed *= slowing;
  }
  Weak<RectTransform> item;
  Vector2 error;
  // Content that coasts by +100 meets the same items as a view shifted by -100. With centres, an
  // item at -90 is then 10 away, and the result is 100 - 10 = 90 units on, which brings it to the
  // view's centre at 0.
  GetNearestSnapItem({_view_bounds.center - Vector3(coast, 0), _view_bounds.size}, item, error);
  return content->AnchoredPosition() + coast - error;
}

// Needs _toggle_group, which the late update checks before it calls this.
Weak<Toggle> ScrollRect::SelectNearestSnapItem() {
  const Weak<RectTransform> item = GetNearestSnapItem();
  Weak<Toggle> toggle = item ? item->GetComponent<Toggle>() : nullptr;
  if (!toggle || toggle->isOn()) return nullptr;
  _toggle_group->SetToggleValue(toggle, true, true);
  // Drops the change just caused, or FollowSelection would start a move to the toggle that the
  // scrolling itself selected.
  _toggle_changed = false;
  return toggle;
}

}  // namespace dravik
