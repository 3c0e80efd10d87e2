#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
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
  void OnShow() override;
  /// Another battle, paid with the ticket once no challenge is left.
  void PlayAgain();
  bool OnPressBack() override { return true; }

  void UpdateUI();
  void Enter();

  Ref<GangModel> _model;
};

}  // namespace dravik
