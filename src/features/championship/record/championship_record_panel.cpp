/*
 * Draws the season's figures in the frame and on the tabs, and leaves the two logs to its child
 * views. OnShow requests the history; the answer refreshes this panel, and each child listens for
 * it on its own. Both children read the same model, so nothing is handed down to them.
 */
#include "features/championship/record/championship_record_panel.h"

#include "core/module/plugin_mm.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/championship/record/championship_record_views.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle_group.h"

namespace dravik {

using namespace PackChampionships;

ChampionshipRecordPanel::ChampionshipRecordPanel()
    : MyPanel2({.tree = "championships_diary_panel", .background = BackgroundMode::SolidColor}),
      _model(PluginMM::championship->model) {
  _attack = AddChild<ChampionshipAttackLogic>("viewstack/attack");
  _defence = AddChild<ChampionshipDefenceLogic>("viewstack/guard");
  RefreshOn(_model->RecvHistoryInfo);
}

void ChampionshipRecordPanel::OnShow() { _model->SendC2M_CHAMPION_SHIP_GET_HISTORY(); }

void ChampionshipRecordPanel::OnRefresh() {
  // The figures need ch_info but not the history, so they can be drawn before the answer arrives.
  if (!_model->global_info || !_model->info_data || !_model->info_data->ch_info) return;
  const ChampionChInfo& info = *_model->info_data->ch_info;
  mygui_ext::SetText(_score.get(), info.score);
  mygui_ext::SetText(_standing.get(),
                     PluginMM::championship->GetEvaluateRichText(info.evaluate) +
                         ChampionshipControl::GetRankStr(info.rank.value_or(0), info.player_num.value_or(0)));
  _tabs->SelectItemByIndex(0);
  const int32_t grade = info.today ? info.today->defence_evaluate.value_or(0) : 0;
  // Clears the label when today has no grade, so that an earlier one does not stay on the tab.
  SetText("tap_group/guard/Text", grade > 0 ? ChampionshipControl::GetQualityName(grade) : std::string());
  // Without season totals both scores show 0 rather than an old number.
  const int32_t attack = info.all ? int32_t{info.all->attack_score} : 0;
  const int32_t defence = info.all ? int32_t{info.all->defence_score} : 0;
  // Each tab holds its score in two texts, which have to be written together to agree.
  for (const char* label : {"tap_group/attack/Text1", "tap_group/attack/Text2"}) SetText(label, attack);
  for (const char* label : {"tap_group/guard/Text1", "tap_group/guard/Text2"}) SetText(label, defence);
}

}  // namespace dravik
