#pragma once

#include "ui/widgets/core/ui_state.h"

namespace dravik {

// TODO(ui/layout): the padding, the alignment and the record.
/// Sizes and places the layout children of its object.
class LayoutGroup : public UIBehaviour {
 public:
  /// Reports the object's own sizes, once its children's are known. They arrive as -1 and 0.
  virtual void CalculateLayout(int axis, float& best, float& flexible) = 0;
  virtual void SetChildrenLayout(int axis) = 0;
  /// The padding of both sides together.
  float PaddingAlong(int axis) const { return 0; }

 protected:
  void OnInitState() override { OwnState().group = this; }
};

}  // namespace dravik
