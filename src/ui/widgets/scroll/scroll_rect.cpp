/*
 * Measures a view and its content in the view's own space, and from the two bounds derives scroll
 * positions, limits, scrollbar sizes and the shifts that move the content. The stored bounds are a
 * snapshot: methods that move the content through a position refresh them afterwards, while the
 * const queries read them as they are, so a caller must have measured first. Enabling connects the
 * scrollbars and the content's toggle group, and disabling takes the same listeners off again.
 * Axis 0 is horizontal and 1 vertical throughout.
 */
#include "ui/widgets/scroll/scroll_rect.h"

#include "ui/framework/rect_ext.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/controls/scrollbar.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {
namespace {

/// Less hidden content than this counts as being at the edge.
constexpr float kEdgeTolerance = 10;
// Compared with a shift in the content's local units, not with a normalized value.
constexpr float kLeastNormalizedMove = 0.01F;
/// The content moves by whole units, so at its end a content of a fractional length sticks out by less than a unit.
constexpr float kRoundingSlack = 1;

}  // namespace

REGISTER_UI_COMPONENT(26, ScrollRect);

void ScrollRect::OnEnable() {
  UIBehaviour::OnEnable();
  for (const int axis : {0, 1}) SetScrollbar(axis, _scrollbars[axis]);
  // Looked up only here, so a content assigned later has its group heard from the next enabling
  // on. The group is remembered because disabling must remove the listener from this same one.
  _toggle_group = content ? content->GetComponent<ToggleGroup>() : nullptr;
  if (_toggle_group) _toggle_group->onChanged.Add(this, &ScrollRect::OnToggleChanged);
}

void ScrollRect::OnDisable() {
  for (const int axis : {0, 1}) {
    if (_scrollbars[axis]) _scrollbars[axis]->onValueChanged.Remove(ScrollbarListener(axis));
  }
  if (_toggle_group) _toggle_group->onChanged.Remove(this, &ScrollRect::OnToggleChanged);
  StopMoveTo();
  // The end of a drag is not sent to a disabled view.
  _dragging = false;
  UIBehaviour::OnDisable();
}

void ScrollRect::EnsureLayoutHasRebuilt() {
  RebuildSelfLayout(false);
  UIState* content_state = content ? StateOf(&content->OwningObject()) : nullptr;
  // A content that is a layout root of its own gets a separate rebuild, after the view's.
  if (content_state && content_state->IsLayoutRoot()) content_state->RebuildSelfLayout(false);
}

void ScrollRect::Measure() {
  EnsureLayoutHasRebuilt();
  UpdateBounds();
}

Bounds ScrollRect::OwnBounds() const {
  const Rect& rect = OwnRect().LocalRect();
  return {Vector3(rect.center(), 0), Vector3(rect.size(), 0)};
}

Bounds ScrollRect::GetBounds(const Weak<RectTransform>& rect) const {
  return rect ? rect_ext::CalculateRelativeRectTransformBounds(OwnRect(), *rect) : Bounds();
}

void ScrollRect::GetBounds(Bounds& view, Bounds& content_bounds, bool real) {
  if (!real) UpdateBounds();
  view = OwnBounds();
  // The real bounds are those of the content as it is, without the enlargement to the view's size
  // that the stored ones carry.
  content_bounds = real ? GetBounds(content) : _content_bounds;
}

void ScrollRect::UpdateBounds() {
  _view_bounds = OwnBounds();
  _content_bounds = GetBounds(content);
  if (!content) return;
  for (const int axis : {0, 1}) {
    const float lack = _view_bounds.size[axis] - _content_bounds.size[axis];
    if (lack <= 0) continue;
    _content_bounds.size[axis] = _view_bounds.size[axis];
    // A content smaller than the view counts as filling it, and grows away from its pivot. With a
    // view of 100, a content from 40 to 100 and pivot 1, the lack is 40 and the centre goes from
    // 70 to 50: the range becomes 0 to 100 and the pivot's edge stays.
    _content_bounds.center[axis] -= lack * (content->Pivot()[axis] - 0.5F);
  }
}

Rect ScrollRect::GetViewRectInContent() {
  UpdateBounds();
  // The origin is the content's top left corner with y upwards, so y is negative inside the
  // content. A view from 100 to 200 over a content from 0 to 300 gives y = -200.
  const Vector2 corner = Vector2(_view_bounds.min()) - Vector2(_content_bounds.min().x, _content_bounds.max().y);
  return {corner.x, corner.y, _view_bounds.size.x, _view_bounds.size.y};
}

bool ScrollRect::IsTargetVisible(const Weak<SceneObject>& target, float error_rate) {
  // The target must exist; its rectangle is right only after pending layout is done.
  EnsureLayoutHasRebuilt();
  return rect_ext::Contains(OwnRect(), *target->rectTransform(), error_rate, kRoundingSlack);
}

bool ScrollRect::IsCanMove(MoveDirection direction) const {
  const Vector3 before = _view_bounds.min() - _content_bounds.min();
  const Vector3 beyond = _content_bounds.max() - _view_bounds.max();
  switch (direction) {
    case MoveDirection::Left: return before.x > kEdgeTolerance;
    case MoveDirection::Up: return beyond.y > kEdgeTolerance;
    case MoveDirection::Right: return beyond.x > kEdgeTolerance;
    case MoveDirection::Down: return before.y > kEdgeTolerance;
    default: return false;
  }
}

// Gives the shift that would bring the content, once moved by `delta`, back over the view. With a
// view from 0 to 100 and a content from 20 to 220, x is -20. When both sides show a gap, the left
// and the top edge win.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  if (movementType == MovementType::Unrestricted || itemSnapType == ItemSnapType::Zero) return {};
  const Vector2 min = Vector2(_content_bounds.min()) - Vector2(_ext_range.left, _ext_range.bottom) + delta;
  const Vector2 max = Vector2(_content_bounds.max()) + Vector2(_ext_range.right, _ext_range.top) + delta;
  const Vector2 to_min = Vector2(_view_bounds.min()) - min;
  const Vector2 to_max = Vector2(_view_bounds.max()) - max;
  Vector2 offset;
  if (horizontal) offset.x = to_min.x < 0 ? to_min.x : std::max(to_max.x, 0.0F);
  if (vertical) offset.y = to_max.y > 0 ? to_max.y : std::min(to_min.y, 0.0F);
  return offset;
}

float ScrollRect::RubberDelta(float over_stretching, float view_size) {
  constexpr float kStiffness = 0.55F;
  if (view_size <= 0) return 0;
  // The result nears the view's size but never exceeds it, and keeps the sign of the pull. In a
  // view of 100, a pull of 100 gives about 35 and one of 1000 about 85.
  return std::copysign((1 - 1 / (std::abs(over_stretching) * kStiffness / view_size + 1)) * view_size, over_stretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 current = content->AnchoredPosition();
  // An axis that does not scroll keeps its place, whatever the caller asks for.
  position = {horizontal ? position.x : current.x, vertical ? position.y : current.y};
  if (position == current) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::CorrectScrollPos(Vector2 offset) {
  content->SetAnchoredPosition(content->AnchoredPosition() + offset);
  // Moves along with the content, so the distance between the two is the same as before the
  // correction.
  _content_start += offset;
  // The content's own shift is no move: one that follows in the same frame, such as a scroll to the end of a list
  // that lost its first row, is still reported, and a drag's speed leaves the shift out.
  if (_previous) _previous->position += offset;
}

void ScrollRect::SetContentDirty() {
  _has_snap = false;
  _toggle_changed = true;
}

float ScrollRect::NormalizedPosition(int axis) {
  UpdateBounds();
  const float hidden = _content_bounds.size[axis] - _view_bounds.size[axis];
  const float before = _view_bounds.min()[axis] - _content_bounds.min()[axis];
  // 0 is the left or bottom end and 1 the right or top. With 200 hidden and 100 of it before the
  // view, the position is 0.5. With nothing hidden there is nothing to divide by, and only the two
  // ends remain.
  if (hidden > 0) return before / hidden;
  return before > 0 ? 1 : 0;
}

void ScrollRect::set_normalizedPosition(Vector2 position) {
  for (const int axis : {0, 1}) SetNormalizedPosition(position[axis], axis);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (axis != 0 && axis != 1) ThrowBadIndex(axis, 2);
  Measure();
  // Ends a running move even when the content already is where it should be and the method returns
  // early.
  StopMoveTo();
  _has_snap = false;
  const float hidden = _content_bounds.size[axis] - _view_bounds.size[axis];
  // The content's lower edge has to lie `value * hidden` before the view's. With the view at 0,
  // the content at -50, 200 hidden and a value of 0.5, the shift is 0 - 100 + 50 = -50.
  const float shift = _view_bounds.min()[axis] - value * hidden - _content_bounds.min()[axis];
  if (std::abs(shift) <= kLeastNormalizedMove) return;
  Vector3 position = content->LocalPosition();
  position[axis] += shift;
  content->SetLocalPosition(position);
  velocity[axis] = 0;
  UpdateBounds();
}

Action<float> ScrollRect::ScrollbarListener(int axis) {
  // Each call names the same object and method for an axis, so that a removal can match the
  // earlier addition.
  return {this, axis == 0 ? &ScrollRect::SetHorizontalNormalizedPosition : &ScrollRect::SetVerticalNormalizedPosition};
}

void ScrollRect::SetScrollbar(int axis, Weak<Scrollbar> bar) {
  // The old bar is released first, so setting the same bar again, as enabling does, leaves one
  // listener and not two.
  if (_scrollbars[axis]) _scrollbars[axis]->onValueChanged.Remove(ScrollbarListener(axis));
  if (bar) bar->onValueChanged.Add(ScrollbarListener(axis));
  _scrollbars[axis] = std::move(bar);
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  for (const int axis : {0, 1}) {
    const Weak<Scrollbar>& bar = _scrollbars[axis];
    if (!bar) continue;
    const float length = _content_bounds.size[axis];
    // Pulling past the edge shrinks the handle: a view of 100 on a content of 400 gives 0.25, and
    // 0.2 with an offset of 20.
    bar->set_size(length > 0 ? Clamp01((_view_bounds.size[axis] - std::abs(offset[axis])) / length) : 1);
    // Silently: the bar's answer would end the move that it is showing.
    bar->Set(NormalizedPosition(axis), false);
  }
}

void ScrollRect::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  saver.WriteComponent(content);
  WriteFields(writer, horizontal, vertical, movementType, elasticity, inertia, decelerationRate, scrollSensitivity,
              itemSnapType, moveToSelection);
}

void ScrollRect::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  // Reads in the order of `Save`: the content's reference first, then the fields. A change to one
  // list of fields needs the same change in the other.
  content = loader.ReadComponentAs<RectTransform>();
  ReadFields(reader, horizontal, vertical, movementType, elasticity, inertia, decelerationRate, scrollSensitivity,
             itemSnapType, moveToSelection);
}

void ScrollRect::Clear() {
  _has_snap = _toggle_changed = _dragging = _is_moving = _check_reach_edge = _moved_by_player = false;
  StopMoveTo();
  _toggle_group = nullptr;
  _previous.reset();
  onValueChanged.Clear();
}

}  // namespace dravik
