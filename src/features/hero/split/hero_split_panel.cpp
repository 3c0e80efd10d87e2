/*
 * Shows what splitting one hero gives back and sends the split. OnShow asks the hero model for the
 * return, and its update event leads through updateHeroReturn to a redraw. The split button sends
 * low qualities at once and routes the others through a yes/no message.
 */
#include "features/hero/split/hero_split_panel.h"

#include "core/module/plugin_mm.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/split/hero_split_setting_panel.h"
#include "features/hero/utils/hero_cards.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

/// Heroes of this quality and above are split only once the player confirms.
constexpr int32_t kAskFromQuality = 3;

}  // namespace

HeroSplitPanel::HeroSplitPanel(Ref<HeroInfo> info)
    : MyPanel2(Dialog("hero_disband", {.closes_on = {CompId::OUTSIDE}})), heroinfo(std::move(info)) {
  RefreshOn(PluginMM::hero->model->OnHeroSplitReturnUpdate, &HeroSplitPanel::updateHeroReturn);
  ClickOn("btn_set", &HeroSplitPanel::OpenSettings);
  ClickOn("btn_disband", &HeroSplitPanel::Split);
  ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox);
}

Ref<HeroSplitPanel> HeroSplitPanel::showPanel(const Ref<HeroInfo>& info) {
  // The hero is fixed at construction, so another hero needs a new panel and the open one goes
  // first.
  hidepanel();
  return ShowNew<HeroSplitPanel>(info);
}

void HeroSplitPanel::hidepanel() { UIManager::HidePanel<HeroSplitPanel>(); }

void HeroSplitPanel::updateHeroReturn(int32_t chheroid) {
  // The event is raised for any hero; only the one shown here causes a redraw.
  if (heroinfo && chheroid == heroinfo->ch_heroid()) OnRefresh();
}

void HeroSplitPanel::OnShow() { PluginMM::hero->model->GetHeroSplitReturn(heroinfo->ch_heroid(), heroinfo->heroid()); }

void HeroSplitPanel::OnRefresh() {
  if (!heroinfo) return;
  HeroUtils::updateHeroItem(_card.get(), heroinfo);
  // Sorting works on a copy, so the order of the hero's own list stays as it is.
  Array<Ref<ItemBoxInfo>> items = heroinfo->GetSplitItemList().Copy();
  items.Sort([](const Ref<ItemBoxInfo>& a, const Ref<ItemBoxInfo>& b) {
    // Highest weight first; an item without a table row counts as 0, so weights 5, none and 9 are
    // drawn as 9, 5, none.
    return (a->baseinfo ? a->baseinfo->rank_weight : 0) > (b->baseinfo ? b->baseinfo->rank_weight : 0);
  });
  _items->UpdateItems(items, [](Weak<SceneObject> cell, Ref<ItemBoxInfo> item) {
    ItemUtils::UpdateItemBoxBaseNoBorder(mygui_ext::FindChild(cell, "item"), item);
  });
  SetText("bottom/situation", Lang::GetString("hero_split_tip6"));
}

void HeroSplitPanel::OpenSettings() { HeroSplitSettingPanel::showPanel(); }

void HeroSplitPanel::Split() {
  const Ref<HeroInfo> hero = heroinfo;
  const Ref<entity::HeroBase> base = hero->base_info();
  // The lambda holds its own reference to the hero, so the answer to the message can come after
  // this panel has gone.
  const auto split = [hero] { PluginMM::hero->model->SendSpitHero(hero); };
  // Quality 2 is sent without a question, quality 3 asks.
  if (base->quality < kAskFromQuality) return split();
  const bool first_level = hero->hero_level() == 1;
  // A hero still at level 1 gets a different text and a different last key than a levelled one.
  const std::string text = Format(Lang::GetString(first_level ? "hero_split_tip1" : "hero_split_tip2"),
                                  LangUtils::GetQualityStr(base->quality), base->title);
  CommonMessagePanel::ShowYesNo("", text, split, {}, first_level ? "splithero_tip1" : "splithero_tip2");
}

}  // namespace dravik
