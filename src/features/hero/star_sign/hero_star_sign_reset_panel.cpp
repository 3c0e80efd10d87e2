/*
 * Offers the reset of a hero's star signs for an item or for gold. The selected toggle sets
 * m_resettype through OnChange, and OnRefresh derives the returned items, the texts, the cost and
 * the button's look from it. Reset then sends the same type, so what is sent matches the last
 * choice drawn.
 */
#include "features/hero/star_sign/hero_star_sign_reset_panel.h"

#include "core/module/plugin_mm.h"
#include "data/defs/equip_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

HeroStarSignResetPanel::HeroStarSignResetPanel(Ref<HeroInfo> heroinfo)
    : MyPanel2(Dialog("hero_xingzuo_reset", {.closes_on = {CompId::OUTSIDE}})), heroinfo(std::move(heroinfo)) {
  ClickOn("btn_reset", &HeroStarSignResetPanel::Reset);
  // Both events can change what the player holds, and with it whether the button is grey.
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate);
  RefreshOn(PluginMM::character->model->EventCharacterUpdate);
}

Ref<HeroStarSignResetPanel> HeroStarSignResetPanel::showPanel(const Ref<HeroInfo>& heroinfo) {
  hidepanel();
  return ShowNew<HeroStarSignResetPanel>(heroinfo);
}

void HeroStarSignResetPanel::hidepanel() { UIManager::HidePanel<HeroStarSignResetPanel>(); }

void HeroStarSignResetPanel::OnRefresh() {
  if (!heroinfo) return;
  // The list of returned items depends on the way of paying, so it is fetched again on each
  // redraw.
  Array<Ref<ItemBoxInfo>> items = heroinfo->GetRestXingzuoItemList(m_resettype);
  items.Sort([](const Ref<ItemBoxInfo>& a, const Ref<ItemBoxInfo>& b) {
    // Heaviest first, with 0 for an item that has no table row.
    return (a->baseinfo ? a->baseinfo->rank_weight : 0) > (b->baseinfo ? b->baseinfo->rank_weight : 0);
  });
  _items->UpdateItems(items, [](Weak<SceneObject> item, Ref<ItemBoxInfo> entry) {
    ItemUtils::UpdateItemBoxBaseNoBorder(mygui_ext::FindChild(item, "itembox"), entry);
  });
  // The type is part of the text key: 1 reads hero_star_resettip1 and 2 reads hero_star_resettip2.
  // The button text below is chosen in the same way.
  SetText("item_info/Text", Lang::GetString(Format("hero_star_resettip{0}", m_resettype)));
  SetText("tip", Lang::GetString("hero_star_reset1"));
  int64_t cost = 0;
  bool allowed = false;
  if (m_resettype == Reset_BY_ITEM) {
    const int64_t held = PluginMM::package->model->GetEquipNumberByID(EquipDefs::FUNCTION_EQUIP_ID_HERO_STAR_SIGN);
    SetActive("tips2", true);
    SetText("tips2", Format(Lang::GetString("hero_star_resettip3"), held));
    cost = 1;
    // Holding the one item that the reset costs is enough: the reset takes one, so a rule of two or more would
    // refuse a player who can pay, and the server takes the last one too.
    allowed = held >= cost;
  } else {
    // The gold price is the sum over the activated points: three points at 10, 20 and 30 cost 60,
    // and none cost 0.
    for (const auto& row : heroinfo->GetStarSignEffect()) cost += row->reset_gold;
    SetText("tips2", "");
    // The item branch switches this text on, so the gold branch has to hide it again after a
    // change of type.
    SetActive("tips2", false);
    const auto& role = PluginMM::character->model->Character;
    // Gold equal to the cost pays it, as the item's rule allows exactly its cost and the server charges no more.
    allowed = role && role->gold >= cost;
  }
  SetText("btn_reset/Text", Format(Lang::GetString(Format("hero_star_resetuse{0}", m_resettype)), cost));
  mygui_ext::SetCommButtonGray(_reset.get(), !allowed);
}

void HeroStarSignResetPanel::OnChange(const std::string& /*id*/) {
  const Weak<ToggleGroup> group = FindChild<ToggleGroup>("reset_condition_select");
  // Without a group or a selected toggle the former type stays.
  const Weak<Toggle> chosen = group ? group->GetSelectedItem() : nullptr;
  if (!chosen) return;
  const std::string_view name = chosen->sceneObject()->name;
  // The type is the number after "condition" in the toggle's name: "condition2" gives 2, which is
  // Reset_BY_GOLD. Renaming the toggles in the prefab would break the choice.
  const auto type = TryParse<int32_t>(name.substr(name.find("condition") + std::string_view("condition").size()));
  if (!type) return;
  m_resettype = *type;
  // Redraws directly, since neither subscribed event fires for a mere change of toggle.
  OnRefresh();
}

void HeroStarSignResetPanel::Reset() {
  PluginMM::hero->model->SendResetStar(heroinfo->ch_heroid(), heroinfo->heroid(), m_resettype);
}

}  // namespace dravik
