#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The new boss's whole damage ranking.
class GangBossNewToplistPanel : public MyPanel2 {
 public:
  GangBossNewToplistPanel()
      : MyPanel2({.tree = "gang_boss_toplist", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {}
  static Ref<GangBossNewToplistPanel> ShowPanel() { return ShowNew<GangBossNewToplistPanel>(); }
};

}  // namespace dravik
