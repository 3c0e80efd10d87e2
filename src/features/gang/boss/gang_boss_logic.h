#pragma once

#include "features/boss/boss_room.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class GangModel;
class ZhenRongDetail;
namespace PackGangBoss {
struct gangBossToplistItem;
}

/// The old guild boss's tab: the boss and its monsters, the ranking, the stars and the challenge. It draws the state
/// that the old boss's model keeps, redrawn at each state and star that comes while it shows.
class GangBossLogic : public UILogic {
 public:
  GangBossLogic();

  /// 1 while the challenge being prepared is paid with the ticket; it goes with the entry.
  int32_t use_equip = 0;

 private:
  void OnInit() override;
  void OnShow() override { ClearRoomImg(); }
  void OnHide() override { ClearRoomImg(); }
  /// Once the own guild is known.
  void OnRefresh() override;

  void UpdateGangBoss();
  void UpdateTopList(Weak<SceneObject> item, Ref<PackGangBoss::gangBossToplistItem> data);
  void UpdateMonsters();
  /// Writes the countdown once and runs it on.
  void StartCountdown(const Weak<SceneObject>& go_monster, int32_t end_time, bool is_next);
  void HandleTiaozhan();
  void OpenZhenrong();
  void ClearRoomImg() { _room.ClearRoomImg(); }

  Routine _UpdateRemainTime(Weak<SceneObject> go_monster, int32_t end_time, bool is_next);

  Ref<GangModel> _model;
  BossRoom _room;
};

}  // namespace dravik
