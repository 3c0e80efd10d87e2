#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The old boss's monsters and the rewards of its star.
class GangBossInfoPanel : public MyPanel2 {
 public:
  GangBossInfoPanel()
      : MyPanel2({.tree = "gang_boss_info", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {}
  static Ref<GangBossInfoPanel> ShowPanel() { return ShowNew<GangBossInfoPanel>(); }
};

}  // namespace dravik
