#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ActiveBossModel;
namespace PackWorldBossActive {
struct M2C_WORLD_BOSS_ACTIVE_HP_UPDATE;
}

/// The bar of the boss's health over its fight, the player's damage and the kill's banner, which opens the finish.
class ActiveBossHpPanel : public MyPanel2 {
 public:
  explicit ActiveBossHpPanel(int32_t active_id);

  /// Below 1, the first boss held.
  static Ref<ActiveBossHpPanel> ShowPanel(int32_t active_id) { return ShowNew<ActiveBossHpPanel>(active_id); }
  /// The player's damage, with the turn's pulse; the battle writes it.
  void SetRoleHarm(int32_t harm);
  void HandleHpChange(const Ref<PackWorldBossActive::M2C_WORLD_BOSS_ACTIVE_HP_UPDATE>& update);
  /// A kill's banner with its killer, and the finish a second later.
  void HandleFinish(int32_t active_id);

  int32_t active_id;
  int32_t difficulty = 1;

 private:
  void OnInit() override;
  /// The bar as the boss stands, no banner.
  void OnRefresh() override;
  Routine _AnimHide();
  /// The banner's tap: the finish at once, and none a second later.
  void OpenFinish();

  const Ref<ActiveBossModel> _model;
  /// The player's damage.
  Node<SceneObject> go_harmtext{this, "progress_bar/turn_info/player_info"};
  Node<SceneObject> _banner{this, "taofa_sucess"};
};

}  // namespace dravik
