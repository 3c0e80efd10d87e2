/*
 * Draws how far the player's score has come within the present arena class, and opens the versus
 * window once a looked-up player's information arrives. Two events of the arena model drive it:
 * one redraws the standing, the other hands the found player on.
 */
#include "features/arena/levels/arena_level_up_panel.h"

#include "core/module/plugin_mm.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "resource/lang/lang.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/effects/clip_slider.h"

namespace dravik {

ArenaLevelUpPanel::ArenaLevelUpPanel() : MyPanel2({.tree = "arena_levelup_panel", .mode = ShowMode::Modal}) {
  RefreshOn(PluginMM::arena->model->OnRecvArenaInfo);
  RefreshOn(PluginMM::arena->model->OnRecvGetTargetArenaInfo, &ArenaLevelUpPanel::HandleRecvTargetInfo);
  ClickOn("btn_search", [] {});
}

Ref<ArenaLevelUpPanel> ArenaLevelUpPanel::ShowPanel() { return ShowNew<ArenaLevelUpPanel>(); }

void ArenaLevelUpPanel::UpdateResult(const Weak<SceneObject>& item, int32_t data) {
  // Values other than 0, 1 and 2 show the icon with whatever sprite it already has.
  mygui_ext::SetActive(item, "icon", data != 0);
  if (data == 1 || data == 2) mygui_ext::SetSprite(item, "icon", Format("arena/icon_grade{0}", data));
}

void ArenaLevelUpPanel::OnRefresh() {
  SetText("result/tips", Format(Lang::GetString("arena_levelup_tips"), 0));
  // The arena's reply may leave out the player's standing: the class and its bar then stay as built.
  const Ref<PackArena::ChArenaInfo> standing = PluginMM::arena->model->OwnStanding();
  const Ref<entity::ArenaLevel> level = PluginMM::arena->GetPlayerArenaLevel();
  if (!standing || !level) return;
  const int32_t score = standing->score;
  // Both ends of the class count, so 100 to 199 spans 100 and a score of 130 reads `30/100`.
  const int32_t span = level->max - level->min + 1;
  const Weak<SceneObject> season = _season;
  PluginMM::arena->UpdateArenaIcon(mygui_ext::FindChild(season, "level"), level, true);
  // The check on the span avoids a division by zero, and the bar then stays empty.
  mygui_ext::FindChild<ClipSlider>(season, "process_bar/slider_bar")
      ->SetValues(0, span > 0 ? static_cast<float>(score - level->min) / static_cast<float>(span) : 0.F);
  mygui_ext::SetText(season, "process_bar/percent", Format("{0}/{1}", score - level->min, span));
}

void ArenaLevelUpPanel::HandleRecvTargetInfo(Ref<PackArena::ArenaEnemy> enemy) {
  // No earlier fight belongs to a looked-up player, hence the null where the record panel passes
  // the fight to be avenged.
  ArenaVsPanel::ShowVsPanel(enemy, nullptr, false);
}

}  // namespace dravik
