#pragma once

#include "base/base.h"

namespace dravik {

// TODO(campaign): the sweep window.
class TollgateAutoFightPanel {
 public:
  static void ShowPanel(int32_t tollgate_id) {}
};

}  // namespace dravik
