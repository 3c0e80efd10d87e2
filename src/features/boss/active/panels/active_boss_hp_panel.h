#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The bar of the boss's health over its fight, the player's damage and the kill's banner.
class ActiveBossHpPanel : public MyPanel2 {
 public:
  ActiveBossHpPanel() : MyPanel2({.tree = "boss_fight_hp", .depth = PanelDepth::BossHud}) {}

  /// Below 1, the first boss held.
  static Ref<ActiveBossHpPanel> ShowPanel(int32_t active_id);
  // TODO(boss): the damage, with the turn's animation.
  void SetRoleHarm(int32_t harm) {}
};

}  // namespace dravik
