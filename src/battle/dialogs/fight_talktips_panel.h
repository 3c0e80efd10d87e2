#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(battle/dialogs): the offer of a second try.
class FightTalktipsPanel : public MyPanel2 {
 public:
  FightTalktipsPanel();

  static Ref<FightTalktipsPanel> ShowRefightEnter();
};

}  // namespace dravik
