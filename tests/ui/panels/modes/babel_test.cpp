#include "net/opcodes/modes/babel.h"

#include "core/module/base_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/babel/babel_utils.h"
#include "features/babel/panels/babel_panel.h"
#include "features/babel/panels/babel_res_panel.h"
#include "features/babel/panels/babel_reset_panel.h"
#include "features/babel/panels/babel_reward_panel.h"
#include "features/babel/panels/babel_select_hero_panel.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/hero/roster/hero_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "tests/support/allocations.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/modes/babel_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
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

/// The sample's heroes that the hero-choice window lists, by id, each with whether it is chosen.
Array<std::pair<int32_t, bool>> Listed(const Ref<BabelSelectHeroPanel>& panel) {
  Array<std::pair<int32_t, bool>> listed;
  for (int32_t hero = 1; hero <= 6; ++hero) {  // the sample's six
    const Weak<SceneObject> card = panel->FindChild(Format("heroitem{0}", hero), false, false);
    if (card && card->IsActiveInHierarchy())
      listed.push_back({hero, mygui_ext::FindChild(card, "select")->IsActiveSelf()});
  }
  return listed;
}

// An offer lists only the heroes it can help: a revive those down, a heal those hurt. One for every such hero takes
// them all, chosen and fixed; one for a number of them asks for that many while as many are listed, and takes what
// there is otherwise.
TEST_F(TowerLooks, AnOfferListsTheHeroesItHelpsAndAsksForAsManyAsItTakes) {
  sandbox.game.RecordRequests();
  sandbox.game.On(C2S::C2M_BABEL_FETCH, [](auto&...) {});
  const auto fetches = [&] { return sandbox.game.Requests<PackBabel::C2M_BABEL_FETCH>(); };
  SampleTowerHeroes();
  const auto babel = SampleTower(3, 3, {{1, 4000}, {2, 0}, {3, 2500}});
  const auto open = [&](int offer) {
    const Ref<BabelSelectHeroPanel> panel = BabelSelectHeroPanel::ShowPanel(babel->restores[offer]);
    WaitUntilShown(panel);
    return panel;
  };

  const Ref<BabelSelectHeroPanel> every = open(0);
  EXPECT_EQ(Listed(every), (Array<std::pair<int32_t, bool>>{{1, true}, {3, true}}));
  Tap(every->FindChild("heroitem1"));
  RunFor(0.2);
  EXPECT_EQ(Listed(every), (Array<std::pair<int32_t, bool>>{{1, true}, {3, true}}));
  Tap(every->FindChild("btn_sure"));
  WaitUntil("the fixed offer taken", [&] { return fetches().size() == 1; });
  EXPECT_TRUE(fetches()[0]->c_params.empty());
  EXPECT_EQ(*fetches()[0]->index, 1);
  EXPECT_EQ(*fetches()[0]->level, 3);

  EXPECT_EQ(Listed(open(2)), (Array<std::pair<int32_t, bool>>{{2, false}}));

  const Ref<BabelSelectHeroPanel> two = open(1);
  EXPECT_EQ(Listed(two), (Array<std::pair<int32_t, bool>>{{1, false}, {3, false}}));
  Tap(two->FindChild("heroitem3"));
  RunFor(0.2);
  EXPECT_EQ(Listed(two), (Array<std::pair<int32_t, bool>>{{1, false}, {3, true}}));
  Tap(two->FindChild("btn_sure"));
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == Lang::GetString("babel_tip12"); });
  EXPECT_EQ(fetches().size(), 1);
  // With one hurt hero, an offer of two takes it alone.
  babel->heros_hp = nullptr;
  babel->heros_hp.Ensure().Set(1, 4000);
  const Ref<BabelSelectHeroPanel> one = open(1);
  Tap(one->FindChild("heroitem1"));
  Tap(one->FindChild("btn_sure"));
  WaitUntil("the one hero healed", [&] { return fetches().size() == 2; });
  EXPECT_EQ(fetches()[1]->c_params.Copy(), Array<int32_t>{1});
  EXPECT_EQ(*fetches()[1]->index, 2);
}

// The reward list numbers the group's battle floors from its first, shows the highest first with every other row
// striped, and marks the first rewards still ahead.
TEST_F(TowerLooks, TheRewardListNumbersTheGroupsBattleFloorsAndMarksThoseAhead) {
  SampleTower(2, 2);
  const Ref<BabelRewardPanel> panel = ShowOne<BabelRewardPanel>();
  WaitUntilShown(panel);
  const Weak<List> rows = panel->FindChild<List>("viewstack/reward/content");
  Array<std::tuple<std::string, bool, bool>> shown;  // its name, striped, ahead
  for (int i = 0; i < rows->ItemCount(); ++i) {
    const Weak<SceneObject> row = rows->GetItem(i);
    const Weak<List> items = mygui_ext::FindChild<List>(row, "item_list");
    ASSERT_GT(items->ItemCount(), 0) << row->name;
    const bool ahead = mygui_ext::FindChild(items->GetItem(0), "tip")->IsActiveSelf();
    EXPECT_NE(ahead, mygui_ext::FindChild(items->GetItem(0), "icon_get")->IsActiveSelf()) << row->name;
    shown.push_back({row->name, mygui_ext::FindChild(row, "bg")->IsActiveSelf(), ahead});
  }
  // The first group's battle floors are 1, 2 and 4 to 7; the player has reached floor 2.
  EXPECT_EQ(shown, (Array<std::tuple<std::string, bool, bool>>{{"rewarditem6", false, true},
                                                               {"rewarditem5", true, true},
                                                               {"rewarditem4", false, true},
                                                               {"rewarditem3", true, true},
                                                               {"rewarditem2", false, false},
                                                               {"rewarditem1", true, false}}));
}

/// The floor that a map's entry draws, 0 for none.
int32_t FloorOf(const Weak<SceneObject>& entry) {
  const Ref<entity::BabelBase> floor = mygui_ext::FindData<entity::BabelBase>(entry);
  return floor ? floor->id : 0;
}

// A battle floor's name is drawn in its warm white, a reward floor's in green.
TEST_F(TowerLooks, AFloorsNameTakesTheColourOfItsKind) {
  SampleTower(2, 2);
  const Ref<BabelPanel> panel = ShowOne<BabelPanel>(false);
  WaitUntilShown(panel);
  const auto colour = [&](int slot) {
    const Color c = panel->FindChild<Text>(Format("pageitem0/stage{0}/stage_info/Text", slot))->color();
    return std::array{c.r, c.g, c.b};
  };
  EXPECT_EQ(colour(1), (std::array{1.0F, 250 / 255.0F, 230 / 255.0F}));
  EXPECT_EQ(colour(3), (std::array{192 / 255.0F, 253 / 255.0F, 150 / 255.0F}));
}

// A first reward whose item the tables lack shows no icon on the map and no box in the reward list, and the rest of
// both is drawn.
TEST_F(TowerLooks, AFirstRewardTheTablesLackIsLeftOutAndTheRestDrawn) {
  const ExpectedErrors errors;
  DB::BabelBaseMap[4]->first_rewards =
      ValueList(Array<Value>{Value::ListOf({99999991, 10}), Value::ListOf({21010119, 40})});
  SampleTower(2, 2);
  const Ref<BabelPanel> panel = ShowOne<BabelPanel>(false);
  WaitUntilShown(panel);
  const auto entry = [&](int slot) { return panel->FindChild(Format("pageitem0/stage{0}", slot)); };
  EXPECT_FALSE(mygui_ext::FindChild(entry(4), "icon")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(entry(4), "stage_info/Text")), DB::BabelBaseMap[4]->name);
  EXPECT_TRUE(mygui_ext::FindChild(entry(5), "icon")->IsActiveSelf());
  EXPECT_EQ(FloorOf(entry(6)), 6);
  EXPECT_EQ(panel->FindChild<List>("content")->ItemCount(), 2);
  EXPECT_TRUE(errors.Has("99999991"));

  const Ref<BabelRewardPanel> rewards = ShowOne<BabelRewardPanel>();
  WaitUntilShown(rewards);
  const Weak<List> rows = rewards->FindChild<List>("viewstack/reward/content");
  EXPECT_EQ(rows->ItemCount(), 6);
  // Floor 4 is the group's third battle floor.
  const Weak<List> boxes = mygui_ext::FindChild<List>(rewards->FindChild("rewarditem3"), "item_list");
  ASSERT_EQ(boxes->ItemCount(), 1);
  EXPECT_EQ(boxes->GetItem(0)->name, "itembox21010119");
}

// A state that reports the first group closed has no group before it: the map shows the first group under the
// arrow that opens it, and counts down to the reset.
TEST_F(TowerLooks, TheFirstGroupReportedClosedIsShownUnderItsArrow) {
  const ExpectedErrors errors;
  SampleTower(1, 1, {}, 0);
  const Ref<BabelPanel> panel = ShowOne<BabelPanel>(false);
  WaitUntilShown(panel);
  EXPECT_TRUE(panel->FindChild("up_arrow")->IsActiveSelf());
  EXPECT_EQ(panel->FindChild<List>("content")->ItemCount(), 2);
  EXPECT_EQ(FloorOf(panel->FindChild("pageitem0/stage1")), 1);
  WaitUntil("the countdown", [&] { return !mygui_ext::GetText(panel->FindChild("time_info/Text")).empty(); });
}

// A reset's reward that lands while the state is past the top closes on its button, with no floor to climb again
// from and so no prompt.
TEST_F(TowerLooks, AResetsRewardPastTheTopClosesWithoutAPrompt) {
  const ExpectedErrors errors;
  SampleTower(14, 14);
  OpcodeMap::DispatchProbuf(ToInt(PackBabel::M2C_BABAL_AWARD_RESET::kOpcode),
                            Make<PackBabel::M2C_BABAL_AWARD_RESET>([](auto& r) {
    r.reset_level = 5;
    r.rewards = Array<Ref<PackChEquip::gift_equip>>{Make<PackChEquip::gift_equip>([](auto& g) {
      g.equip_id = 21010119;
      g.equip_num = 5;
    })};
  }));
  const Ref<BabelResetPanel> reward = WaitForPanel<BabelResetPanel>();
  WaitUntilShown(reward);
  Tap(reward->FindChild("btn_get"));
  WaitUntil("the reward's window closed", [&] { return !reward->IsShow(); });
  RunFor(0.5);
  const Ref<BabelResetPanel> open = UIManager::FindPanel<BabelResetPanel>();
  EXPECT_FALSE(open && open->IsShow());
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

// On 9:19.5 the floors kept the height of a 9:16 page, so that some 220 pixels stood empty above them, and the hero
// choice's grid kept its height, some 300 pixels empty under the button.
TEST_F(Panels, BabelPanel_TheFloorsAndTheHeroChoiceFillATallScreen) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Ref<IPanel> panel = OpenBabelPanel();
    WaitUntilShown(panel);
    // The first page's highest floor, under the peek of the page above it.
    const float above = ScreenRectOf(FindNode("scroll")).yMax() - ScreenRectOf(FindNode("pageitem0/stage6")).yMax();
    EXPECT_LT(above, 0.15F * static_cast<float>(height));
    HideOne<BabelPanel>();
    RunFor(0.5);
  }
  EXPECT_LT(GapBelowOnATallScreen(OpenBabelSelectHeroPanel, "herocontent"), 0.1F);
  // Its empty cells run down to the grid's foot.
  EXPECT_LE(ScreenRectOf(FindNode("herolist")).yMin(), ScreenRectOf(FindNode("herocontent")).yMin());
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
