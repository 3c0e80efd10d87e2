#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(battle/dialogs): introduce the lent heroes.
class FightAssistPanel : public MyPanel2 {
 public:
  FightAssistPanel();

  static Ref<FightAssistPanel> ShowAssistPanel(Array<int32_t> hero_ids);
};

}  // namespace dravik
