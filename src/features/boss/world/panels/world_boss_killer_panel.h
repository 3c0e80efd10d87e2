#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The players who killed the bosses.
class WorldBossKillerPanel : public MyPanel2 {
 public:
  WorldBossKillerPanel() : MyPanel2({.tree = "boss_killer_panel", .background = BackgroundMode::SolidColor}) {}

  static Ref<WorldBossKillerPanel> ShowPanel();
};

}  // namespace dravik
