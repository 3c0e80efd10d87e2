#pragma once

#include <cstdint>

namespace dravik {

class FightBuffTipPanel {
 public:
  // TODO(battle/dialogs): describe the buffer.
  static void ShowPanel(int32_t id) {}
};

}  // namespace dravik
