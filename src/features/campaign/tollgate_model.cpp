/*
 * Sends the campaign's stage requests and turns the server's replies into state that other screens
 * read. Nothing here waits for an answer: replies arrive through the callbacks registered in
 * OnAppInit. The handlers of progress, results, sweeps and revives store what came before they
 * raise their event, so a listener finds the new values in the fields. Results and sweeps also
 * pass through SavePrefight, which writes the stage to the local settings.
 */
#include "features/campaign/tollgate_model.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/debug/balance_test.h"
#include "battle/engine/lua_manager.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/mode_defs.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/task/task_guide_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using namespace PackTollgate;
using namespace TollgateDefs;

constexpr int32_t kModelNormal = 1;

// Stages of other difficulties and branches can share the chapter id, so testing the chapter alone
// would let one of them count as the last in CheckEndTollgate.
bool IsNormalLine(const entity::TollgateBase& stage, int32_t chapter_id) {
  return stage.chapter_id == chapter_id && stage.parent_sort_id == PARENT_SORT_ID_LINE &&
         stage.difficulty == kModelNormal;
}

}  // namespace

TollgateModel::TollgateModel() = default;

// The calls name no opcode: the parameter type of each handler is what ties it to its message. A
// new reply needs its own line here.
void TollgateModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &TollgateModel::ON_M2C_TOLLGATE_INFO);
  OpcodeMap::AddCallback(this, &TollgateModel::ON_M2C_TOLLGATE_FIGHT_INFO);
  OpcodeMap::AddCallback(this, &TollgateModel::ON_M2C_TOLLGATE_FINISH);
  OpcodeMap::AddCallback(this, &TollgateModel::OnTestFight);
  OpcodeMap::AddCallback(this, &TollgateModel::RecvM2C_TOLLGATE_FETCH_REWARD);
  OpcodeMap::AddCallback(this, &TollgateModel::RecvM2C_TOLLGATE_QUICK_FIN);
  OpcodeMap::AddCallback(this, &TollgateModel::RecvM2C_TOLLGATE_REVIVE);
}

// Every restart forgets the progress, a reconnection's too, unlike the journey's tracks beside it: the server pushes
// the progress again with the entry of each login, before the map or a stage rule reads it.
void TollgateModel::OnRestart() {
  finish_info = nullptr;
  tollgote_info = nullptr;
  tollgate_id = 0;
  revice_cnt = 0;
  prefight_tollgateid = 0;
  tollgateendconquer = false;
  // The ids fall back to 0, meaning that no progress has come yet; -1 is kept for a campaign
  // passed to its end.
  curInfo = {};
  tollgate_autofight_result = nullptr;
  tollgate_revive_info = nullptr;
}

void TollgateModel::SendC2M_TOLLGATE_ENTRY_NEW(int32_t tollgate_id, int32_t zhenrong_id, int32_t active_id,
                                               bool is_use_color_restrain) {
  // The parameter hides the field of the same name, so the store needs `this->`; the plain name in
  // the lambda is the parameter.
  this->tollgate_id = tollgate_id;
  Network::SendProbuf(Make<C2M_TOLLGATE_ENTRY_NEW>([&](auto& r) {
    r.tollgate_id = tollgate_id;
    r.version = BaseMM::lua ? BaseMM::lua->luaversion : 0;
    r.zhenrong_id = zhenrong_id;
    r.active_id = active_id;
    r.is_use_color_restrain = is_use_color_restrain;
  }));
}

void TollgateModel::EnterStage(int32_t tollgate_id, int32_t zhenrong_id, int32_t active_id) {
  _enter_tollgate_id = tollgate_id;
  // Entries through here pass false for the colour flag. A caller that needs it true must send the
  // request itself, and then `_enter_tollgate_id` is not set.
  SendC2M_TOLLGATE_ENTRY_NEW(tollgate_id, zhenrong_id, active_id, false);
}

void TollgateModel::EnterDuel(int32_t tollgate_id, const Ref<ZhenRongDetail>& lineup,
                              SharedArray<Ref<entity::MonsterBase>> monsters) {
  // Both are stored before the request goes out, so whatever the reply sets off already finds the
  // two sides of the duel.
  _zhenrong = lineup;
  _monsterlist = std::move(monsters);
  EnterStage(tollgate_id, PluginMM::zhenrong->model->GetZhenrongSendData(lineup)->id, 0);
}

void TollgateModel::SendC2M_TOLLGATE_QUICK_FIN(int32_t tollgate_id, int32_t times) {
  Network::SendProbuf(Make<C2M_TOLLGATE_QUICK_FIN>([&](auto& r) {
    r.tollgate_id = tollgate_id;
    r.times = times;
  }));
}

void TollgateModel::SendC2M_TOLLGATE_FETCH_REWARD(int32_t tollgate_id) {
  Network::SendProbuf(Make<C2M_TOLLGATE_FETCH_REWARD>([&](auto& r) { r.tollgate_id = tollgate_id; }));
}

void TollgateModel::SendC2M_TOLLGATE_REVIVE(int32_t index, int32_t is_ads) {
  Network::SendProbuf(Make<C2M_TOLLGATE_REVIVE>([&](auto& r) {
    r.index = index;
    r.is_ad = is_ads;
  }));
}

// Leaves `tollgate_id` and `_enter_tollgate_id` as they were, unlike EnterStage, which sets both.
void TollgateModel::EnterTollgate(int32_t tollgate_id) {
  Network::SendProbuf(Make<C2M_TOLLGATE_ENTRY>([&](auto& r) { r.scene_id = tollgate_id; }));
}

void TollgateModel::TestFight(int32_t team_id_1, int32_t team_id_2, const Array<int32_t>& colors_weight,
                              int32_t zhupan_id) {
  Network::SendProbuf(Make<C2M_TOLLGATE_FIGHT_TEST_GEN>([&](auto& r) {
    r.team_id_1 = team_id_1;
    r.team_id_2 = team_id_2;
    r.colors_weight = colors_weight;
    r.zhupan_id = zhupan_id;
  }));
}

bool TollgateModel::CheckEndTollgate(int32_t tollgate_id) const {
  if (!DB::TollgateBaseMap.HasKey(tollgate_id)) return false;
  const int32_t chapter_id = DB::TollgateBaseMap[tollgate_id]->chapter_id;
  Ref<entity::TollgateBase> last;
  // With orders 10, 30 and 30 the strict comparison keeps the first 30. Only normal main-line
  // stages compete, so asking about a stage of another difficulty gives false.
  for (const auto& stage : DB::TollgateBaseList) {
    if (IsNormalLine(*stage, chapter_id) && (!last || stage->order_by > last->order_by)) last = stage;
  }
  return last && last->id == tollgate_id;
}

void TollgateModel::ON_M2C_TOLLGATE_INFO(const Ref<M2C_TOLLGATE_INFO>& info) {
  tollgote_info = info;
  const int32_t passed = info->pass_tollgate_id;
  if (passed != 0) {
    // The next stage is the one that names the passed stage as its predecessor, so ids need not be
    // consecutive. If 105 is passed and normal stage 201 has `pre_tollgate_id` 105, 201 becomes
    // current with its own chapter; if no normal stage names 105, all are passed.
    const auto next = DB::TollgateBaseList.Find(
        [&](const auto& stage) { return stage->pre_tollgate_id == passed && stage->difficulty == kModelNormal; });
    curInfo.tollgate_all_pass = !next;
    curInfo.cur_tollgate_id = next ? next->id : -1;
    curInfo.cur_chapter_id = next ? next->chapter_id : -1;
  } else {
    // With nothing passed yet the table's first row is taken as the start, so the opening stage
    // must stay there.
    const auto& first = DB::TollgateBaseList[0];
    curInfo.tollgate_all_pass = false;
    curInfo.cur_tollgate_id = first->id;
    curInfo.cur_chapter_id = first->chapter_id;
  }
  EventTollgateUpdate.Invoke();
}

void TollgateModel::ON_M2C_TOLLGATE_FIGHT_INFO(const Ref<M2C_TOLLGATE_FIGHT_INFO>& info) {
  // A battle without a stage or an achievement resets the ids to 0 instead of leaving the last
  // battle's. Both are set before the fight model takes the info, so what it runs in that call
  // sees the new ones.
  CurrentTollgateID = info->tollgate_id.value_or(0);
  CurrentAchieveID = info->achieve_id.value_or(0);
  PluginMM::fight->model->OnGetFightInfo(info->fight_info);
}

void TollgateModel::ON_M2C_TOLLGATE_FINISH(const Ref<M2C_TOLLGATE_FINISH>& finish) {
  finish_info = finish;
  SavePrefight(finish->tollgate_id);
  // Worked out anew for each result, so a loss or a repeated win turns off a mark left from
  // before. A missing `is_first` counts as not first.
  tollgateendconquer = finish->is_win && CheckEndTollgate(finish->tollgate_id) && finish->is_first.value_or(false);
  if (!finish->is_win) ++revice_cnt;
  EventTollgateFinish.Invoke();
}

void TollgateModel::OnTestFight(const Ref<M2C_TOLLGATE_FIGHT_TEST_GEN>& test) {
  fight::BalanceTest::OnGetFightTestInfo(test);
}

void TollgateModel::RecvM2C_TOLLGATE_FETCH_REWARD(const Ref<M2C_TOLLGATE_FETCH_REWARD>& reply) {
  EventTollgateRewardGet.Invoke(reply->tollgate_id);
  if (DB::TollgateBaseMap.HasKey(reply->tollgate_id)) {
    const auto stage = DB::TollgateBaseMap[reply->tollgate_id];
    if (stage->sort_id == SORT_ID_REWARD && stage->parent_sort_id == PARENT_SORT_ID_EVENT) {
      CommonRewardPanel::ShowPanel({.title = Lang::GetString("task_tip11"),
                                    .buttonstr = Lang::GetString("task_tip12"),
                                    .equiplist = ItemUtils::GetItemList2(stage->reward_equips_list),
                                    .get_status = CommonRewardPanel::kClaimable,
                                    .showclose = false});
    }
  }
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

void TollgateModel::RecvM2C_TOLLGATE_QUICK_FIN(const Ref<M2C_TOLLGATE_QUICK_FIN>& result) {
  // A sweep leaves `finish_info`, `revice_cnt` and `tollgateendconquer` alone; only a fought
  // battle changes them.
  tollgate_autofight_result = result;
  SavePrefight(result->tollgate_id);
  EventTollgateAutofightResult.Invoke();
}

void TollgateModel::RecvM2C_TOLLGATE_REVIVE(const Ref<M2C_TOLLGATE_REVIVE>& revive) {
  // A missing error and 0 both mean that the revive was granted. A refusal quits the fight, raises
  // no EventRevive and leaves the last granted revive in place.
  if (revive->error_id.value_or(0) >= 1) {
    BaseMM::notice->ShowError(*revive->error_id);
    PluginMM::fight->FightEnd_Quit(std::nullopt, std::nullopt);
    return;
  }
  tollgate_revive_info = revive;
  EventRevive.Invoke();
}

void TollgateModel::SavePrefight(int32_t tollgate_id) {
  prefight_tollgateid = tollgate_id;
  MyPlayerPrefs::SetInt("prefight_tollgateid", tollgate_id);
  // The character is saved beside the stage so that a reader can tell another character's stage
  // apart; 0 stands for no character loaded.
  const auto& character = PluginMM::character->model->Character;
  MyPlayerPrefs::SetLong("prefight_gcid", character ? static_cast<int64_t>(character->gcid) : 0);
}

}  // namespace dravik
