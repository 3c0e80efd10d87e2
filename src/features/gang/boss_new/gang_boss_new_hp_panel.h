#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackGangBossNew {
struct M2C_GANG_BOSS_NEW_HP_UPDATE;
}

// TODO(gang): the window's own drawing and its taps.
/// The new boss's hit points over its battle.
class GangBossNewHpPanel : public MyPanel2 {
 public:
  GangBossNewHpPanel() : MyPanel2({.tree = "gang_boss_fight_hp", .mode = ShowMode::Effect}) {}
  static Ref<GangBossNewHpPanel> ShowPanel() { return ShowNew<GangBossNewHpPanel>(); }
  void UpdateHp(const Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_HP_UPDATE>& data) {}
};

}  // namespace dravik
