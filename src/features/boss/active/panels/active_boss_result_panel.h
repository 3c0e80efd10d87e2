#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackReward {
struct Reward;
}

// TODO(boss): the window.
/// The end reward of an activity's boss, claimed from the mailbox.
class ActiveBossResultPanel : public MyPanel2 {
 public:
  ActiveBossResultPanel() : MyPanel2({.tree = "period_act_1_boss_result2", .background = BackgroundMode::SolidColor}) {}

  static Ref<ActiveBossResultPanel> ShowPanel(const Ref<PackReward::Reward>& data);
};

}  // namespace dravik
