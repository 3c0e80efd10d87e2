#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The grade earned in the last window, its table and its reward, with the claim.
class WorldBossDailyReward : public MyPanel2 {
 public:
  WorldBossDailyReward() : MyPanel2({.tree = "boss_result2"}) {}

  static Ref<WorldBossDailyReward> ShowPanel();
};

}  // namespace dravik
