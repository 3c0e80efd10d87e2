/*
 * Combines three sources: yesterday's figures from ch_info, the defence line-up from the line-up
 * module and the fights from the history. OnShow asks for the history, while OnRefresh draws what
 * is already held, so the list may first show older entries. The answer then redraws the list
 * alone through UpdateRecordInfo. That method makes its own checks, because it is reached both
 * from OnRefresh and from the event.
 */
#include "features/championship/record/championship_day_summary_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/common_defs.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/championship/record/championship_record_views.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackChampionships;

ChampionshipDaySummaryPanel::ChampionshipDaySummaryPanel()
    : MyPanel2({.tree = "championships_result1", .background = BackgroundMode::SolidColor}),
      model(PluginMM::championship->model) {
  RefreshOn(model->RecvHistoryInfo, &ChampionshipDaySummaryPanel::UpdateRecordInfo);
  ClickOn("score_info", [] { BaseMM::notice->ShowTip(Lang::GetString("championship_record_tips")); });
}

void ChampionshipDaySummaryPanel::OnShow() { model->SendC2M_CHAMPION_SHIP_GET_HISTORY(); }

void ChampionshipDaySummaryPanel::OnRefresh() {
  if (!model->global_info || !model->global_info->active || !model->info_data) return;
  const auto& info = model->info_data->ch_info;
  // Without a settled yesterday the title, score and grade are not touched, though the history
  // event can still draw the list.
  if (!info || !info->yestoday) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Days since the start, rounded up, less one for the day still running: 216000 seconds are 2.5
  // days, rounded up to 3, which makes yesterday day 2.
  const int32_t day =
      static_cast<int32_t>(std::ceil(static_cast<float>(now - model->global_info->active->start_time) / 86400.0F)) - 1;
  SetText("title", Lang::GetString("championship_yestoday_title", day));
  SetText("score/score", info->score);
  const Ref<ZhenRongDetail> defence = PluginMM::zhenrong->GetZhenrongByWanfa(
      ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
  // Without a defence line-up the team and the power keep whatever the tree showed before.
  if (defence) {
    _teamlist->UpdateItems(defence->heroList, &ChampionshipDefenceTipPanel::UpdateHeroItems);
    SetText("power/Text", defence->fight_capacity);
  }
  const YestodayInfo& yesterday = *info->yestoday;
  const int32_t attacked = yesterday.attacked_times.value_or(0);
  const int32_t lost = yesterday.attacked_fail_times.value_or(0);
  // The server counts attacks and losses, so the defences held are the difference: 10 attacks with
  // 3 lost show 7 and 3.
  SetText("info/Text", Lang::GetString("championship_record_winlose", attacked - lost, lost));
  const int32_t grade = yesterday.defence_evaluate.value_or(0);
  // Grade 0 means that there is none, so the icon is hidden and the text below says so instead of
  // naming a rate.
  SetActive("appraise_info/icon", grade != 0);
  if (grade != 0) {
    SetText("appraise_info/icon/Text", ChampionshipControl::GetQualityName(grade));
    const auto& rate = yesterday.defence_rate;
    SetText("appraise_info/Text2",
            Lang::GetString("championship_record_add_perc", rate ? std::to_string(*rate) : std::string()));
  } else {
    SetText("appraise_info/Text2", Lang::GetString("championship_record_zero"));
  }
  UpdateRecordInfo();
}

/// Every defence up to the last settlement; without a settled day yet, every defence until now.
void ChampionshipDaySummaryPanel::UpdateRecordInfo() {
  if (!model->history_info) return;
  const auto& info = model->info_data ? model->info_data->ch_info : nullptr;
  int64_t cut_off = TimeUtils::GetServerTimeSec();
  if (info && info->all && info->all->history_rates && !info->all->history_rates.empty()) {
    // The last element is taken as the latest settlement, so the rates must stay in order of time.
    cut_off = info->all->history_rates->back()->tm;
  }
  const std::string& own = PluginMM::character->model->Character->unique_key;
  Array<Ref<PKHistory>> defences;
  for (const Ref<PKHistory>& entry : model->history_info->pk_logs) {
    // Only fights against this player count, and only those strictly before the cut-off: with 5000
    // a fight at 4999 is kept and one at 5000 is not.
    if (entry->attacked_uk == own && entry->timestamp < cut_off) defences.push_back(entry);
  }
  SetActive("scroll_guard_info", !defences.empty());
  if (defences.empty()) return;
  _records->UpdateItems(defences, {[](Weak<SceneObject> item, Ref<PKHistory> data) {
    // The tile drawer is shared with the record panel; false keeps the replay button hidden here.
    ChampionshipDefenceLogic::UpdateRecord(item, data, false);
  }});
}

}  // namespace dravik
