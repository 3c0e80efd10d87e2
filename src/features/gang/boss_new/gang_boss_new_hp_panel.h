#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackGangBossNew {
struct M2C_GANG_BOSS_NEW_HP_UPDATE;
}

/// The new boss's hit points over its battle, following each update while it shows.
class GangBossNewHpPanel : public MyPanel2 {
 public:
  GangBossNewHpPanel();
  static Ref<GangBossNewHpPanel> ShowPanel() { return ShowNew<GangBossNewHpPanel>(); }

  /// The slider and the text; the colours stay.
  void UpdateHp(const Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_HP_UPDATE>& data);

 private:
  void OnRefresh() override;

  Node<SceneObject> bar{this, "progress_bar"};
};

}  // namespace dravik
