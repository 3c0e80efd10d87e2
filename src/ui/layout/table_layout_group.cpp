/*
 * Lines up cells across lines in two passes: the first finds the largest size at each place, the
 * second gives it to the cells.
 */
#include "ui/layout/table_layout_group.h"

#include "ui/layout/linear_layout_group.h"

namespace dravik {

REGISTER_COMPONENT(TableLayoutGroup);

void TableLayoutGroup::CalculateChildrenLayout(int axis) {
  const auto group = As<HorizontalOrVerticalLayoutGroup>(OwnState().group);
  // Only the axis across the group is evened out: widths in a column of rows.
  if (!group || axis == group->MainAxis()) return;

  const UIState::StateList& lines = OwnState().GetChildrenLayout();
  Array<float> largest;
  for (const Weak<UIState> line : lines) {
    const UIState::StateList& cells = line->GetChildrenLayout();
    // Lines may differ in length. Lines of 10, 20 and of 15 give 15, 20.
    largest.resize(std::max(largest.size(), cells.size()), std::numeric_limits<float>::lowest());
    for (int i = 0; i < cells.size(); ++i) largest[i] = std::max(largest[i], cells[i]->GetBestSize(axis));
  }
  for (const Weak<UIState> line : lines) {
    const UIState::StateList& cells = line->GetChildrenLayout();
    for (int i = 0; i < cells.size(); ++i) cells[i]->SetBestSize(axis, largest[i]);
    // The line was measured with its old cell sizes, so it is measured again.
    line->CalculateSelfLayout(axis);
  }
}

}  // namespace dravik
