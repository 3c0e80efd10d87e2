/*
 * Shows the rewards of a group of tower floors and a help page as two children of one dialog. The
 * tab strip is set to selectID when it is initialised. The reward child picks the boss floors that
 * share the current floor's base level, numbers them, turns them highest first and draws a nested
 * list of item boxes for each.
 */
#include "features/babel/panels/babel_reward_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/babel/babel_utils.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "resource/lang/lang.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

BabelRewardPanel::BabelRewardPanel() : MyPanel2(Dialog("douman_reward_panel", {.closes_on = {CompId::OUTSIDE}})) {
  m_reward = AddChild<BabelRewardLogic>("viewstack/reward");
  m_help = AddChild<BabelHelpLogic>("viewstack/help");
}

void BabelRewardPanel::OnInitComp(const std::string& id) {
  if (id == "tags") _tags->SelectItemById(selectID);
}

BabelRewardLogic::BabelRewardLogic() { ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox); }

void BabelRewardLogic::OnRefresh() {
  const Ref<entity::BabelBase> current = BabelUtils::GetCurOneBabel();
  Array<Ref<entity::BabelBase>> floors = DB::BabelBaseList.Where([&](const auto& floor) {
    return floor->sort_id == BabelModel::BABEL_BOSS_TYPE && floor->base_level == current->base_level;
  });
  // The shared rows carry their place among the group's battle floors.
  int32_t index = 0;
  // Numbered before the sort, in the order that the table yields them: rows met as 10, 20, 30 get
  // 1, 2, 3 and are then listed as 3, 2, 1.
  for (const auto& floor : floors) floor->index = ++index;
  floors.Sort([](const auto& a, const auto& b) { return b->id - a->id; });

  const auto& babel = PluginMM::babel->model->babel_data;
  // Until the tower's data is there the best level counts as 0, so a floor with a positive id
  // shows as not yet won.
  const int32_t max_level = babel ? *babel->max_level : 0;
  FindChild<List>("content")->UpdateItems(floors,
                                          {this, [max_level](Weak<SceneObject> item, Ref<entity::BabelBase> floor) {
    item->name = Format("rewarditem{0}", floor->index);
    mygui_ext::SetText(item, "name", floor->name);
    mygui_ext::SetActive(item, "bg", floor->index % 2 == 1);
    // Floor ids are compared directly with the best level: at 20, floor 20 counts as won and floor
    // 30 as ahead.
    const bool ahead = floor->id > max_level;
    // An item that the tables lack (its look-up logs) is left out.
    SharedArray<Ref<ItemBoxInfo>> rewards = Array<Ref<ItemBoxInfo>>{};
    for (const auto& reward : ItemUtils::GetItemList(floor->first_rewards)) {
      if (reward->baseinfo) rewards->push_back(reward);
    }
    mygui_ext::FindChild<List>(item, "item_list")
        ->UpdateItems(rewards, Unowned([ahead](Weak<SceneObject> entry, Ref<ItemBoxInfo> reward) {
      entry->name = Format("itembox{0}", reward->baseinfo->id);
      ItemUtils::UpdateItemBoxBaseNoBorder(mygui_ext::FindChild(entry, "itembox"), reward);
      // The tip and the won mark exclude each other, and both are set at each drawing, so a cell
      // keeps neither from an earlier one.
      mygui_ext::SetActive(entry, "tip", ahead);
      if (ahead) mygui_ext::SetText(entry, "tip", Lang::GetString("babel_tip13"));
      mygui_ext::SetActive(entry, "icon_get", !ahead);
    }));
  }});
}

}  // namespace dravik
