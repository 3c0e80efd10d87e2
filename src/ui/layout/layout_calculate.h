#pragma once

#include "ui/widgets/core/ui_state.h"

namespace dravik {

/// May change the sizes that the layout pass has stored: those of the children, then the object's own.
class LayoutCalculate : public UIBehaviour {
 public:
  virtual void CalculateChildrenLayout(int axis) {}
  virtual void CalculateSelfLayout(int axis) {}

 protected:
  void OnInitState() override { OwnState().calculate = this; }
};

}  // namespace dravik
