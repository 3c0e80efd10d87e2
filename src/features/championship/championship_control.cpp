/*
 * Runs the championship outside its windows: it picks the window for the season's phase, gives the
 * line-up editor the season's rules, and finds the reward that waits in the mail box. `OnAppInit`
 * ties it to the scene, jump, fight and mail events, and the first scene entry asks the server for
 * the standing. Nearly everything else reads the model that the answer fills, so methods return
 * early while the season or the player's info is absent. Times are compared in server seconds.
 */
#include "features/championship/championship_control.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/mode_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/championship/championship_enter_panel.h"
#include "features/championship/championship_intro_panel.h"
#include "features/championship/championship_messages.h"
#include "features/championship/fight/championship_finish_panel.h"
#include "features/championship/season/championship_end_reward_panel.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/championship/signup/championship_prepare_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/mail/mail_box_control.h"
#include "features/role/counter_model.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// The first is the key of the mail box's map of other rewards, the second the module id that marks
// the championship's reward within that entry.
constexpr uint32_t kOtherRewards = 3;
constexpr uint32_t kChampionshipModule = 20;

}  // namespace

// Run once at start-up, before any scene is entered: the listeners added here are what later
// fetches the standing, opens the finish window and notices an arriving reward.
void ChampionshipControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(SceneDefs::SCENE_SORT_ID_CHAMPION_SHIP, this);
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_RACE_JINBIAO,
                                    {this, [this](int32_t) { ShowChampionshipPanel(); }});
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &ChampionshipControl::GetChampionshipInfo);
  model->RecvFinishInfo.AddLisenter(this, &ChampionshipControl::HandleFightFinish);
  PluginMM::mailbox->model->RecvOtherReward.AddLisenter(this, &ChampionshipControl::HandleMailUpdate);
}

// Holds just while the config uses local scripts, the battle has not failed to reconnect and the
// fight is still going; any one of these failing ends it.
bool ChampionshipControl::CanPlayOffline() const {
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

/// The battle's own leave, which ends it as a defeat by leaving.
void ChampionshipControl::ShowLeave() { PluginMM::fight->LeaveFight_GangBoss(); }

void ChampionshipControl::GetChampionshipInfo() { model->SendC2M_CHAMPION_SHIP_GET_INFO(); }

void ChampionshipControl::HandleFightFinish() { ChampionshipFinishPanel::ShowPanel(); }

void ChampionshipControl::PlayAdsCallback() {
  PluginMM::conter->model->SendC2M_COUNTER_AD_RESET_TIMES(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
}

// Both ends are exclusive and a missing close flag counts as open. With sign-up at 1000 and the
// end at 2000, the entry shows from 1001 to 1999.
bool ChampionshipControl::CheckChampionShow() const {
  if (!model->global_info || !model->global_info->active) return false;
  const auto& season = *model->global_info->active;
  const int64_t now = TimeUtils::GetServerTimeSec();
  return !season.is_close.value_or(false) && season.baoming_time < now && now < season.end_time;
}

// Nothing opens until both the season and the player's info have arrived. With a start at 100 and
// an end at 200: at 99 everyone gets the preparation; at 150 a signed-up player enters and another
// may still sign up; at 200 only the signed-up player gets a window; from 201 there is none for
// the phase.
void ChampionshipControl::ShowChampionshipPanel() {
  if (!model->global_info || !model->global_info->active || !model->info_data) return;
  const auto& season = *model->global_info->active;
  const int64_t now = TimeUtils::GetServerTimeSec();
  const bool signed_up = static_cast<bool>(model->info_data->ch_info);
  if (now < season.start_time) {
    ChampionshipPreparePanel::ShowPanel();
  } else if (now <= season.end_time) {
    // Joining late stays open until the season's last second; a player signed up fights to its end.
    if (signed_up) {
      ChampionshipEnterPanel::ShowPanel();
    } else if (now < season.end_time) {
      ChampionshipPreparePanel::ShowPanel();
    }
  }
  // Asked for whatever the phase, so a waiting reward opens on top of the phase's window, or alone
  // after the season.
  if (const auto reward = GetEndReward()) ChampionshipEndRewardPanel::ShowPanel(reward);
}

// The entry, its reference and its reward list may each be absent, and each absence gives null.
// With several matching rewards the first in the list is taken.
Ref<PackReward::Reward> ChampionshipControl::GetEndReward() const {
  const auto entry = PluginMM::mailbox->model->otherRewardMap.Find(kOtherRewards);
  if (!entry || !*entry || !(*entry)->reward) return nullptr;
  for (const Ref<PackReward::Reward>& reward : (*entry)->reward) {
    if (reward->module_id == kChampionshipModule) return reward;
  }
  return nullptr;
}

// Runs when the mail box receives other rewards. The window opens by itself only in the main city,
// so it does not cover a battle, and not while one is already up.
void ChampionshipControl::HandleMailUpdate() {
  const auto& scene = PluginMM::scene->model->SceneBase;
  if (!scene || scene->scene_sort_id != SceneDefs::SCENE_SORT_ID_NORMAL_MCITY) return;
  if (const Ref<ChampionshipEndRewardPanel> shown = FindOne<ChampionshipEndRewardPanel>(); shown && shown->IsShow()) {
    return;
  }
  if (const auto reward = GetEndReward()) ChampionshipEndRewardPanel::ShowPanel(reward);
}

// The introduction needs the championship to be showing in the hub, the scene just left to be a
// campaign stage, and the stage finished there to be the very one that unlocks the function.
// Comparing with that one stage keeps it from appearing after every later fight.
void ChampionshipControl::CheckChampionShipOpen() {
  if (!CheckChampionShow()) return;
  const int32_t last_scene = PluginMM::scene->model->LastSceneID;
  // Ids below 1 stand for no previous scene here, so the table is not asked.
  if (last_scene < 1) return;
  const auto scene = DB::SceneBaseMap.Find(last_scene);
  if (!scene || scene->scene_sort_id != SceneDefs::SCENE_SORT_ID_TOLLGATE) return;
  const auto& finish = PluginMM::tollgate->model->finish_info;
  if (!finish) return;
  const auto unlock = PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_RACE_JINBIAO);
  const auto stage = DB::TollgateBaseMap.Find(finish->tollgate_id);
  // The stage must also belong to the main line, and the function must really be open, since the
  // stage limit alone does not settle that.
  if (unlock && finish->tollgate_id == unlock->guanka_limit && stage &&
      stage->parent_sort_id == TollgateDefs::PARENT_SORT_ID_LINE &&
      PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_RACE_JINBIAO)) {
    ChampionshipIntroPanel::ShowPanel();
  }
}

void ChampionshipControl::OpenDefenceZhenrong(bool pick_at_once) {
  if (!model->global_info || !model->global_info->active) return;
  // Someone not yet signed up passes the check below even after the start, which is how a late
  // player can still set a defence.
  const auto& season = *model->global_info->active;
  // The defence stands once the fights have begun.
  if (model->info_data && model->info_data->ch_info && season.start_time < TimeUtils::GetServerTimeSec()) return;
  // Just the fields that are the defence's own are given; `OpenLineup` fills in the team, mode and
  // rules.
  OpenLineup(
      WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE,
      {.InitChangeHero = pick_at_once, .ShowSimulate = true, .Btn1_text = Lang::GetString("championship_baoming_btn")});
}

void ChampionshipControl::OpenLineup(int32_t mode, ZhenrongHooks hooks) {
  // A result here also proves that the active season is present, which the next line reads
  // unchecked.
  const Ref<ChampionshipZhenrongData> params = GetZhenrongParams();
  if (!params) return;
  params->other_params = std::to_string(model->global_info->active->start_time);
  // These fields are written over whatever the caller put in them; the caller's other hooks pass
  // through untouched.
  hooks.SelectTeamId = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, mode)->id;
  hooks.CanEditTeamName = false;
  hooks.Wanfaid = mode;
  hooks.param = params;
  hooks.ShowJuanzhou = false;
  PluginMM::zhenrong->ShowMain(std::move(hooks));
}

// No value comes back in two cases: the counter is missing, which logs and leaves the strip as it
// was, or no refill is under way, which draws the strip and hides "times". Callers start a
// countdown only on a value.
Optional<int32_t> ChampionshipControl::ShowTickets(const Weak<SceneObject>& strip) {
  const auto tickets = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP);
  if (!tickets) {
    Log::LogError("counter COUNTER_BASE_ID_CHAMPION_SHIP get empty");
    return std::nullopt;
  }
  mygui_ext::SetText(strip, "money", UsesText(tickets));
  // A refill moment already past counts as none, so the label is not shown for a countdown at
  // zero.
  const bool refilling = tickets->update_sec && TimeUtils::GetServerTimeSec() < *tickets->update_sec;
  mygui_ext::SetActive(strip, "times", refilling);
  return refilling ? tickets->update_sec : std::nullopt;
}

void ChampionshipControl::ShowDefenceTips(const Ref<ZhenRongDetail>& data) {
  ChampionshipDefenceTipPanel::ShowPanel(data);
}

std::string ChampionshipControl::GetRankString(int32_t rank) {
  switch (rank) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return Format("{0}th", rank);
  }
}

std::string ChampionshipControl::GetRankStr(int32_t rank, int32_t total) {
  // Without players to divide by the share would not be a number: the rank stands as it is.
  if (rank <= 10 || total <= 0) return GetRankString(rank);
  // `rank - 1` players are ahead: rank 26 of 200 gives 25 * 100 / 200 = 12.5. The sum is done in
  // floats, as integers would drop the decimal that the text shows.
  const float ahead = static_cast<float>(rank - 1) * 100.0F / static_cast<float>(total);
  return Lang::GetString("championship_toplist_rate", Format("{0:F1}", ahead));
}

std::string ChampionshipControl::GetQualityName(int32_t quality) {
  static constexpr std::array<std::string_view, 5> kNames = {"C", "B", "A", "S", "SS"};
  // The range is tested before the array is indexed, so 0 or 6 gives "U" rather than a read
  // outside the five names.
  return std::string(quality >= 1 && quality <= 5 ? kNames[quality - 1] : "U");
}

std::string ChampionshipControl::GetEvaluateRichText(int32_t evaluate) const {
  // Without a season the quality is 0; if the table has no row for it, the lookup ends in the log
  // and an empty text.
  const int32_t quality =
      model->global_info && model->global_info->active ? int32_t{model->global_info->active->quality} : 0;
  for (const Ref<entity::ChampionShipReward>& row : DB::ChampionShipRewardList) {
    // A row is picked by season quality and grade together, as the same grade may carry another
    // icon in a season of another quality.
    if (row->quality != quality || row->evaluate != evaluate) continue;
    return LangUtils::GetQualityIcon(row->ranking);
  }
  Log::LogError(Format("evaluate {0} quality {1} reward empty", evaluate, quality));
  return "";
}

std::string ChampionshipControl::GetRuleDesc(int32_t rule_id) {
  const auto rule = DB::ZhenrongRulesMap.Find(rule_id);
  return rule ? rule->desc : std::string();
}

// Puts the season's rules into a fixed order whatever order the server lists them in. Rules of
// sorts 3, 1, 2 come out as 1, 2, 3: theme with its picture, allowed qualities, allowed colours.
// The enter window reads `rule_ids` by these positions, so the order must hold.
Ref<ChampionshipZhenrongData> ChampionshipControl::GetZhenrongParams() const {
  if (!model->global_info || !model->global_info->active) return nullptr;
  const auto& rules = model->global_info->active->rules;
  if (!rules || rules.size() < 3) {
    Log::LogError("rule not 3");
    return nullptr;
  }
  std::array<Ref<entity::ZhenrongRules>, 3> by_sort;
  for (const int32_t id : rules) {
    const auto rule = DB::ZhenrongRulesMap.Find(id);
    // Unknown ids and sorts outside 1 to 3 are passed over, and the first rule of a sort keeps its
    // slot against a later duplicate.
    if (rule && rule->sort_id >= 1 && rule->sort_id <= 3 && !by_sort[rule->sort_id - 1])
      by_sort[rule->sort_id - 1] = rule;
  }
  // The list may be long enough and still lack a sort, for example with sorts 1, 1, 2. The size
  // check above is what lets the log line read three ids.
  if (!by_sort[0] || !by_sort[1] || !by_sort[2]) {
    Log::LogError(Format("rule empty {0} {1} {2}", rules[0], rules[1], rules[2]));
    return nullptr;
  }
  const auto params = New<ChampionshipZhenrongData>();
  params->rule_ids = {by_sort[0]->id, by_sort[1]->id, by_sort[2]->id};
  params->pic_id = "championships/" + by_sort[0]->pic_id;
  params->quality_list = by_sort[1]->quality;
  params->color_list = by_sort[2]->colors;
  return params;
}

// True with `cnt` at 0 means a bare dot, true with a positive `cnt` a numbered one. `cnt` is
// cleared first, so an early return never leaves the caller's old number.
bool ChampionshipControl::CheckRedDot(int32_t& cnt) const {
  cnt = 0;
  if (!model->info_data || !model->global_info || !model->global_info->active) return false;
  const auto& season = *model->global_info->active;
  const int64_t now = TimeUtils::GetServerTimeSec();
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_RACE_JINBIAO) || now < season.baoming_time) return false;
  // Not signed up: a bare dot invites the player to.
  if (!model->info_data->ch_info) return true;
  const auto tickets = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP);
  // A signed-up player has nothing to spend before the fights start, so the dot stays off until
  // then.
  if (!tickets || now < season.start_time) return false;
  cnt = UsesLeft(tickets);
  return cnt > 0;
}

}  // namespace dravik
