#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace fight {
class Fighter;
}

// TODO(battle/dialogs): describe the fighter.
class FighterTipsPanel : public MyPanel2 {
 public:
  FighterTipsPanel();

  Ref<fight::Fighter> FighterData;
};

}  // namespace dravik
