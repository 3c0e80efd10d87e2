/*
 * Asks the player to confirm a changed defence line-up and sends it on agreement. OnRefresh draws
 * the line-up given at construction, with its power, its heroes and a tip that depends on whether
 * the season has begun. The second button runs Confirm, while the first only closes the window.
 * UpdateHeroItems is static and draws from its arguments alone, so the sign-up window can use it
 * for its own list.
 */
#include "features/championship/signup/championship_defence_tip_panel.h"

#include "core/module/plugin_mm.h"
#include "features/campaign/tollgate_utils.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_cards.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "resource/lang/lang.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

ChampionshipDefenceTipPanel::ChampionshipDefenceTipPanel(Ref<ZhenRongDetail> data)
    : MyPanel2({.tree = "championships_apply_tips", .background = BackgroundMode::SolidColor, .closes_on = {"btn1"}}),
      zhenrong(std::move(data)) {
  ClickOn("btn2", &ChampionshipDefenceTipPanel::Confirm);
  ClickOnData<ZhenRongHeroInfo>(&ZhenrongUtils::ShowPlacedHero);
}

void ChampionshipDefenceTipPanel::UpdateHeroItems(Weak<SceneObject> item, Ref<ZhenRongHeroInfo> data) {
  // Lets a tap on the tile hand this hero to ShowPlacedHero.
  mygui_ext::SetData(item, data);
  TollgateUtils::UpdateTollgateHero(item, data, 0);
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "tupolevelbox");
  // A place without a hero hides the box, which also keeps the update below from running on null.
  box->SetActive(data->ch_hero != nullptr);
  if (data->ch_hero) HeroUtils::updateTupoLevelBox(box, data->ch_hero);
}

void ChampionshipDefenceTipPanel::OnRefresh() {
  SetText("zhenrong_info/power/Text", zhenrong->fight_capacity);
  _teamlist->UpdateItems(zhenrong->heroList, &ChampionshipDefenceTipPanel::UpdateHeroItems);
  const auto& season = PluginMM::championship->model->global_info;
  // An unknown season counts as not started, and so does the start second itself.
  const bool started = season && season->active && season->active->start_time < TimeUtils::GetServerTimeSec();
  SetText("tip", Lang::GetString(started ? "championship_defence_tip2" : "championship_defence_tip1"));
}

/// Sends the line-up, which the editor then no longer needs to keep open.
void ChampionshipDefenceTipPanel::Confirm() {
  PluginMM::zhenrong->model->SendChange(zhenrong);
  // The editor's panel is touched only once it is known to be visible.
  if (PluginMM::zhenrong->IsZhenrongPanelVisable()) PluginMM::zhenrong->zhenrongpanel->PlayHide();
  PlayHide();
}

}  // namespace dravik
