/*
 * Lays children out in equal cells, in lines along the start axis. The pass for axis 0 only sets
 * anchors and sizes; the one for axis 1 places the children on both axes. Placing also records the
 * line length, and a change of it raises a delayed event. Setters mark the layout dirty only when
 * the value really changes.
 */
#include "ui/layout/grid_layout_group.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"

namespace dravik {
namespace {

constexpr float kFitTolerance = 0.001F;
constexpr float kEventDelaySeconds = 0.1F;

}  // namespace

REGISTER_UI_COMPONENT(32, GridLayoutGroup);

void GridLayoutGroup::set_startCorner(Corner corner) {
  if (SetProperty(startCorner_, corner)) SetDirty();
}

void GridLayoutGroup::set_startAxis(Axis axis) {
  if (SetProperty(startAxis_, axis)) SetDirty();
}

void GridLayoutGroup::set_cellSize(Vector2 size) {
  if (SetProperty(cellSize_, size)) SetDirty();
}

void GridLayoutGroup::set_spacing(Vector2 spacing) {
  if (SetProperty(spacing_, spacing)) SetDirty();
}

void GridLayoutGroup::set_constraint(Constraint constraint) {
  if (SetProperty(constraint_, constraint)) SetDirty();
}

void GridLayoutGroup::set_constraintCount(int count) {
  if (SetProperty(constraintCount_, count)) SetDirty();
}

int GridLayoutGroup::CellsThatFit(int axis) const {
  // A line has one gap fewer than cells, so one spacing is added before dividing. With 320 inside
  // the padding, cells of 100 and gaps of 10, 330 / 110 gives 3; the tolerance keeps rounding from
  // making that 2.
  const float room = OwnRect().Size()[axis] - PaddingAlong(axis) + spacing_[axis] + kFitTolerance;
  return std::max(1, FloorToInt(room / (cellSize_[axis] + spacing_[axis])));
}

// The last line may be partly filled: 7 children in lines of 3 need 3 lines. A length below 1
// counts as 1, which avoids a division by zero.
int GridLayoutGroup::LinesOf(int length) const { return CeilToInt(Children().size() / std::max<double>(1, length)); }

int GridLayoutGroup::CellCount(int axis) const {
  if (constraint_ == Constraint::Flexible) return CellsThatFit(axis);
  const int fixed_axis = constraint_ == Constraint::FixedColumnCount ? 0 : 1;
  return axis == fixed_axis ? std::max(1, constraintCount_) : LinesOf(constraintCount_);
}

float GridLayoutGroup::SpanOf(int cells, int axis) const {
  return (cellSize_[axis] + spacing_[axis]) * cells - spacing_[axis];
}

void GridLayoutGroup::CalculateLayout(int axis, float& best, float& flexible) {
  int cells = CellCount(axis);
  if (constraint_ == Constraint::Flexible)
    cells = axis == 0 ? CeilToInt(std::sqrt(Children().size())) : LinesOf(CellsThatFit(0));
  best = PaddingAlong(axis) + SpanOf(cells, axis);
  flexible = -1;
}

void GridLayoutGroup::SetChildrenLayout(int axis) {
  if (axis == 1) return PlaceCells();
  // The sizes already now, since the children's heights may depend on their widths.
  for (const Weak<UIState> child : Children()) {
    const Weak<RectTransform> rect = child->rectTransform();
    if (!rect) continue;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetSizeDelta(cellSize_);
  }
}

void GridLayoutGroup::PlaceCells() {
  const int along = startAxis_ == Axis::Horizontal ? 0 : 1;
  const int count = Children().size();
  const int wrap_count = CellCount(along);
  const int per_line = std::max(1, wrap_count);
  for (const int axis : {0, 1}) {
    const int cells = CellCount(axis);
    // Aligns the block of cells in use, not all that would fit: 3 children in a line with room for
    // 5 are aligned as 3 cells.
    const float start = GetStartOffset(axis, SpanOf(Clamp(cells, 1, axis == along ? count : LinesOf(per_line)), axis));
    // The corner's first bit stands for right, and its second for lower.
    const bool is_mirrored = (ToInt(startCorner_) >> axis & 1) != 0;
    for (int i = 0; i < count; ++i) {
      // With 3 cells to a line, child 4 gets 4 % 3 = 1 along the line and 4 / 3 = 1 across, the
      // second cell of the second line.
      const int cell = axis == along ? i % per_line : i / per_line;
      const float offset = (cellSize_[axis] + spacing_[axis]) * (is_mirrored ? cells - 1 - cell : cell);
      SetChildAlongAxis(i, Children()[i]->rectTransform(), axis, start + offset, cellSize_[axis]);
    }
  }
  if (SetProperty(_wrap_count, wrap_count))
    CallLater(kEventDelaySeconds, {this, &GridLayoutGroup::FireCellCountChangeEvent});
}

void GridLayoutGroup::FireCellCountChangeEvent() {
  const Ref<UIEventData>& data = GetUIEventData();
  // Read when the call fires, so it carries the latest length even if that changed during the
  // delay.
  data->value1 = _wrap_count;
  FireBroadcastEvent(UIEvent::GridLayout, data);
}

void GridLayoutGroup::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  LayoutGroup::Save(saver, writer);
  WriteFields(writer, startCorner_, startAxis_, cellSize_, spacing_, constraint_, constraintCount_);
}

void GridLayoutGroup::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  LayoutGroup::Load(loader, reader);
  ReadFields(reader, startCorner_, startAxis_, cellSize_, spacing_, constraint_, constraintCount_);
  // No real count is negative, so the next placement reports its length even if it equals the one
  // before loading.
  _wrap_count = -1;
}

}  // namespace dravik
