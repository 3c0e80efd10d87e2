/*
 * Decides the reward and challenge dots, the rank texts and the difficulty mappings of an
 * activity's stages. The reward checks read the stage list that the model holds for an activity
 * and difficulty, and answer no without one, so that list must have arrived before their dots can
 * light. Rank texts try the table of top ranks first and fall back to a share of all ranked.
 */
#include "features/activity/stages/active_tollgate_control.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/activity.h"
#include "data/defs/activity_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"
#include "util/convert/convert_utils.h"

namespace dravik {

using namespace PackActivityTollgate;
using ActiveDefs::ACTiVE_SORT_ID_FOR_CHALLENGE;

namespace {

constexpr int kDifficulties[] = {1, 2, 3};
/// A fight costs this much stamina at most: the dot asks for more.
constexpr int kStaminaOfAFight = 2;

const PeriodActivityControl& Activities() { return *PluginMM::period_activity; }

}  // namespace

void ActiveTollgateControl::OnAppInit() { PluginMM::scene->RegisterBehavior(kSceneSort, this); }

void ActiveTollgateControl::ShowActiveTollgatePanel(int active_id, std::string_view tag, int difficult) {
  ActiveTollgateMainPanel::ShowPanel(active_id, std::string(tag), difficult);
}

void ActiveTollgateControl::ShowActiveTollgateResultPanel(int active_id) {
  ActiveTollgateFinishPanel::ShowPanel(active_id);
}

// One claimable reward, for clearing or for rank, on one difficulty is enough, and the search
// stops there.
bool ActiveTollgateControl::CheckRewardHasRedflag(int active_id) const {
  for (const int difficult : kDifficulties) {
    if (CheckTongguanRewardRedflag(active_id, difficult) || CheckRankReddot(active_id, difficult)) return true;
  }
  return false;
}

// With the function started, 2 stamina leaves the dot off and 3 lights it.
bool ActiveTollgateControl::CheckTiaozhanRedflag(int active_id) const {
  return Activities().IsActiveFuncStart(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE) &&
         PluginMM::character->model->Character->vit > kStaminaOfAFight;
}

bool ActiveTollgateControl::CheckTongguanRewardRedflag(int active_id, int difficult) const {
  const Ref<B2C_ACTIVITY_TOLLGATE_LIST> list = model->GetTollgateList(active_id, difficult);
  if (!list) return false;
  if (list->items) {
    for (const Ref<TollgateItem>& stage : *list->items) {
      // Stages of other difficulties in the list are ignored; one unpassed stage of this
      // difficulty rules the reward out.
      if (stage->difficult == difficult && stage->status != TollgateItem::STATUS_PASSED) return false;
    }
  }
  return list->get_chapter_award == 0;
}

// Both the start and the end must have passed: the rank reward is offered once the challenge is
// over, to a player who holds a rank and has not claimed it.
bool ActiveTollgateControl::CheckRankReddot(int active_id, int difficult) const {
  const Ref<B2C_ACTIVITY_TOLLGATE_LIST> list = model->GetTollgateList(active_id, difficult);
  if (!list) return false;
  return Activities().IsActiveFuncStart(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE) &&
         Activities().IsActiveFuncEnd(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE) && list->get_rank_award == 0 &&
         list->my_rank_id > 0;
}

// A matching row without the rank does not end the search, since a later row may list it.
bool ActiveTollgateControl::IsTopRank(int active_id, int difficult, int rank) const {
  for (const Ref<entity::ActivityTollgateTopRank>& row : DB::ActivityTollgateTopRankList) {
    if (row->activity_id != active_id || row->difficult != difficult || !row->rank) continue;
    for (const Value& listed : *row->rank) {
      if (ConvertUtils::ToInt(listed.ToString()) == rank) return true;
    }
  }
  return false;
}

// The result has two meanings: a top rank comes back as the place itself, any other as a
// percentage. Rank 37 of 250 is 14.8, cut to 14; rank 1 of 300, if not a top rank, gives 0.
int ActiveTollgateControl::GetRankRate(int active_id, int difficult, int rank, int total_rank) const {
  if (IsTopRank(active_id, difficult, rank)) return rank;
  if (rank == 0 || total_rank <= 0) return 0;
  const float share = static_cast<float>(rank) * 100.0F / static_cast<float>(total_rank);
  return TruncToInt(share);
}

// Top ranks are handled first, so the rate below is always a percentage when the sign is added.
std::string ActiveTollgateControl::GetRankTitle(int active_id, int difficult, int rank, int total_rank) const {
  if (IsTopRank(active_id, difficult, rank)) return Lang::GetString("period_act_tollgate_rankid", rank);
  if (rank == 0) return "-";
  return Format("{0}%", GetRankRate(active_id, difficult, rank, total_rank));
}

// Difficulties 1, 2 and 3 give qualities 3, 4 and 5; others are logged and give 0.
int ActiveTollgateControl::GetQualityByDifficult(int difficult) const {
  if (difficult >= 1 && difficult <= 3) return difficult + 2;
  Log::LogError("difficult param invalid");
  return 0;
}

// Any value other than 1 or 2 counts as hard, without a log.
int ActiveTollgateControl::WanfaOf(int difficult) {
  if (difficult == 1) return WanFaDefs::WANFA_SORT_ID_ACTIVITY_TOLLGATE_EASY;
  if (difficult == 2) return WanFaDefs::WANFA_SORT_ID_ACTIVITY_TOLLGATE_NORMAL;
  return WanFaDefs::WANFA_SORT_ID_ACTIVITY_TOLLGATE_HARD;
}

void ActiveTollgateControl::ShowLeave() { PluginMM::fight->LeaveFight_GangBoss(); }

// Needs the local script setting and a fight that has neither ended nor failed to reconnect.
bool ActiveTollgateControl::CanPlayOffline() const {
  return App::config->use_local_lua && !fight::Battle::IsFightEnd && !fight::Battle::FightReconnectFail;
}

}  // namespace dravik
