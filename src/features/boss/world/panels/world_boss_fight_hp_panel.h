#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class WorldBossModel;
namespace PackWorldBoss {
struct M2C_WORLD_BOSS_HP_UPDATE;
}

/// The bar of the boss's health over its battle, the player's damage and the kill's banner, which opens the finish.
class WorldBossFightHpPanel : public MyPanel2 {
 public:
  WorldBossFightHpPanel();

  static Ref<WorldBossFightHpPanel> ShowPanel() { return ShowNew<WorldBossFightHpPanel>(); }
  /// The player's damage, with the turn's pulse; the battle writes it.
  void SetRoleHarm(int32_t harm);
  void PlayTextAnim();
  void HandleHpChange(const Ref<PackWorldBoss::M2C_WORLD_BOSS_HP_UPDATE>& update);
  /// A kill's banner with its killer, and the finish a second later.
  void HandleFinish();

 private:
  void OnInit() override;
  /// The bar as the boss stands, no banner.
  void OnRefresh() override;
  Routine _AnimHide();
  /// The banner's tap: the finish at once.
  void OpenFinish();

  const Ref<WorldBossModel> _model;
  Node<SceneObject> go_harmtext{this, "progress_bar/turn_info/player_info"};
  Node<SceneObject> _banner{this, "taofa_sucess"};
};

/// The players who killed the boss before.
class WorldBossKillerPanel : public MyPanel2 {
 public:
  WorldBossKillerPanel();

  static Ref<WorldBossKillerPanel> ShowPanel() { return ShowNew<WorldBossKillerPanel>(); }

 private:
  void OnRefresh() override;

  const Ref<WorldBossModel> _model;
  Node<List> _killers{this, "toplist_info/scroll_rect_info/content"};
};

}  // namespace dravik
