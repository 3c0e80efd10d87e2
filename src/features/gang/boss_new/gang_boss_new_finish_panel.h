#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class List;
namespace PackGangBossNew {
struct M2C_GANG_BOSS_NEW_FINISH;
}

/// A new boss battle's result: the period's state, the damage, the grade, the boss after it, the rewards, and a play
/// again with the attempts left. The back key leaves the battle.
class GangBossNewFinishPanel : public MyPanel2 {
 public:
  explicit GangBossNewFinishPanel(Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH> finish_data);
  static Ref<GangBossNewFinishPanel> ShowPanel(Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH> finish_data) {
    return ShowNew<GangBossNewFinishPanel>(std::move(finish_data));
  }

  const Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH> finish_data;
  int32_t use_equip = 0;

 private:
  void OnRefresh() override;
  /// Another battle, or the ticket's use or purchase once no attempt is left.
  void PlayAgain();
  bool OnPressBack() override;

  void UpdateCounter();

  Ref<GangModel> _model;
  Node<SceneObject> _info{this, "info/boss_info"};
  Node<List> _rewards{this, "info/item3/bg/item_group"};
};

}  // namespace dravik
