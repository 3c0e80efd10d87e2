#pragma once

#include "ui/layout/layout_group.h"

namespace dravik {

/// A wrapper that takes the size of its first layout child.
class UseChildSize final : public LayoutGroup {
 public:
  void CalculateLayout(int axis, float& best, float& flexible) override;
  void SetChildrenLayout(int axis) override;
};

}  // namespace dravik
