#pragma once

#include "core/module/module.h"

namespace dravik {

class StatControl : public Control {
 public:
  // TODO(main_ui): show the frame rate and the network delay.
  void ShowStatPanel(bool show) {}
};

}  // namespace dravik
