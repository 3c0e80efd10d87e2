#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The grades of the boss's star and colour, the player's own row and what grade S still needs.
class WorldBossToplistPanel : public MyPanel2 {
 public:
  WorldBossToplistPanel() : MyPanel2({.tree = "boss_toplist_panel", .background = BackgroundMode::SolidColor}) {}

  static Ref<WorldBossToplistPanel> ShowPanel();
  void HandleRecvTenScore(int32_t score);
};

}  // namespace dravik
