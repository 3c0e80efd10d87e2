#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(battle/dialogs): the advice after a defeat.
class FailTipsPanel : public MyPanel2 {
 public:
  FailTipsPanel();

  static void HideFailPanel();
};

}  // namespace dravik
