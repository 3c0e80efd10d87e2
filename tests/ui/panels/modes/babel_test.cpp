#include "data/entity/item.h"
#include "features/babel/babel_utils.h"
#include "features/babel/panels/babel_panel.h"
#include "features/babel/panels/babel_res_panel.h"
#include "features/babel/panels/babel_reset_panel.h"
#include "features/babel/panels/babel_reward_panel.h"
#include "features/babel/panels/babel_select_hero_panel.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/hero/roster/hero_panel.h"
#include "resource/lang/lang.h"
#include "tests/support/allocations.h"
#include "tests/ui/panels/modes/babel_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

SharedArray<Ref<entity::EquipItem>> SampleItems() {
  SharedArray<Ref<entity::EquipItem>> items = Array<Ref<entity::EquipItem>>{};
  for (const auto& [id, count] : {std::pair{21010119, 30}, {21010115, 2}}) {
    const auto& item = items->emplace_back(New<entity::EquipItem>());
    item->equip_id = id;
    item->stack_num = count;
  }
  return items;
}

PANEL_ROW(BabelPanel) {
  SampleTower(2, 2);
  return ShowOne<BabelPanel>(false);
}

PANEL_ROW(BabelPanel_Offers) {
  SampleTowerHeroes();
  SampleTower(3, 3, {{1, 4000}, {2, 0}});
  return ShowOne<BabelPanel>(true);
}

PANEL_ROW(BabelPanel_NextGroupClosed) {
  SampleTower(8, 8, {}, 0);
  return ShowOne<BabelPanel>(false);
}

PANEL_ROW(BabelPanel_TopCleared) {
  SampleTower(14, 14);
  return ShowOne<BabelPanel>(false);
}

PANEL_ROW(BabelResPanel) {
  SampleTower(3, 3);
  return BabelResPanel::ShowPanel("Floor Cleared", "Hall of Echoes is yours!", 7, SampleItems());
}

PANEL_ROW(BabelRewardPanel) {
  SampleTower(2, 2);
  return ShowOne<BabelRewardPanel>();
}

PANEL_ROW(BabelResetPanel) {
  return BabelResetPanel::ShowPanel({.title = "Tower Reset",
                                     .desc = "The floor you reached:",
                                     .num = "7",
                                     .buttonstr = "Collect",
                                     .equiplist = SampleItems(),
                                     .showclose = false});
}

/// A tap on a reward opens the tip of its item's kind.
TEST_F(Panels, BabelResetPanel_ARewardsTapOpensItsTip) {
  const Ref<BabelResetPanel> panel =
      BabelResetPanel::ShowPanel({.title = "Tower Reset", .buttonstr = "Collect", .equiplist = SampleItems()});
  WaitUntilShown(panel);
  Tap(panel->FindChild<List>("rewards/list")->GetItem(1));
  WaitForPanel<DaojuTipsPanel>();
}

PANEL_ROW(BabelResetPanel_Prompt) {
  return BabelResetPanel::ShowPanel({.title = "The Tower Has Reset",
                                     .desc = "Climb again from floor",
                                     .num = "1",
                                     .desc2 = "Your heroes are healed and the first floor awaits.",
                                     .buttonstr = "Climb",
                                     .showclose = false});
}

PANEL_ROW(BabelSelectHeroPanel) {
  SampleTowerHeroes();
  const auto babel = SampleTower(3, 3, {{1, 4000}, {3, 2500}, {4, 9000}});
  return BabelSelectHeroPanel::ShowPanel(babel->restores[1]);
}

}  // namespace

/// The tower's texts and bars, drawn by the running client.
class TowerLooks : public Panels {};

TEST_F(TowerLooks, AnOffersTextNamesTheHeroesToChooseOnlyWhereThereAreAny) {
  const auto restore = Make<PackBabel::Restore>([](auto& r) {
    r.type = 2;
    r.target_num = 2;
    r.value = 2550;  // 25.5 per cent, to the even 26
    r.index = 1;
  });
  EXPECT_EQ(BabelUtils::GetEffectString(*restore), Lang::GetString("babel_effect_tip2", 2, 26));
  restore->type = 1;
  restore->target_num = -1;
  restore->value = 2450;
  EXPECT_EQ(BabelUtils::GetEffectString(*restore), Lang::GetString("babel_effect_tip1", 24));
}

TEST_F(TowerLooks, AHealthBarShowsTheHealthAfterTheOfferUpToTheWhole) {
  SampleTowerHeroes();
  const auto babel = SampleTower(3, 3, {{1, 4000}});
  const Ref<BabelSelectHeroPanel> panel = BabelSelectHeroPanel::ShowPanel(babel->restores[1]);
  WaitUntilShown(panel);
  const Weak<SceneObject> card = panel->FindChild("heroitem1");
  const Weak<SceneObject> bar = mygui_ext::FindChild(card, "hp_info");
  const Ref<HeroInfo> hero = mygui_ext::FindData<HeroInfo>(card);
  hero->ch_info->attrs->max_hp = 600;
  const auto fill = [&](std::string_view part) { return mygui_ext::FindChild<ClipSlider>(bar, part)->GetValue(); };
  BabelUtils::UpdateHpInfoGO(bar, hero, 400, 300.0F);
  EXPECT_FLOAT_EQ(fill("exp/slider"), 400.0F / 600);
  EXPECT_FLOAT_EQ(fill("exp_after/slider"), 1);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(bar, "value")), "600");
  BabelUtils::UpdateHpInfoGO(bar, hero, 400, 0);
  EXPECT_FALSE(mygui_ext::FindChild(bar, "exp_after")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(bar, "value")), "400");
}

/// With that many hurt heroes listed, the seconds that the hero-choice window takes to draw its grid again, at best of
/// seven: the redraw that each change of a hero asks for.
double RefillSeconds(int heroes) {
  const auto& model = PluginMM::hero->model;
  model->heroList.clear();
  const auto babel = SampleTower(3, 3);
  for (int index = 0; index < heroes; ++index) {
    model->heroList.push_back(model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& d) {
      d.ch_hero_id = index + 1;
      d.hero_id = 10101 + index % 5;
      d.level = 12;
      d.star_level = 2;
      d.fight_capacity = 1000 + index;
      d.attrs = Make<PackChEquip::Effects>([](auto& a) { a.max_hp = 1000; });
    })));
    babel->heros_hp.Ensure().Set(index + 1, 5000);
  }
  const Ref<BabelSelectHeroPanel> panel = BabelSelectHeroPanel::ShowPanel(babel->restores[1]);
  Panels::WaitUntilShown(panel);
  double best = 1e9;
  for (int run = 0; run < 7; ++run) {
    const auto start = std::chrono::steady_clock::now();
    model->OnHeroUpdate.Invoke(0, nullptr, nullptr);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  panel->Hide();
  return best;
}

TEST_F(TowerLooks, TheHeroChoiceRedrawsFiveHundredHeroesInAboutTwiceTheTimeOfTwoHundredAndFifty) {
  const double half = RefillSeconds(250);
  const double whole = RefillSeconds(500);
  EXPECT_LE(whole, 2.5 * half) << whole << " s for 500, " << half << " s for 250";
}

TEST_F(TowerLooks, AFrameWhoseColumnsAreUnchangedAllocatesNothing) {
  if (!CountsAllocations()) GTEST_SKIP() << "this build does not count allocations";
  SampleTowerHeroes();
  const auto babel = SampleTower(3, 3, {{1, 4000}});
  const Ref<BabelSelectHeroPanel> panel = BabelSelectHeroPanel::ShowPanel(babel->restores[1]);
  WaitUntilShown(panel);
  const Weak<List> list = panel->FindChild<List>("herolist");
  const int columns = HeroPanel::GetShowCol(list, BabelSelectHeroPanel::default_col);
  const int64_t before = AllocationsSoFar();
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(HeroPanel::GetShowCol(list, columns), columns);
  EXPECT_EQ(AllocationsSoFar(), before);
}

}  // namespace dravik
