/*
 * Keeps the server's latest state of the tower and turns replies into windows, tips or a next
 * step. Requests change no floor or health here: a reply that carries a state replaces
 * `babel_data` whole, and listeners are told afterwards. A won battle opens the result window,
 * while a loss leaves the scene; FightGoNext reads the stored state to choose how the climb goes
 * on. A waiting reset has its own chain, in which checkResetAward asks, RecvGetResetAward shows
 * the reward and showResetTip leads back to the climb.
 */
#include "features/babel/babel_model.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/mode.h"
#include "data/entity/tollgate.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/babel/panels/babel_panel.h"
#include "features/babel/panels/babel_res_panel.h"
#include "features/babel/panels/babel_reset_panel.h"
#include "features/babel/panels/babel_select_hero_panel.h"
#include "features/bag/item_utils.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/system_model.h"
#include "features/shop/shop_utils.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik {
namespace {

using namespace PackBabel;

}  // namespace

// No opcode is named: the record type in each handler's parameter ties it to its message, so
// changing that type changes what the handler hears.
void BabelModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &BabelModel::RecvFightInfo);
  OpcodeMap::AddCallback(this, &BabelModel::RecvInfo);
  OpcodeMap::AddCallback(this, &BabelModel::RecvFightRes);
  OpcodeMap::AddCallback(this, &BabelModel::RecvEnterReward);
  OpcodeMap::AddCallback(this, &BabelModel::RecvOpenNext);
  OpcodeMap::AddCallback(this, &BabelModel::RecvEnterError);
  OpcodeMap::AddCallback(this, &BabelModel::RecvGetResetAward);
}

// The pending mark goes with the state, since an answer still owed before the restart would
// otherwise hold back the next request from RecvInfo.
void BabelModel::OnRestart() {
  babel_data = nullptr;
  _reset_asked = false;
}

void BabelModel::SendGetInfo() { Network::SendProbuf<C2M_BABEL_INFO>(); }

void BabelModel::SendEnter(int32_t level) {
  Network::SendProbuf(Make<C2M_BABEL_ENTRY>([&](auto& r) { r.level = level; }));
}

void BabelModel::SendEnterReward(int32_t level, Array<int32_t> herolist, int32_t index) {
  Network::SendProbuf(Make<C2M_BABEL_FETCH>([&](auto& r) {
    r.level = level;
    r.c_params = std::move(herolist);
    r.index = index;
  }));
}

void BabelModel::SendOpenNext() { Network::SendProbuf<C2M_BABEL_OPEN>(); }

void BabelModel::SendGetResetAward() { Network::SendProbuf<C2M_BABAL_AWARD_RESET>(); }

// Without a state the result is 0 for every hero; with one, a hero missing from the map has full
// health.
int64_t BabelModel::GetHeroHp(const Ref<HeroInfo>& info) const {
  if (!babel_data) return 0;
  const int32_t max_hp = info->ch_info->attrs->max_hp;
  const int32_t* share = babel_data->heros_hp ? babel_data->heros_hp->Find(info->ch_heroid()) : nullptr;
  if (!share) return max_hp;
  if (*share == 0) return 0;
  // The division is done in float, as whole numbers would cut every share below full to 0. A share
  // of 5000 ten-thousandths with a maximum of 2500 gives 0.5 * 2500 = 1250.
  return RoundToInt(static_cast<float>(*share) / kFullHp * static_cast<float>(max_hp));
}

bool BabelModel::haveDeadHero() const {
  if (!babel_data) return false;
  for (const auto& [hero, share] : babel_data->heros_hp) {
    if (share == 0) return true;
  }
  return false;
}

// Hurt excludes both ends: a hero at 0 counts for haveDeadHero alone, and one at full health for
// neither.
bool BabelModel::haveHurtHero() const {
  if (!babel_data) return false;
  for (const auto& [hero, share] : babel_data->heros_hp) {
    if (share >= 1 && share < kFullHp) return true;
  }
  return false;
}

// Compares with the table's first row rather than a fixed id, so the table's order decides which
// floor is first.
bool BabelModel::isFirstLevel() const {
  return babel_data && !DB::BabelBaseList.empty() && babel_data->level == DB::BabelBaseList[0]->id;
}

void BabelModel::ShowZhenrong(int32_t babellevel) {
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_BABEL);
  const Ref<entity::BabelBase>& floor = DB::BabelBaseMap[babellevel];
  // The cost comes from the floor's stage. It is captured by value with the floor's id, because
  // the button's callback runs after this method has returned.
  const int32_t vit = DB::TollgateBaseMap[floor->tollgate_id]->vit;
  // Runs when the button is pressed, so it tests the stamina held at that moment. With a cost of
  // 6, a player with 5 gets the purchase window and nothing is sent, while one with exactly 6 goes
  // on. The entry request is handed to the resource check as its continuation and is not sent
  // directly.
  const Action<const Ref<ZhenRongDetail>&> enter = {this, [this, babellevel, vit](const Ref<ZhenRongDetail>&) {
    // The server fights the mode's line-up that the editor has just saved.
    if (PluginMM::character->model->Character->vit < vit) return ShopUtils::ShowBuyVitEnterPanel();
    HeroUtils::CheckShowResTipByWanfa(WanFaDefs::WANFA_SORT_ID_BABEL,
                                      {this, [this, babellevel] { SendEnter(babellevel); }});
  }};
  PluginMM::zhenrong->ShowMain({
      .SelectTeamId = lineup ? lineup->id : 0,
      .Can_changeTeam = false,
      .ShowTeamName = false,
      .Wanfaid = WanFaDefs::WANFA_SORT_ID_BABEL,
      .tollgateid = 0,
      .ShowJuanzhou = false,
      .Btn1_text = Lang::GetString("arena_enter_zhenrong"),
      .Btn1_pricetext = Format("#577{0}", vit),
      .Showvit = true,
      .Btn1_callback = enter,
      .NotHide = true,
  });
}

// Needs a stored state. The cases are tested in order: no such floor, a closed group, a battle
// floor, then a reward floor.
void BabelModel::FightGoNext() {
  // A level beyond the table is a normal state here, reached once all floors are cleared, so the
  // result must be tested before the floor is used.
  const Ref<entity::BabelBase> floor = DB::BabelBaseMap.Find(babel_data->level);
  if (!floor) {
    BaseMM::notice->ShowTip(Lang::GetString("babel_tip19"));
    control->ShowMain(false);
    return;
  }
  if (babel_data->is_open == 0) {
    BaseMM::notice->ShowTip(Lang::GetString("babel_tip7"));
    control->ShowMain(false);
  } else if (floor->sort_id == BABEL_BOSS_TYPE) {
    control->ShowMain(true);
    if (!isreset) ShowZhenrong(floor->id);
  } else {
    control->ShowMain(true);
  }
  // The mark holds back the automatic line-up for one continuation, and is spent here so that a
  // later call can open it again.
  isreset = false;
}

void BabelModel::checkResetAward() {
  if (!babel_data || !babel_data->reset_level.has_value()) return;
  const Ref<entity::BabelBase> floor = DB::BabelBaseMap.Find(*babel_data->reset_level);
  // Floor 1 means that nothing waits, so no request goes out: a reset level of 1 stops here, while
  // 12 goes on if the table has it.
  if (!floor || floor->id == 1) return;
  // Raised before the request is sent. This method does not test the mark itself, so a caller that
  // must not ask twice checks it first, as RecvInfo does.
  _reset_asked = true;
  SendGetResetAward();
}

void BabelModel::StoreAndAnnounce(const Ref<M2C_BABEL_INFO>& babel) {
  // Stored before the event, because listeners that read the model must find the new state.
  babel_data = babel;
  DataUpdate.Invoke();
}

void BabelModel::RecvFightInfo(const Ref<M2C_BABEL_BATTLE_INFO>& reply) {
  PluginMM::fight->model->OnGetFightInfo(reply->fight_info);
}

void BabelModel::RecvInfo(const Ref<M2C_BABEL_INFO>& reply) {
  // Stored first, as checkResetAward reads the reset level from here and not from the reply.
  babel_data = reply;
  const Ref<BabelPanel> panel = FindOne<BabelPanel>();
  // Each showing asks, but a state that lands before the answer would stack a second reward's window. An ask that
  // is never answered then holds back only the states of this showing: the next showing asks again.
  if (panel && panel->Visible() && !_reset_asked) checkResetAward();
  DataUpdate.Invoke();
}

// The floor is looked up before StoreAndAnnounce replaces the state. If the stored level is 7 and
// the reply brings 8, the result window must name floor 7; storing first would name 8.
void BabelModel::RecvFightRes(const Ref<M2C_BABEL_FINISH>& reply) {
  isreset = reply->is_reset.value_or(false);
  // The floor just fought is the one of the state before this record.
  const Ref<entity::BabelBase> floor =
      *reply->is_win && babel_data ? DB::BabelBaseMap.Find(babel_data->level) : nullptr;
  if (*reply->is_win && !floor) {
    Log::LogWarning(Format("the tower's finish of floor {0}, which its table lacks, is taken as a loss",
                           babel_data ? *babel_data->level : 0));
  }
  // A null floor stands for a loss as well as for a win without a table row. Both skip the result
  // window and return to town, with the new state stored and the reopening mark set before the
  // scene is left.
  if (!floor) {
    StoreAndAnnounce(reply->babel);
    Showpanel = true;
    PluginMM::scene->LeaveCurrentScene();
    return;
  }
  const Ref<entity::TollgateBase>& stage = DB::TollgateBaseMap[floor->tollgate_id];
  BabelResPanel::ShowPanel(Lang::GetString("babel_tip8"), Lang::GetString("babel_tip9", floor->name),
                           WanFaDefs::WANFA_SORT_ID_BABEL, ItemUtils::GetItemlist3(reply->rewards));
  if (stage->show_rate == 1) PluginMM::system->CheckShowRatePanel(GameRatingDefs::BABEL_TUBO);
  StoreAndAnnounce(reply->babel);
}

// Both uses of a fetch are answered here. A floor's own reward brings a list to show, while an
// applied offer brings none and closes the hero choice instead.
void BabelModel::RecvEnterReward(const Ref<M2C_BABEL_FETCH>& reply) {
  StoreAndAnnounce(reply->babel);
  if (reply->rewards) {
    CommonRewardPanel::ShowPanel({.title = Lang::GetString("task_tip11"),
                                  .desc = Lang::GetString("babel_tip17"),
                                  .buttonstr = Lang::GetString("task_tip12"),
                                  .equiplist = ItemUtils::GetItemlist3(reply->rewards),
                                  .get_status = CommonRewardPanel::kClaimable,
                                  .showclose = false});
  } else {
    BabelSelectHeroPanel::HidePanel();
    BaseMM::notice->ShowTip(Lang::GetString("babel_tip11"));
  }
}

void BabelModel::RecvOpenNext(const Ref<M2C_BABEL_OPEN>& reply) {
  babel_data = reply->babel;
  // Raises its own event and not `DataUpdate`, so whoever listens to that one alone does not hear
  // of the opened group.
  OnNextUpdate.Invoke();
}

void BabelModel::RecvEnterError(const Ref<M2C_BABEL_ENTRY_ERR>& /*reply*/) {
  BaseMM::notice->ShowTip(Lang::GetString("babel_tip18"));
  PluginMM::zhenrong->HideZhenrongPanel();
}

void BabelModel::RecvGetResetAward(const Ref<M2C_BABAL_AWARD_RESET>& reply) {
  // Lowered ahead of the early return below, so that a later reset can be asked for even when this
  // one gave nothing.
  _reset_asked = false;
  const Ref<entity::BabelBase>& item = DB::BabelBaseMap[reply->reset_level];
  const Ref<entity::BabelBase>& cur = DB::BabelBaseMap[babel_data->level];
  if (!reply->rewards) return showResetTip(cur);
  // Serves both the button and the close, so the prompt follows however the reward is dismissed.
  // The current floor is captured by value, since a new state may replace `babel_data` while the
  // window is open.
  const Action<> next{this, [this, cur] { showResetTip(cur); }};
  BabelResetPanel::ShowPanel({.title = Lang::GetString("babel_tip20"),
                              .desc = Lang::GetString("babel_tip21"),
                              .num = ToText(item->layer),
                              .buttonstr = Lang::GetString("babel_tip22"),
                              .equiplist = ItemUtils::GetItemlist3(reply->rewards),
                              .callback_ok = next,
                              .Callback_Close = next,
                              .showclose = false});
}

void BabelModel::showResetTip(const Ref<entity::BabelBase>& info) {
  // A level that the table lacks (its look-up logs) leaves no floor to climb again from, and no prompt.
  if (!info) return;
  BabelResetPanel::ShowPanel({.title = Lang::GetString("babel_tip24"),
                              .desc = Lang::GetString("babel_tip25"),
                              .num = ToText(info->layer),
                              .desc2 = Lang::GetString("babel_tip27"),
                              .buttonstr = Lang::GetString("babel_tip26"),
                              .callback_ok = {this,
                                              [this] {
    // Looked up on the press and not when the prompt opens, as the tower's window may have closed
    // in between. If it is visible it carries on itself; otherwise FightGoNext opens what the
    // current state calls for.
    const Ref<BabelPanel> panel = FindOne<BabelPanel>();
    if (panel && panel->Visible()) return panel->Enter();
    FightGoNext();
  }},
                              .showclose = false});
}

}  // namespace dravik
