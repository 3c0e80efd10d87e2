#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The boss's details.
class WorldBossTipPanel : public MyPanel2 {
 public:
  WorldBossTipPanel() : MyPanel2({.tree = "boss_detail_tips", .background = BackgroundMode::SolidColor}) {}

  static Ref<WorldBossTipPanel> ShowPanel(int32_t monster_id);
};

}  // namespace dravik
