/*
 * Reports the first layout child's best size as its own, and writes that size to the child's rect
 * without moving it. An empty wrapper reports 0.
 */
#include "ui/layout/use_child_size.h"

namespace dravik {

REGISTER_COMPONENT(UseChildSize);

void UseChildSize::CalculateLayout(int axis, float& best, float& flexible) {
  best = Children().empty() ? 0 : Children().front()->GetBestSize(axis);
  flexible = 0;
}

void UseChildSize::SetChildrenLayout(int axis) {
  if (Children().empty()) return;
  const UIState& child = *Children().front();
  SetChildAlongAxis_SizeOnly(0, child.rectTransform(), axis, child.GetBestSize(axis));
}

}  // namespace dravik
