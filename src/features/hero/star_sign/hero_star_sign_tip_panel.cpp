/*
 * Shows a popup for one star sign with its name, icon, heroes and effect text. Either `ShowTip`
 * ends by closing a panel that is already open and showing a new one; the hero overload only
 * unpacks the hero's base data and activated rows for the other. The inputs are fixed at
 * construction, and `OnRefresh` derives the texts and the grey state from them and the effect
 * tables.
 */
#include "features/hero/star_sign/hero_star_sign_tip_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/skill/heroes_of.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/rect_ext.h"

namespace dravik {

HeroStarSignTipPanel::HeroStarSignTipPanel(int32_t starid, int32_t quality,
                                           SharedArray<Ref<entity::HeroStarSignBase>> starlist)
    : MyPanel2({.tree = "hero_xingzuo_herolist",
                .mode = ShowMode::Modal,
                .closes_on = {CompId::OUTSIDE},
                .closes_on_press_below = true,
                .uncheck_show_hide_time = true}),
      starid(starid),
      quality(quality),
      starlist(std::move(starlist)) {}

Ref<HeroStarSignTipPanel> HeroStarSignTipPanel::ShowTip(const Weak<SceneObject>& align_go, const Ref<HeroInfo>& info) {
  return ShowTip(align_go, info->base_info()->star_sign_sort, info->base_info()->quality,
                 SharedArray<Ref<entity::HeroStarSignBase>>(info->GetStarSignEffect()));
}

Ref<HeroStarSignTipPanel> HeroStarSignTipPanel::ShowTip(const Weak<SceneObject>& /*align_go*/, int32_t starid,
                                                        int32_t quality,
                                                        const SharedArray<Ref<entity::HeroStarSignBase>>& starlist) {
  // The sign, quality and rows are const members, so an open panel cannot be switched to another
  // sign and is replaced instead.
  if (const auto open = UIManager::FindPanel<HeroStarSignTipPanel>()) open->PlayHide();
  return ShowNew<HeroStarSignTipPanel>(starid, quality, starlist);
}

void HeroStarSignTipPanel::OnRefresh() {
  SetText("title", LangUtils::GetHeroStarSign(starid));
  const Weak<SceneObject>& icon = _icon.get();
  mygui_ext::SetSprite(icon, Format("hero_star_icon/img_star{0}", starid));
  HeroesOf::Draw(_heroes.get(), [this](const entity::HeroBase& hero) { return hero.star_sign_sort == starid; });
  const auto* rows = PluginMM::hero->model->GetHeroStarSignList(starid, quality);
  // A sign without points at this quality (the look-up logs it) has no effect line to tell: the sign and its
  // heroes stand, greyed, without the effect's texts.
  if (!rows || rows->empty()) {
    rect_ext::SetGray(icon, true);
    return;
  }
  // The first row stands for the whole line: its `effect_id` picks the rows below, and its title
  // and description are the fallback when no level applies.
  const Ref<entity::HeroStarSignBase>& first = (*rows)[0];
  Ref<entity::HeroStarSignEffect> effect;
  int32_t level = 0;
  int32_t levels = 0;
  // The level is counted from the rows rather than read from one: effect ids 7, 0, 7 give level 2,
  // and with three rows in the line the title is given 2 and 3. Without a `starlist` nothing is
  // counted and `effect` stays null.
  if (starlist && !starlist->empty()) {
    for (const auto& row : starlist) level += row->effect_id > 0 ? 1 : 0;
    for (const auto& row : DB::HeroStarSignEffectList) {
      if (row->effect_id != first->effect_id) continue;
      ++levels;
      if (row->effect_level == level) effect = row;
    }
  }
  // A level without its row of the line reads as no level at all.
  rect_ext::SetGray(icon, !effect);
  if (effect) {
    SetText("effectname", Format(Lang::GetString("hero_star_tip2"), effect->effect_title, level, levels));
    SetText("content", effect->effect_des);
  } else {
    SetText("effectname", Format(Lang::GetString("hero_star_tip1"), first->effect_title));
    SetText("content", "<color=gray1>" + first->effect_des + "</color>");
  }
}

}  // namespace dravik
