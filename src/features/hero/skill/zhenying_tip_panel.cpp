/*
 * Shows one camp's icon, title and description above the list of its heroes. ShowTip hides a tip
 * that is still showing, then opens it for the new mark and camp; without a camp row OnRefresh
 * draws nothing.
 */
#include "features/hero/skill/zhenying_tip_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/skill/heroes_of.h"
#include "ui/common/atlas_name_utils.h"

namespace dravik {

ZhenyingTipPanel::ZhenyingTipPanel()
    : MyPanel2({.tree = "hero_camp_tips",
                .mode = ShowMode::Modal,
                .closes_on = {CompId::OUTSIDE},
                .closes_on_press_below = true,
                .uncheck_show_hide_time = true}) {}

Ref<ZhenyingTipPanel> ZhenyingTipPanel::ShowTip(const Weak<SceneObject>& align_go,
                                                const Ref<entity::ZhenyingBase>& info) {
  if (const Ref<ZhenyingTipPanel> shown = FindOne<ZhenyingTipPanel>(); shown && shown->IsShow()) shown->PlayHide();
  return ShowOne<ZhenyingTipPanel>(align_go, info);
}

void ZhenyingTipPanel::OnRefresh() {
  if (!_baseinfo) return;
  SetSprite("icon_camp", AtlasNameUtils::GetHeroZhenying(_baseinfo->id));
  SetText("title", _baseinfo->title);
  SetText("Text", _baseinfo->desc);
  // The filter keeps the camp's id by value, so it needs neither the panel nor the row;
  // HeroesOf::Draw gets the heroes for which isZhenying holds.
  HeroesOf::Draw(_heroes.get(), [id = _baseinfo->id](const entity::HeroBase& hero) { return hero.isZhenying(id); });
}

}  // namespace dravik
