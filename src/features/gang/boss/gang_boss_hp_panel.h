#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackGangBoss {
struct M2C_GANG_BOSS_HP_UPDATE;
}

/// The old boss's hit points over its battle, following each update while it shows.
class GangBossHpPanel : public MyPanel2 {
 public:
  GangBossHpPanel();
  static Ref<GangBossHpPanel> ShowPanel() { return ShowNew<GangBossHpPanel>(); }

  void UpdateHp(const Ref<PackGangBoss::M2C_GANG_BOSS_HP_UPDATE>& data);

 private:
  void OnRefresh() override;

  Node<SceneObject> bar{this, "progress_bar"};
};

}  // namespace dravik
