/*
 * Shows those of the given heroes that have a camp skill as toggles and hands the chosen one to
 * the callback. OnRefresh puts the hero on each item as its data, and Confirm reads it back from
 * the toggle that is on, so no look-up by id is needed.
 */
#include "features/hero/skill/skill_select_panel.h"

#include "core/module/base_mm.h"
#include "features/hero/skill/skill_tip_panel.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

SkillSelectPanel::SkillSelectPanel(Array<Ref<HeroInfo>> herolist, int32_t select_chheroid,
                                   Action<Ref<HeroInfo>> callback)
    : MyPanel2(Dialog("hero_skill_select", {.closes_on = {CompId::OUTSIDE}})),
      herolist(std::move(herolist)),
      select_chheroid(select_chheroid),
      callback(std::move(callback)) {
  ClickOn("btn_sure", &SkillSelectPanel::Confirm);
}

Ref<SkillSelectPanel> SkillSelectPanel::ShowSelect(const Array<Ref<HeroInfo>>& herolist, int32_t select_chheroid,
                                                   Action<Ref<HeroInfo>> callback) {
  return ShowNew<SkillSelectPanel>(herolist, select_chheroid, std::move(callback));
}

void SkillSelectPanel::OnRefresh() {
  SetText("titlebox/Text", Lang::GetString("zhenying_tip5"));
  // Sub-skills count from 1, so an index of 0 means the hero has no camp skill.
  const auto leaders = herolist.Where([](const auto& hero) { return hero->base_info()->zhenyingSkillIndex() > 0; });
  _list->UpdateItems(leaders, {this, [this](Weak<SceneObject> item, Ref<HeroInfo> hero) {
    const Ref<entity::HeroBase> base = hero->base_info();
    const int32_t index = base->zhenyingSkillIndex();
    const auto upgrade = SkillLines::Draw(item, base->skillinfo(), index, SkillLines::LevelOf(hero, index));
    mygui_ext::SetText(item, "title", upgrade ? upgrade->title : std::string());
    // Set on every item, off as well as on, so a redraw returns the choice to the current leader.
    item->GetComponent<Toggle>()->set_isOn(select_chheroid != 0 && select_chheroid == hero->ch_heroid());
    mygui_ext::SetData(item, hero);
  }});
}

// With no group, no toggle on or no hero on the item, hero ends up null: the tip shows and the
// panel stays open. Otherwise the callback runs before the panel hides.
void SkillSelectPanel::Confirm() {
  const Weak<ToggleGroup> group = FindChild<ToggleGroup>("list");
  const Weak<Toggle> chosen = group ? group->GetSelectedItem() : nullptr;
  const Ref<HeroInfo> hero = chosen ? mygui_ext::FindData<HeroInfo>(chosen->sceneObject()) : nullptr;
  if (!hero) return BaseMM::notice->ShowTip(Lang::GetString("zhenying_tip4"));
  if (callback) callback(hero);
  PlayHide();
}

}  // namespace dravik
