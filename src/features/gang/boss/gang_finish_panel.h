#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class List;
namespace PackGangBoss {
struct M2C_GANG_BOSS_FINISH;
}
namespace PackChEquip {
struct gift_equip;
}

/// An old boss battle's result: the scores, the boss after it, the rewards, and a challenge again. It draws once, from
/// the result it opened with; the back key leaves it open.
class GangFinishPanel : public MyPanel2 {
 public:
  explicit GangFinishPanel(Ref<PackGangBoss::M2C_GANG_BOSS_FINISH> finish_data);
  static Ref<GangFinishPanel> ShowPanel(Ref<PackGangBoss::M2C_GANG_BOSS_FINISH> finish_data) {
    return ShowNew<GangFinishPanel>(std::move(finish_data));
  }

  const Ref<PackGangBoss::M2C_GANG_BOSS_FINISH> finish_data;
  /// 1 while the next challenge is paid with the ticket.
  int32_t use_equip = 0;

 private:
  /// The result and the countdown to the next battle or to the boss's end.
  void OnRefresh() override;
  /// Another battle, paid with the ticket once no challenge is left.
  void PlayAgain();
  bool OnPressBack() override { return true; }

  void Enter();

  Ref<GangModel> _model;
  Node<SceneObject> _times{this, "times"};
  Node<SceneObject> _boss{this, "boss_info"};
  Node<List> _rewards{this, "item3/bg/item_group"};
};

}  // namespace dravik
