#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// An activity's boss by difficulty: the boss, its damage lines, the board, the stars and tickets, and the fight.
class ActiveBossMainPanel : public MyPanel2 {
 public:
  ActiveBossMainPanel() : MyPanel2({.tree = "period_act_1_boss"}) {}

  /// 0 takes the difficulty of the last fight.
  static Ref<MyPanel2> ShowPanel(int32_t active_id, int32_t difficult);
};

}  // namespace dravik
