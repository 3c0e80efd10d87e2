#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The grade rewards of the current star; no screen opens it.
class WorldBossRewardPanel : public MyPanel2 {
 public:
  WorldBossRewardPanel() : MyPanel2({.tree = "boss_reward_panel", .background = BackgroundMode::SolidColor}) {}

  static Ref<WorldBossRewardPanel> ShowPanel();
};

}  // namespace dravik
