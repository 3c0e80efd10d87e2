#pragma once

#include "ui/widgets/core/ui_state.h"

namespace dravik {

// TODO(ui/layout): the settings and the record.
/// Overrides the sizes that the layout pass found for its object: each operation returns the one to use.
class LayoutElement : public UIBehaviour {
 public:
  float GetFlexibleWidth(float flexible) const { return flexible; }
  float GetFlexibleHeight(float flexible) const { return flexible; }
  float GetBestWidth(float best) const { return best; }
  float GetBestHeight(float best) const { return best; }

 protected:
  void OnInitState() override { OwnState().element = this; }
};

}  // namespace dravik
