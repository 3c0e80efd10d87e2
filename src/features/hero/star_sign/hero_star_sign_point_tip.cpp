/*
 * Shows one star-sign point's bonus and cost and sends its activation. OnRefresh gathers the row's
 * item, silver and iron costs into one sum and draws a cell for each entry with the held and
 * needed amounts. The button depends on the mark that HeroStarSignPanel::Refresh left in the same
 * row.
 */
#include "features/hero/star_sign/hero_star_sign_point_tip.h"

#include "core/module/plugin_mm.h"
#include "data/defs/equip_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_utils.h"
#include "features/role/character_control.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

/// What the player holds of a cost: silver and iron from the character, anything else from the bag.
int64_t Held(int32_t item_id) {
  const auto& role = PluginMM::character->model->Character;
  // Silver and iron are counted on the character, not in the bag; before the character data is
  // there they count as 0.
  if (item_id == EquipDefs::FUNCTION_EQUIP_ID_SILVER_OVERFLOW) return role ? role->silver : 0;
  if (item_id == EquipDefs::FUNCTION_EQUIP_ID_IRON_OVERFLOW) return role ? role->iron : 0;
  return PluginMM::package->model->GetEquipNumberByID(item_id);
}

}  // namespace

HeroStarSignPointTip::HeroStarSignPointTip(Ref<entity::HeroStarSignBase> info, Ref<HeroInfo> heroinfo)
    : MyPanel2(Dialog("hero_xingzuo_tips", {.closes_on = {CompId::OUTSIDE}})),
      info(std::move(info)),
      heroinfo(std::move(heroinfo)) {
  ClickOn("btn_activate", &HeroStarSignPointTip::Activate);
  ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox);
}

Ref<HeroStarSignPointTip> HeroStarSignPointTip::showPanel(const Ref<entity::HeroStarSignBase>& info,
                                                          const Ref<HeroInfo>& heroinfo) {
  hidepanel();
  return ShowNew<HeroStarSignPointTip>(info, heroinfo);
}

void HeroStarSignPointTip::hidepanel() { UIManager::HidePanel<HeroStarSignPointTip>(); }

void HeroStarSignPointTip::OnRefresh() {
  if (!info) return;
  SetText("title1", info->effect_title);
  SetText("Text", info->effect_des);
  // One sum for all three kinds of cost lets a single list draw them, in the order kept by
  // in_order.
  HeroUtils::ItemSum costs;
  HeroUtils::addSpiltItem(costs, info->active_item);
  HeroUtils::AddOneSpitItem(costs, EquipDefs::FUNCTION_EQUIP_ID_SILVER_OVERFLOW, info->active_silver);
  HeroUtils::AddOneSpitItem(costs, EquipDefs::FUNCTION_EQUIP_ID_IRON_OVERFLOW, info->active_iron);
  // The callback captures the sum by value, so it can look up ids without depending on this
  // method's local.
  _costs->UpdateItems(costs.in_order, [costs](Weak<SceneObject> item, Ref<ItemBoxInfo> cost) {
    mygui_ext::SetData(item, cost);
    ItemUtils::UpdateItemBoxBaseNoBorder(mygui_ext::FindChild(item, "itembox"), cost);
    mygui_ext::SetActive(item, "bottom1", true);
    const int64_t held = Held(costs.IdOf(cost));
    // Only a shortage is coloured: 3 held of 5 shows a red 3, while 5 of 5 stays plain.
    const std::string format = held < cost->num ? "<color=red1>{0}</color>/{1}" : "{0}/{1}";
    mygui_ext::SetText(item, "bottom1/num",
                       Format(format, LangUtils::GetNumStr(held), LangUtils::GetNumStr(cost->num)));
  });
  // The button follows the tree's rule alone; the amounts held don't hide it.
  SetActive("btn_activate", info->can_active);
}

void HeroStarSignPointTip::Activate() {
  // Sends only the hero and the point; the tree changes once the hero model reports the update to
  // HeroStarSignPanel.
  PluginMM::hero->model->SendActivityStar(heroinfo->ch_heroid(), info->point_id);
}

}  // namespace dravik
