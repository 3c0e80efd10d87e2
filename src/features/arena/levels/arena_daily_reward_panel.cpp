/*
 * Shows the daily reward of the player's present arena class in the same window tree as the first
 * reward, switching the tree's parts over at each drawing. The ok button closes it, and so does
 * the model's event for a received daily reward.
 */
#include "features/arena/levels/arena_daily_reward_panel.h"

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

ArenaDailyRewardPanel::ArenaDailyRewardPanel()
    : MyPanel2(Dialog("arena_first_reward_panel", {.closes_on = {"btn_ok"}})) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  RefreshOn(PluginMM::arena->model->OnRecvOverDayReward, &ArenaDailyRewardPanel::Hide);
}

Ref<ArenaDailyRewardPanel> ArenaDailyRewardPanel::ShowPanel() { return ShowNew<ArenaDailyRewardPanel>(); }

void ArenaDailyRewardPanel::OnRefresh() {
  SetTextAndActive("title", Lang::GetString("arena_main_day_reward_title"));
  const Ref<entity::ArenaLevel> level = PluginMM::arena->GetPlayerArenaLevel();
  if (level) PluginMM::arena->UpdateArenaIcon(_level, level, false);
  // `text` and `rewards` are the parts that the first reward's panel fills; here they give way to
  // `reward_info`, which holds this panel's list.
  SetActive("text", false);
  SetActive("rewards", false);
  SetActive("reward_info", true);
  // Without a known class the list is given an empty array, so that no earlier rewards stay on
  // show.
  _rewards->UpdateItems(level ? ArenaControl::RewardsOf(level->day_rewards) : Array<Ref<entity::EquipItem>>{},
                        Unowned([](Weak<SceneObject> cell, Ref<entity::EquipItem> item) {
    TollgateUtils::UpdateEquipItemV2(cell, item);
  }));
}

}  // namespace dravik
