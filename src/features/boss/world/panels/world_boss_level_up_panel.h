#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The boss's new star, from the daily reward.
class WorldBossLevelUpPanel : public MyPanel2 {
 public:
  WorldBossLevelUpPanel() : MyPanel2({.tree = "boss_level_upgrade"}) {}

  static Ref<WorldBossLevelUpPanel> ShowPanel(int32_t star);
};

}  // namespace dravik
