#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The new boss's reward boxes by star, with the player's grade marked.
class GangBossNewBoxRewardPanel : public MyPanel2 {
 public:
  GangBossNewBoxRewardPanel()
      : MyPanel2({.tree = "gang_boss_info", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {}
  static Ref<GangBossNewBoxRewardPanel> ShowPanel() { return ShowNew<GangBossNewBoxRewardPanel>(); }
};

}  // namespace dravik
