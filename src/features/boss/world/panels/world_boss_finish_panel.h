#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The end of a battle: the boss's state, the damage and grade, the rewards, and the ways to leave or attack again.
class WorldBossFinishPanel : public MyPanel2 {
 public:
  WorldBossFinishPanel()
      : MyPanel2({.tree = "boss_result", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {}

  static Ref<WorldBossFinishPanel> ShowPanel();
  /// "#614" (C) to "#609" (SS).
  static std::string GetEvaluate(int32_t evaluate);
};

}  // namespace dravik
