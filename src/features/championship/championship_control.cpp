#include "features/championship/championship_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/hero.h"
#include "data/db/tables/mode.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "features/championship/championship_messages.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/mail/mail_box_control.h"
#include "features/role/counter_model.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kTicketCounter = 4;
constexpr uint32_t kOtherRewards = 3;
constexpr uint32_t kChampionshipModule = 20;

}  // namespace

void ChampionshipControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_RACE_JINBIAO,
                                    {this, [this](int32_t) { ShowChampionshipPanel(); }});
}

// TODO(championship): ask for the player's standing at the first scene's entry.
void ChampionshipControl::GetChampionshipInfo() {}

// TODO(championship): the battle's result.
void ChampionshipControl::HandleFightFinish() {}

// TODO(championship): reset the defeats, counter 5.
void ChampionshipControl::PlayAdsCallback() {}

bool ChampionshipControl::CheckChampionShow() const {
  if (!model->global_info || !model->global_info->active) return false;
  const auto& season = *model->global_info->active;
  const int32_t now = TimeUtils::GetServerTimeSec();
  return !season.is_close.value_or(false) && season.baoming_time < now && now < season.end_time;
}

// TODO(championship): the window of the season's phase.
void ChampionshipControl::ShowChampionshipPanel() { NoticeControl::ShowComingTip(); }

Ref<PackReward::Reward> ChampionshipControl::GetEndReward() const {
  const auto entry = PluginMM::mailbox->model->otherRewardMap.Find(kOtherRewards);
  if (!entry || !*entry || !(*entry)->reward) return nullptr;
  for (const Ref<PackReward::Reward>& reward : (*entry)->reward) {
    if (reward->module_id == kChampionshipModule) return reward;
  }
  return nullptr;
}

// TODO(championship): the season's reward arriving in the town.
void ChampionshipControl::HandleMailUpdate() {}

// TODO(championship): the introduction, once its window is built.
void ChampionshipControl::CheckChampionShipOpen() {}

// TODO(championship): the defence's editor.
void ChampionshipControl::OpenDefenceZhenrong() {}

// TODO(championship): the defence's confirmation, which sends the line-up.
void ChampionshipControl::ShowDefenceTips(const Ref<ZhenRongDetail>& /*data*/) {}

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
  const float ahead = static_cast<float>(rank - 1) * 100.0F / static_cast<float>(total);
  return Lang::GetString("championship_toplist_rate", Format("{0:F1}", ahead));
}

std::string ChampionshipControl::GetQualityName(int32_t quality) {
  static constexpr std::array<std::string_view, 5> kNames = {"C", "B", "A", "S", "SS"};
  return std::string(quality >= 1 && quality <= 5 ? kNames[quality - 1] : "U");
}

std::string ChampionshipControl::GetEvaluateRichText(int32_t evaluate) const {
  const int32_t quality =
      model->global_info && model->global_info->active ? int32_t{model->global_info->active->quality} : 0;
  for (const Ref<entity::ChampionShipReward>& row : DB::ChampionShipRewardList) {
    if (row->quality != quality || row->evaluate != evaluate) continue;
    static constexpr std::array<std::string_view, 5> kIcons = {"#614", "#613", "#607", "#608", "#609"};
    return std::string(row->ranking >= 1 && row->ranking <= 5 ? kIcons[row->ranking - 1] : "");
  }
  Log::LogError(Format("evaluate {0} quality {1} reward empty", evaluate, quality));
  return "";
}

std::string ChampionshipControl::GetRuleDesc(int32_t rule_id) {
  const auto rule = DB::ZhenrongRulesMap.Find(rule_id);
  return rule ? rule->desc : std::string();
}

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
    if (rule && rule->sort_id >= 1 && rule->sort_id <= 3 && !by_sort[rule->sort_id - 1])
      by_sort[rule->sort_id - 1] = rule;
  }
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

bool ChampionshipControl::CheckRedDot(int32_t& cnt) const {
  cnt = 0;
  if (!model->info_data || !model->global_info || !model->global_info->active) return false;
  const auto& season = *model->global_info->active;
  const int32_t now = TimeUtils::GetServerTimeSec();
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_RACE_JINBIAO) || now < season.baoming_time) return false;
  // Not signed up: a bare dot invites the player to.
  if (!model->info_data->ch_info) return true;
  const auto tickets = PluginMM::conter->GetCounter(kTicketCounter);
  if (!tickets || now < season.start_time) return false;
  cnt = *tickets->now_storeup_count - *tickets->count;
  return cnt > 0;
}

}  // namespace dravik
