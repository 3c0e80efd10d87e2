#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(battle/hud): the floating numbers and words.
class FightTextPanel : public MyPanel2 {
 public:
  FightTextPanel();
};

}  // namespace dravik
