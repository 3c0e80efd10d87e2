#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The players who killed the boss of a difficulty.
class ActiveBossKillerPanel : public MyPanel2 {
 public:
  ActiveBossKillerPanel() : MyPanel2({.tree = "boss_killer_panel", .background = BackgroundMode::SolidColor}) {}

  static Ref<ActiveBossKillerPanel> ShowPanel(int32_t active_id);
};

}  // namespace dravik
