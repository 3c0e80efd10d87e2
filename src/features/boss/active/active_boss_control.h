#pragma once

#include "core/scene/scene_behavior.h"
#include "data/defs/character_defs.h"
#include "features/boss/active/active_boss_model.h"

namespace dravik {

class ActiveBossHpPanel;
class MyPanel2;
class SceneObject;
namespace entity {
struct EquipItem;
struct PointRank;
}  // namespace entity
namespace PackPointRank {
struct pointRatioRankData;
}

/// What the line-up editor is handed for the modes 15 to 17: its ticket line "#{icon}{left}/{stored}".
class ActiveBossZhenrongParam : public Object {
 public:
  ActiveBossZhenrongParam(int32_t active_id, int32_t icon_id) : Active_id(active_id), icon_id(icon_id) {}
  const int32_t Active_id;
  const int32_t icon_id;  ///< Of the activity's boss function.
};

/// The point tiers of an activity and difficulty as `UpdateActiveRank` lists them.
struct ActiveBossTiers {
  Array<Weak<SceneObject>> golist;  ///< Each tier's "item_group", where the caller draws its rewards.
  Array<Array<Ref<entity::EquipItem>>> equips;
  Ref<entity::PointRank> sel_data;  ///< The player's tier, or null.
  Weak<SceneObject> sel_item;       ///< Its row.
};

/// The activity boss: the behaviour of its fight scene (sort 9), the finish and killers windows as their replies land,
/// its info kept fresh for every running activity, its red dot, and the helpers its windows share.
class ActiveBossControl : public SceneBehavior {
 public:
  /// The tickets are counter 3's sub-counter of the activity's id.

  void OnAppInit() override;
  void OnRestart() override { addrankrecord.clear(); }
  void EnterScene() override;
  void LeaveScene() override;
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }
  /// Ends the fight as a loss.
  void ShowLeave() override;

  /// Of the held point ranking, or null.
  Ref<PackPointRank::pointRatioRankData> GetRankInfo(int32_t active_id, int32_t difficult) const;
  /// "1st" to "10th", then the "period_act_boss_rank" share with a per-cent sign.
  static std::string GetRankStr(int32_t rank, int32_t total);
  /// The share of players ahead, in per cent; 0 without a count.
  static float TopPercentage(int32_t rank, int32_t total);
  /// The "period_act_boss_result_text2" place up to the tenth, then the "period_act_boss_rank" share.
  static std::string GetPlaceStr(int32_t rank, int32_t total);
  static std::string GetRankBg(const Ref<entity::PointRank>& row);
  /// The grade's letters, "C" to "SS".
  static std::string GetEvaluate(int32_t grade);
  /// The player's points, rank and grade into "Text1" to "Text3" under `root`, with the next grade's tip.
  void UpdateActiveInfo(const Weak<SceneObject>& root, int32_t active_id, int32_t difficult, bool show_tips) const;
  /// A row for each tier into the list on `root`, the player's marked; nothing without a board of the activity.
  ActiveBossTiers UpdateActiveRank(const Weak<SceneObject>& root, int32_t active_id, int32_t difficult) const;
  /// The `PointRank` rows of the activity and difficulty, by id.
  static Array<Ref<entity::PointRank>> TiersOf(int32_t active_id, int32_t difficult);
  /// `now_storeup_count` less `count` of the ticket sub-counter; 0 without it.
  static int32_t TicketsLeft(int32_t active_id);
  /// The items of a tier's [item id, count] rewards, read as `ItemUtils::GetItemList2` reads them.
  static Array<Ref<entity::EquipItem>> arrayToEquipItem(const ValueList& rewards);
  /// The tickets left once the boss function has started, else 0.
  int32_t hasBossRedFlag(int32_t active_id) const;
  /// Opens the end reward that waits for the activity, or for any with 0; the window, or null.
  Ref<MyPanel2> CheckOldActiveReward(int32_t active_id);
  static std::string GetDifficultIcon(int32_t difficult);
  static int32_t GetWanfaIdByDifficult(int32_t difficult);
  static int32_t GetRecordKey(int32_t active_id, int32_t difficult) { return active_id * 10 + difficult; }

  const Ref<ActiveBossModel> model = NewModel<ActiveBossModel>(this);
  /// The fight's bar, from the scene's entry to its leave; null outside. The battle writes the player's damage into it.
  Ref<ActiveBossHpPanel> _fight_hp_panel;
  /// The mode's red dot may have changed.
  MyEvent<> updateRedFlag;
  /// By `GetRecordKey`, the rank gained by the last fight over all ranked players. The finish writes it; nothing reads
  /// it yet: nothing decides yet how a same-day rank tip would use it.
  std::map<int32_t, float> addrankrecord;

 private:
  void ShowFinishPanel(int32_t active_id);
  void ShowKillerPanel(int32_t active_id);
  void GetBossInfo();
  void HandleRedFlagChange();
  void HandleMailUpdate();
};

}  // namespace dravik
