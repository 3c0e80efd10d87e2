#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The world boss's screen: the boss in its room, its health and stars, whether its window is open, the damage lines,
/// the killer of the last boss, the board and the player's grade and tickets, and the way to attack.
class WorldBossMainPanel : public MyPanel2 {
 public:
  WorldBossMainPanel() : MyPanel2({.tree = "boss_panel"}) {}

  /// Null while the window is not built: a tip says that it is coming.
  static Ref<MyPanel2> ShowPanel();
};

}  // namespace dravik
