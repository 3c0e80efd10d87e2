#pragma once

#include "features/boss/boss_room.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class CommonDanmuLogic;
class GangBossNewModel;
class GangModel;
class HeroIdLevel;
class ZhenRongDetail;
namespace entity {
struct MonsterBase;
}
namespace PackGangBossNew {
struct GangBossBase;
struct gangBossToplistItem;
}  // namespace PackGangBossNew
namespace PackWorldBossActive {
struct WorldBossHarm;
}

/// The new guild boss's tab: the boss in its room or its drawing, its period, the damage ranking with each member's
/// heroes, the attempts, the drifting reports and the challenge. It draws the state that the new boss's model keeps.
class GangBossNewLogic : public UILogic {
 public:
  GangBossNewLogic();

  /// Redraws while shown and chosen, while the own guild and a state are known.
  void UpdateUI();
  /// The tab row chose this tab or another. A page that fades out stays active, so it stops drawing here: its room,
  /// its countdowns and its reports' requests go until the tab is chosen again.
  void ShowTab(bool shown);
  /// The line of one report for the drifting strip.
  std::string getHarmInfo(const PackWorldBossActive::WorldBossHarm& harm) const;

  /// The entry's `use_equip`: 0 at each refresh and challenge.
  int32_t use_equip = 0;

 private:
  void OnInit() override;
  void OnShow() override;
  /// After the showing's tip of a newcomer to the guild.
  void OnRefresh() override { UpdateUI(); }
  void OnHide() override;
  void ShowBossTips();
  void ShowRareItem();
  /// Only while the period is open and past the first boss.
  void Challenge();

  void UpdateCounter() {
    if (_tab_shown) UpdateBottom();
  }
  void UpdateBossInfo();
  void UpdateRoom(const Ref<entity::MonsterBase>& bossbase);
  void UpdateTime(const PackGangBossNew::GangBossBase& boss);
  void UpdateToplist();
  void UpdatePlayer(Weak<SceneObject> item, Ref<PackGangBossNew::gangBossToplistItem> data);
  void UpdateHeros(Weak<SceneObject> item, Ref<HeroIdLevel> data);
  void UpdateBottom();
  void UpdateHistory();
  void HandleTiaozhan();
  void ClearRoomImg() { _room.ClearRoomImg(); }

  Routine _UpdateTime(Weak<SceneObject> go_time, int32_t end_time, std::string lang_id);
  Routine _UpdateTimeEnd(Weak<SceneObject> go_time, int32_t end_time);
  Routine _UpdateHistory();

  Ref<GangModel> _model;
  Ref<GangBossNewModel> _bossmodel;
  /// The room, and the model group that stands in it.
  BossRoom _room{BossRoom::Models::kGroupsOfThree};
  Weak<CommonDanmuLogic> _danmu;
  bool _tab_shown = true;
};

}  // namespace dravik
