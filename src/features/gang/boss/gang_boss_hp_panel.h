#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The old boss's hit points over its battle.
class GangBossHpPanel : public MyPanel2 {
 public:
  GangBossHpPanel() : MyPanel2({.tree = "gang_boss_fight_hp", .mode = ShowMode::Effect}) {}
  static Ref<GangBossHpPanel> ShowPanel() { return ShowNew<GangBossHpPanel>(); }
};

}  // namespace dravik
