#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The advice against the new boss: its colour's counter and the hero tags that help.
class GangBossNewTipPanel : public MyPanel2 {
 public:
  GangBossNewTipPanel()
      : MyPanel2({.tree = "gang_boss_detail_tips", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {
  }
  static Ref<GangBossNewTipPanel> ShowPanel() { return ShowNew<GangBossNewTipPanel>(); }
};

}  // namespace dravik
