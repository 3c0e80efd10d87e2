#pragma once

#include "ui/layout/layout_calculate.h"

namespace dravik {

/// Beside a row or column group whose children are lines of cells: the cells at the same place of each line all get
/// the size of the largest.
class TableLayoutGroup final : public LayoutCalculate {
 public:
  void CalculateChildrenLayout(int axis) override;
};

}  // namespace dravik
