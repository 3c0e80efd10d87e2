/*
 * Shows one line of text under the guide hero's title, and on a click runs the callback and then
 * hides. The static methods differ only in the text and in what the callback does: the caller's
 * action, the request for a second try, or nothing.
 */
#include "battle/dialogs/fight_talktips_panel.h"

#include "battle/director/battle.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "features/campaign/tollgate_control.h"
#include "resource/lang/lang.h"

namespace dravik {
namespace {

// Only the title of this hero's row is used.
constexpr int32_t kGuideHero = 11403;

}  // namespace

FightTalktipsPanel::FightTalktipsPanel(std::string dialog, Action<> callback)
    : MyPanel2({.tree = "fight_talktips_panel",
                .depth = PanelDepth::Scenario,
                .hide_flag = HideFlag::HideUI,
                .hide_when_leave_scene = false}),
      _dialog(std::move(dialog)),
      _callback(std::move(callback)) {}

Ref<FightTalktipsPanel> FightTalktipsPanel::ShowDialogPanel(std::string dialog, Action<> callback) {
  return ShowNew<FightTalktipsPanel>(std::move(dialog), std::move(callback));
}

Ref<FightTalktipsPanel> FightTalktipsPanel::ShowRefight(int32_t tollgate_id, int32_t zhenrong_id, int32_t active_id) {
  // The ids are captured by copy, because the click comes after this method has returned.
  return ShowDialogPanel(Lang::GetString("fight_tongse_refight"), Unowned([=] {
    // Set before the request is sent, so that the mark is already there when the new battle
    // begins.
    fight::Battle::LastIsTongseFight = true;
    PluginMM::tollgate->model->SendC2M_TOLLGATE_ENTRY_NEW(tollgate_id, zhenrong_id, active_id, true);
  }));
}

Ref<FightTalktipsPanel> FightTalktipsPanel::ShowRefightEnter() {
  return ShowDialogPanel(Lang::GetString("fight_tongse_refight2"), {});
}

void FightTalktipsPanel::OnRefresh() {
  SetText("bg_dilaog/role_name_info/Text", DB::HeroBaseMap[kGuideHero]->title);
  SetText("desc", _dialog);
}

void FightTalktipsPanel::OnClick(const std::string& /*id*/) {
  _callback();
  Hide();
}

}  // namespace dravik
