/*
 * Runs the window in which a player signs up for a season. OnRefresh draws the countdown, the
 * season's day, the three line-up rules and the state of the confirm button, then leaves the
 * line-up to UpdateDefenceZhenrong, which also runs alone when a line-up changes. The button leads
 * to the defence editor, so signing up goes by way of a line-up. Once the model reports the player
 * as signed up, HandleRecvChampionShipInfo closes this window and opens the championship's own.
 */
#include "features/championship/signup/championship_prepare_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/championship/championship_tips_panel.h"
#include "features/championship/season/championship_toplist_panel.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kGoldAndSilver = 3;
constexpr int32_t kToStart = 2;

// Null without a running season. The pointer belongs to the model, so it is used within one call
// and not kept across frames.
const PackChampionships::ChampionActiveInfo* SeasonOf(const ChampionshipModel& model) {
  return model.global_info && model.global_info->active ? model.global_info->active.get() : nullptr;
}

}  // namespace

ChampionshipPreparePanel::ChampionshipPreparePanel()
    : MyPanel2({.tree = "championships_apply_panel", .background = BackgroundMode::SolidColor}),
      _model(PluginMM::championship->model) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(kGoldAndSilver);
  RefreshOn(_model->RecvChampionshipInfo, &ChampionshipPreparePanel::HandleRecvChampionShipInfo);
  RefreshOn(PluginMM::zhenrong->model->OnZhenrongUpdate, &ChampionshipPreparePanel::UpdateDefenceZhenrong);
  ClickOn("btn_tips", [] { ChampionshipTipsPanel::ShowPanel(); });
  ClickOn("btn_reward", [] { ChampionshipToplistPanel::ShowPanel("reward"); });
  ClickOn("btn_edit", &ChampionshipPreparePanel::HandleEditZhenrong);
  ClickOn("btn_confirm", &ChampionshipPreparePanel::SignUp);
  ClickOnData<ZhenRongHeroInfo>(&ZhenrongUtils::ShowPlacedHero);
}

void ChampionshipPreparePanel::OnRefresh() {
  const auto* season = SeasonOf(*_model);
  if (!season || !_model->info_data) return;
  StartTask("_UpdateChampionshipTime", _UpdateChampionshipTime(FindChild("times"), season->start_time, kToStart));
  const int64_t now = TimeUtils::GetServerTimeSec();
  // The day is written only after the start, so the rounding up below gives at least 1. One second
  // in is day 1, 86400 seconds is still day 1, and 86401 is day 2. The season's length is a whole
  // division: 604800 seconds make 7 days.
  if (season->start_time < now) {
    const int32_t day = static_cast<int32_t>(std::ceil(static_cast<float>(now - season->start_time) / 86400.0F));
    SetText("info/date_info/Text",
            Lang::GetString("championship_enter_day", day, (season->end_time - season->start_time) / 86400));
  }
  const auto params = PluginMM::championship->GetZhenrongParams();
  // Without parameters the refresh ends here, and the rules, the button and the line-up stay as
  // they were.
  if (!params) return;
  // The ids are read by position: 0 is the theme, 1 the allowed qualities, 2 the colours. A change
  // to their order in the data would put the wrong rule in each box.
  const auto rule_of = [&](int index) { return DB::ZhenrongRulesMap[params->rule_ids[index]]; };
  const auto theme = rule_of(0);
  if (!theme->pic_id.empty()) SetSprite("info/icon", "championships/" + theme->pic_id);
  SetText("info/Text1", theme->desc);
  const auto qualities = rule_of(1);
  // The icon stands for the best quality allowed: 3, 5 and 4 give 5, and an empty list gives 0.
  int32_t highest = 0;
  for (const int32_t quality : qualities->quality) highest = std::max(highest, quality);
  SetSprite("info/icon_pz", AtlasNameUtils::GetEquipQualityIcon(highest));
  SetText("info/Text2", qualities->desc);
  const auto colours = rule_of(2);
  _colours->UpdateItems(colours->colors, [](Weak<SceneObject> item, int32_t colour) {
    mygui_ext::SetSprite(item, "icon", AtlasNameUtils::GetMonsterIcon(colour));
  });
  SetText("info/Text3", colours->desc);
  const bool signed_up = static_cast<bool>(_model->info_data->ch_info);
  // The button greys once the player has signed up, and SignUp has a case of its own for that
  // state.
  rect_ext::SetGrayAll(FindChild("bg_bottom/btn_group/btn_confirm"), signed_up, true, false);
  SetText("bg_bottom/btn_group/btn_confirm/Text",
          Lang::GetString(signed_up ? "championship_baoming_get" : "championship_baoming_btn"));
  SetActive("zhenrong_info/btn_edit", signed_up);
  UpdateDefenceZhenrong();
}

void ChampionshipPreparePanel::UpdateDefenceZhenrong() {
  // Tested again here because a line-up update calls this method directly, possibly before any
  // info has come.
  const bool signed_up = _model->info_data && _model->info_data->ch_info;
  SetActive("zhenrong_info", signed_up);
  if (!signed_up) return;
  const auto defence = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK,
                                                              WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
  // With no defence stored, the list keeps what it last showed.
  if (defence) _teamlist->UpdateItems(defence->heroList, &ChampionshipDefenceTipPanel::UpdateHeroItems);
}

void ChampionshipPreparePanel::HandleRecvChampionShipInfo() {
  // Info also arrives for players who have not signed up; for them the window stays open.
  if (!_model->info_data || !_model->info_data->ch_info) return;
  PlayHide();
  PluginMM::championship->ShowChampionshipPanel();
}

/// Signed up before the start, the button only tells how long until the fights begin.
void ChampionshipPreparePanel::SignUp() {
  const auto* season = SeasonOf(*_model);
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Only a signed-up player before the start gets the tip. Anyone else, and everyone from the
  // start second on, goes to the editor.
  if (season && _model->info_data && _model->info_data->ch_info && now < season->start_time) {
    const int32_t left = season->start_time - now;
    // The flag passed to the formatter is true only above one hour: 3601 seconds sets it, 3600
    // does not.
    return BaseMM::notice->ShowTip(
        Lang::GetString("championship_baoming_time", TimeUtils::Format_Time_By_Seconds(left, left > 3600)));
  }
  HandleEditZhenrong();
}

/// The defence's editor, with its hero picker open.
void ChampionshipPreparePanel::HandleEditZhenrong() { PluginMM::championship->OpenDefenceZhenrong(true); }

// `end_time` is the moment counted down to, which for kToStart is the season's start. Type 1 picks
// the text for the end, and any other value the one for the start.
Routine ChampionshipPreparePanel::_UpdateChampionshipTime(Weak<SceneObject> go, int32_t end_time, int32_t type) {
  if (!go) co_return;
  const std::string key = type == 1 ? "championship_wanfa_endtime" : "championship_wanfa_starttime";
  co_yield Task::Call(Countdown::Run(mygui_ext::FindChild(go, "Text"), end_time, Countdown::InText(key)));
  // The object may have been destroyed during the wait, so it is checked a second time before
  // hiding.
  if (go) go->SetActive(false);
}

}  // namespace dravik
