#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The next old boss's star, which the officers set.
class GangBossEditPanel : public MyPanel2 {
 public:
  GangBossEditPanel()
      : MyPanel2({.tree = "gang_boss_level_edit", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {}
  static Ref<GangBossEditPanel> ShowPanel() { return ShowNew<GangBossEditPanel>(); }
};

}  // namespace dravik
