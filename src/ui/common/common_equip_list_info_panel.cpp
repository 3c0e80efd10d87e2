/*
 * Fills a dialog with a title and one item box per reward, and shows the tip of a reward when its
 * box is clicked. The panel keeps the title and list it was built with, and each refresh lays them
 * out again.
 */
#include "ui/common/common_equip_list_info_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "ui/widgets/list/list.h"

namespace dravik {

CommonEquipListInfoPanel::CommonEquipListInfoPanel(std::string title, Array<Ref<entity::RewardEquipItem>> equip_list)
    : MyPanel2(
          Dialog("drop_item_tips", {.effect = ShowEffect::Alpha | ShowEffect::Slide, .closes_on = {CompId::OUTSIDE}})),
      _title(std::move(title)),
      _equip_list(std::move(equip_list)) {
  ClickOnData<entity::RewardEquipItem>(&ItemUtils::ShowTipOfReward);
}

Ref<CommonEquipListInfoPanel> CommonEquipListInfoPanel::ShowTip(std::string title,
                                                                Array<Ref<entity::RewardEquipItem>> equip_list) {
  return ShowNew<CommonEquipListInfoPanel>(std::move(title), std::move(equip_list));
}

void CommonEquipListInfoPanel::OnRefresh() {
  SetText("title_style2/Text", _title);
  _items->UpdateItems(_equip_list, &CommonEquipListInfoPanel::OnInitItem);
}

void CommonEquipListInfoPanel::OnInitItem(Weak<SceneObject> item, Ref<entity::RewardEquipItem> info) {
  // The data's type has to match the one given to ClickOnData in the constructor, whose handler
  // receives it.
  mygui_ext::SetData(item, info);
  const auto box = New<ItemBoxInfo>();
  // The reward holds just an id for its equipment, so the box takes the description from the table
  // and the count from the reward.
  box->baseinfo = DB::EquipBaseDic[info->equip_id];
  box->num = info->num;
  ItemUtils::UpdateItemBoxBase(item, box);
}

}  // namespace dravik
