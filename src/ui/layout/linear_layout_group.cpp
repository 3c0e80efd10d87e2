/*
 * Measures a row or column from its children, then places them one axis at a time.
 * `CalculateLayout` has to run first for the main axis, since it stores the padded total that
 * `PlaceAlong` compares with the object's size. `SetChildrenLayout` then places the children
 * across the line, along it with growth, or evenly spread. Axis 0 has to come before axis 1: the
 * name order is requested before the first, and the selected child moves to the end after the
 * second.
 */
#include "ui/layout/linear_layout_group.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"

namespace dravik {

REGISTER_UI_COMPONENT(30, HorizontalLayoutGroup);
REGISTER_UI_COMPONENT(31, VerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::set_spacing(float spacing) {
  if (SetProperty(spacing_, spacing)) SetDirty();
}

void HorizontalOrVerticalLayoutGroup::set_childExpandMode(ChildExpandMode mode) {
  if (SetProperty(childExpandMode_, mode)) SetDirty();
}

void HorizontalOrVerticalLayoutGroup::set_move_selected_to_last(bool move) {
  // An unchanged value stops here, so the listener is not added twice.
  if (!SetProperty(_move_selected_to_last, move)) return;
  const Action<> listener(this, &HorizontalOrVerticalLayoutGroup::MoveSelectedToLast);
  // The old toggle group is left before `_group` is replaced, or it would go on calling this
  // object.
  if (_group) _group->onChanged.Remove(listener);
  _group = move ? GetComponent<ToggleGroup>() : nullptr;
  if (_group) _group->onChanged.Add(listener);
  // Already now: the next layout lists the children before it prepares.
  if (move && has_init()) OwnState().SortByName = true;
}

// Runs after placing, so the selected child keeps the position that its name gave it and only the
// sibling order changes.
void HorizontalOrVerticalLayoutGroup::MoveSelectedToLast() {
  if (const Weak<Toggle> selected = _group ? _group->GetSelectedItem() : nullptr)
    selected->transform()->SetAsLastSibling();
}

void HorizontalOrVerticalLayoutGroup::PrepLayout() {
  // Covers a switch that was set before the state was initialised, when the setter could not pass
  // the request on.
  if (_move_selected_to_last) OwnState().SortByName = true;
}

// Relies on the order of the enum: from `AvgSpace` on, no child grows. With `Native`, a child
// counts as at least 1 on the main axis, so 0 becomes 1 and 3 stays 3.
float HorizontalOrVerticalLayoutGroup::FlexibleSizeOf(const UIState& child, int axis) const {
  if (childExpandMode_ >= ChildExpandMode::AvgSpace) return 0;
  const bool always_grows = childExpandMode_ == ChildExpandMode::Native && axis == MainAxis();
  return always_grows ? std::max(child.GetFlexibleSize(axis), 1.0F) : child.GetFlexibleSize(axis);
}

// Children of 30 and 50 with a spacing of 5 and 10 of padding on both sides need 30 + 50 + 5 + 20
// = 105 along the main axis, and 50 + 20 = 70 across it.
void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis, float& best, float& flexible) {
  OnPrepCalculateLayout(axis);
  const bool is_main = axis == MainAxis();
  // Three children have two gaps. The lower bound keeps an empty group from counting -1 gaps.
  best = is_main ? spacing_ * std::max(0, Children().size() - 1) : 0;
  flexible = 0;
  for (const Weak<UIState>& child : Children().span()) {
    const float child_best = child->GetBestSize(axis);
    const float child_flexible = FlexibleSizeOf(*child, axis);
    best = is_main ? best + child_best : std::max(best, child_best);
    flexible = is_main ? flexible + child_flexible : std::max(flexible, child_flexible);
  }
  _total_best_size[axis] = best += PaddingAlong(axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenLayout(int axis) {
  if (axis == 0) PrepLayout();
  if (axis != MainAxis()) PlaceAcross(axis);
  else if (childExpandMode_ >= ChildExpandMode::AvgSpace) ExpandChildren(axis);
  else PlaceAlong(axis);
  if (axis == 1) PostLayout();
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis) {
  const float inner = OwnRect().Size()[axis] - PaddingAlong(axis);
  for (int i = 0; i < Children().size(); ++i) {
    const UIState& child = *Children()[i];
    const KeepSide side = child.keepSide();
    // A child that can grow fills the whole inner size across the line, however small its flexible
    // value is.
    const float size = side == KeepSide::FullSize || FlexibleSizeOf(child, axis) > 0 ? inner : child.GetBestSize(axis);
    // `FreePos` leaves the child's position on this axis untouched.
    if (side == KeepSide::FreePos) SetChildAlongAxis_SizeOnly(i, child.rectTransform(), axis, size);
    else SetChildAlongAxis(i, child.rectTransform(), axis, GetStartOffset(axis, size, side), size);
  }
}

// Spare room is shared by flexible size. With a size of 200, a best total of 100 and a flexible
// total of 4, `growth` is 25, so a child with a flexible size of 3 gets 75 more.
void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis) {
  const float spare = OwnRect().Size()[axis] - _total_best_size[axis];
  const float flexible = OwnState().GetFlexibleSize(axis);
  // Without spare room the children keep their best sizes and may run past the far edge.
  const float growth = spare > 0 && flexible > 0 ? spare / flexible : 0;
  const bool is_aligned = spare > 0 && flexible == 0;
  // Alignment matters only when no child takes the spare room. The padding is taken off the total
  // here because `GetStartOffset` adds it again.
  float position = is_aligned ? GetStartOffset(axis, _total_best_size[axis] - PaddingAlong(axis)) : padding_[axis];
  for (int i = 0; i < Children().size(); ++i) {
    const UIState& child = *Children()[i];
    const float size = child.GetBestSize(axis) + growth * FlexibleSizeOf(child, axis);
    SetChildAlongAxis(i, child.rectTransform(), axis, position, size);
    position += size + spacing_;
  }
}

// Take an inner size of 100 and three children of 20. `AvgSpace` leaves 40 for two gaps, so they
// begin at 0, 40 and 80; `AvgSpaceEdge` has four gaps of 10, so 10, 40 and 70. `AvgCenterEdge`
// puts the centres at 25, 50 and 75. `spacing_` is not used for these positions.
void HorizontalOrVerticalLayoutGroup::ExpandChildren(int axis) {
  using enum ChildExpandMode;
  const int count = Children().size();
  // A single child is centred, which is what even gaps towards the ends give.
  const ChildExpandMode mode = count == 1 ? AvgSpaceEdge : childExpandMode_;
  const bool by_centers = mode == AvgCenter || mode == AvgCenterEdge;
  const bool with_ends = mode == AvgSpaceEdge || mode == AvgCenterEdge;

  float room = OwnRect().Size()[axis] - PaddingAlong(axis);
  for (const Weak<UIState>& child : Children().span()) room -= by_centers ? 0 : child->GetBestSize(axis);
  // `count - 1` is not 0 here, since a single child has been given a mode with ends.
  const float step = room / (with_ends ? count + 1 : count - 1);
  float position = padding_[axis] + (with_ends ? step : 0);
  for (int i = 0; i < count; ++i) {
    const UIState& child = *Children()[i];
    const float size = child.GetBestSize(axis);
    SetChildAlongAxis(i, child.rectTransform(), axis, by_centers ? position - size / 2 : position, size);
    position += by_centers ? step : size + step;
  }
}

void HorizontalOrVerticalLayoutGroup::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  LayoutGroup::Save(saver, writer);
  WriteFields(writer, spacing_, childExpandMode_);
}

void HorizontalOrVerticalLayoutGroup::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  LayoutGroup::Load(loader, reader);
  ReadFields(reader, spacing_, childExpandMode_);
  // The switch is not in the record, so one left on from earlier use is turned off and its
  // listener removed.
  set_move_selected_to_last(false);
}

}  // namespace dravik
