#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/campaign/tollgate_messages.h"

namespace dravik {

class TollgateControl;
class ZhenRongDetail;
namespace entity {
struct MonsterBase;
}  // namespace entity

/// The next stage of the main line, which every open and passed rule of the campaign starts from.
struct TollgateCurInfo {
  int32_t cur_tollgate_id = 0;  ///< The first normal stage not passed; -1 once all are.
  int32_t cur_chapter_id = 0;   ///< Its chapter; -1 once all are passed.
  bool tollgate_all_pass = false;
};

/// The campaign's progress as the server pushes it, the stage requests of every stage kind and their replies, and
/// the last result.
class TollgateModel : public Model {
 public:
  TollgateModel();
  void OnAppInit() override;
  void OnRestart() override;

  /// Remembers the stage in `tollgate_id`. The optional fields are always set.
  void SendC2M_TOLLGATE_ENTRY_NEW(int32_t tollgate_id, int32_t zhenrong_id, int32_t active_id,
                                  bool is_use_color_restrain);
  /// An entry into a stage with the team of `zhenrong_id`: the stage is kept as the request goes out, for its loading
  /// screen and the battle's exit window, until its scene is left.
  void EnterStage(int32_t tollgate_id, int32_t zhenrong_id, int32_t active_id);
  /// The entry of a duel stage from its window, which keeps `lineup` and the stage's `monsters` beside the stage for
  /// the versus loading screen, until the next duel.
  void EnterDuel(int32_t tollgate_id, const Ref<ZhenRongDetail>& lineup,
                 SharedArray<Ref<entity::MonsterBase>> monsters);
  /// The stage's scene was left: no stage is being entered. Forgetting the stage here, rather than keeping the last one
  /// entered after its battle, is deliberate, as is its being set by the duel's and the adventure's entries: the
  /// loading screen and the battle's exit window read it only for the stage whose scene is on.
  void LeaveStage() { _enter_tollgate_id = 0; }
  void SendC2M_TOLLGATE_QUICK_FIN(int32_t tollgate_id, int32_t times);
  void SendC2M_TOLLGATE_FETCH_REWARD(int32_t tollgate_id);
  /// `is_ads` is 1 when an advert pays.
  void SendC2M_TOLLGATE_REVIVE(int32_t index, int32_t is_ads);
  /// The older entry by stage.
  void EnterTollgate(int32_t tollgate_id);
  void TestFight(int32_t team_id_1, int32_t team_id_2, const Array<int32_t>& colors_weight, int32_t zhupan_id);

  /// The stage has the greatest `order_by` of its chapter's normal main-line stages, the first of equals.
  bool CheckEndTollgate(int32_t tollgate_id) const;
  /// The stage being entered, 0 before the first entry and once its scene is left; a restart keeps it.
  int32_t enter_tollgate_id() const { return _enter_tollgate_id; }
  /// The line-up and the opponents of the last duel entered, empty before the first; a restart keeps them.
  const Ref<ZhenRongDetail>& zhenrong() const { return _zhenrong; }
  const SharedArray<Ref<entity::MonsterBase>>& monsterlist() const { return _monsterlist; }
  /// The furthest stage passed; 0 until the server has sent the progress.
  int32_t PassedStage() const { return tollgote_info ? int32_t{tollgote_info->pass_tollgate_id} : 0; }

  MyEvent<> EventTollgateFinish;
  MyEvent<int32_t> EventTollgateRewardGet;  ///< The stage whose chest was fetched.
  MyEvent<> EventTollgateUpdate;
  /// The map view changed: chapter, status (1 an island open, 0 the world), difficulty, show the bottom menu.
  MyEvent<int32_t, int32_t, int32_t, bool> EventMapStatus;
  MyEvent<> EventMapMenuShow;
  MyEvent<> EventTollgateAutofightResult;
  MyEvent<> EventRevive;

  Weak<TollgateControl> control;
  Ref<PackTollgate::M2C_TOLLGATE_FINISH> finish_info;  ///< Null until a result arrives.
  /// The last result has been presented: the town's return finds none to present again.
  void ForgetFinish() { finish_info = nullptr; }
  Ref<PackTollgate::M2C_TOLLGATE_INFO> tollgote_info;  ///< Null until the server has sent it.
  int32_t tollgate_id = 0;                             ///< The stage of the last entry request.
  int32_t revice_cnt = 0;                              ///< Lost results since the stage scene was entered.
  int32_t prefight_tollgateid = 0;                     ///< The stage of the last result or sweep.
  /// The last result was the first win of its chapter's last normal stage; the map view reads and clears it.
  bool tollgateendconquer = false;
  TollgateCurInfo curInfo;
  Ref<PackTollgate::M2C_TOLLGATE_QUICK_FIN> tollgate_autofight_result;
  Ref<PackTollgate::M2C_TOLLGATE_REVIVE> tollgate_revive_info;  ///< The last revive granted.
  int32_t CurrentTollgateID = 0;                                ///< The stage of the battle now set up, or 0.
  int32_t CurrentAchieveID = 0;

 private:
  void ON_M2C_TOLLGATE_INFO(const Ref<PackTollgate::M2C_TOLLGATE_INFO>& info);
  void ON_M2C_TOLLGATE_FIGHT_INFO(const Ref<PackTollgate::M2C_TOLLGATE_FIGHT_INFO>& info);
  void ON_M2C_TOLLGATE_FINISH(const Ref<PackTollgate::M2C_TOLLGATE_FINISH>& finish);
  void OnTestFight(const Ref<PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN>& test);
  void RecvM2C_TOLLGATE_FETCH_REWARD(const Ref<PackTollgate::M2C_TOLLGATE_FETCH_REWARD>& reply);
  void RecvM2C_TOLLGATE_QUICK_FIN(const Ref<PackTollgate::M2C_TOLLGATE_QUICK_FIN>& result);
  void RecvM2C_TOLLGATE_REVIVE(const Ref<PackTollgate::M2C_TOLLGATE_REVIVE>& revive);
  /// Saves the stage of a result or sweep with the character, so that the map seeks it after a restart.
  void SavePrefight(int32_t tollgate_id);

  int32_t _enter_tollgate_id = 0;
  Ref<ZhenRongDetail> _zhenrong;
  SharedArray<Ref<entity::MonsterBase>> _monsterlist;
};

}  // namespace dravik
