/*
 * Fills the shared hero and lineup models with one made-up team and opens the lineup window over
 * it in two states. Both rows call SampleTeam before ShowMain(1, ...), whose 1 is the id given to
 * that team, and set the view through the callback they hand over.
 */
#include "core/module/plugin_mm.h"
#include "features/hero/hero_control.h"
#include "features/hero/hero_info.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_panel.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

/// The sample account's team 1: its five heroes, and a sixth in the roster.
void SampleTeam() {
  // The models are shared through PluginMM, so a second run would push the same six heroes into
  // heroList again.
  if (PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1)) return;
  const auto& heroes = PluginMM::hero->model;
  const auto team = New<ZhenRongDetail>();
  team->id = 1;
  for (int index = 0; index < 6; ++index) {
    const Ref<HeroInfo> hero = heroes->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& d) {
      d.ch_hero_id = index + 1;
      // The remainder gives the sixth hero, index 5, hero_id 10101 like the first, though its
      // ch_hero_id is 6.
      d.hero_id = 10101 + index % 5;
      d.level = 10 + index;
      d.star_level = 2;
      d.fight_capacity = 1200 + 100 * index;
    }));
    heroes->heroList.push_back(hero);
    if (index == 5) continue;
    const auto position = team->heroList.Ensure().emplace_back(New<ZhenRongHeroInfo>());
    // Positions count from 0, while ch_hero_id counts from 1.
    position->hero_index = index;
    position->ch_hero = hero;
    position->equips.push_back(New<ZhenrongEquipInfo>());
  }
  for (int index = 0; index < 4; ++index) team->items.Ensure().push_back(New<ZhenrongJuanzhouInfo>());
  PluginMM::zhenrong->model->zhenrongData->addOneZhenrong(team);
}

PANEL_ROW(ZhenrongPanel) {
  SampleTeam();
  return PluginMM::zhenrong->ShowMain(1, [](const Ref<ZhenrongLogic>& view) {
    view->Btn1_text = "Fight";
    view->Btn1_pricetext = "#577 6";
  });
}

PANEL_ROW(ZhenrongPanel_Picker) {
  SampleTeam();
  return PluginMM::zhenrong->ShowMain(1, [](const Ref<ZhenrongLogic>& view) { view->InitChangeHero = true; });
}

}  // namespace
}  // namespace dravik
