#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The reward of a class reached for the first time.
// TODO(arena): the window.
class ArenaFirstRewardPanel : public MyPanel2 {
 public:
  ArenaFirstRewardPanel();
  static Ref<ArenaFirstRewardPanel> ShowPanel();
};

}  // namespace dravik
