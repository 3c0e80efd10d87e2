#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): the window.
/// The bar of the boss's health over its battle, the player's damage and the kill's banner.
class WorldBossFightHpPanel : public MyPanel2 {
 public:
  WorldBossFightHpPanel() : MyPanel2({.tree = "boss_fight_hp", .depth = PanelDepth::BossHud}) {}

  static Ref<WorldBossFightHpPanel> ShowPanel();
  // TODO(boss): the damage, with the turn's animation.
  void SetRoleHarm(int32_t harm) {}
  void PlayTextAnim() {}
};

}  // namespace dravik
