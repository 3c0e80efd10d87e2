/*
 * Shows the player's present arena class with the items granted for first reaching it; a tap on an
 * item opens its tip and the ok button closes the window.
 */
#include "features/arena/levels/arena_first_reward_panel.h"

#include "core/module/plugin_mm.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "resource/lang/lang.h"
#include "ui/widgets/list/list.h"

namespace dravik {

ArenaFirstRewardPanel::ArenaFirstRewardPanel()
    : MyPanel2({.tree = "arena_first_reward_panel", .mode = ShowMode::Modal, .closes_on = {"btn_ok"}}) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

Ref<ArenaFirstRewardPanel> ArenaFirstRewardPanel::ShowPanel() { return ShowNew<ArenaFirstRewardPanel>(); }

void ArenaFirstRewardPanel::OnRefresh() {
  const Ref<entity::ArenaLevel> level = PluginMM::arena->GetPlayerArenaLevel();
  // The badge, the text and the list all come from the class, so without one nothing is drawn or
  // cleared.
  if (!level) return;
  PluginMM::arena->UpdateArenaIcon(_level, level, true);
  SetText("text", Lang::GetString("arena_first_reward_title", level->title));
  // Takes the class's `first_rewards`, where the daily panel on the same window tree takes
  // `day_rewards`.
  _rewards->UpdateItems(ArenaControl::RewardsOf(level->first_rewards),
                        Unowned([](Weak<SceneObject> cell, Ref<entity::EquipItem> item) {
    TollgateUtils::UpdateEquipItemV2(cell, item);
  }));
}

}  // namespace dravik
