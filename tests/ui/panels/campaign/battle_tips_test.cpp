/*
 * Shows the dialogs a player meets around a battle, such as tips, defeat, guide and versus
 * screens, and checks their texts, their sections and when they close. Fighters, drops and stages
 * come from the loaded tables, and some tests alter a row or add one before the window reads it.
 * Errors are part of the result: a test opens `ExpectedErrors` before the step that should log and
 * then checks the lines. The versus screen is a single shared instance, filled anew by
 * `FillVersus` and then run by `StartShow` as a task, while most other windows are made or found
 * for each use.
 */
#include "battle/dialogs/fail_tips_panel.h"
#include "battle/dialogs/fight_assist_panel.h"
#include "battle/dialogs/fight_buff_tip_panel.h"
#include "battle/dialogs/fight_guide_panel.h"
#include "battle/dialogs/fight_pvp_enter_panel.h"
#include "battle/dialogs/fight_talktips_panel.h"
#include "battle/dialogs/fighter_tips_panel.h"
#include "battle/dialogs/left_round_harm_panel.h"
#include "battle/fighter/fight_utils.h"
#include "battle/fighter/fighter.h"
#include "battle/fighter/fighter_buffer.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_messages.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/skill.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "data/entity/scene.h"
#include "data/entity/skill.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_model.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "resource/web/cache_loader.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

using testing::HasSubstr;

// The fighter is complete before `Show`, since the panel builds its sections from `FighterData`.
// Two buffers share row 502 under different ids and a third comes from row 501, so the list has
// both repeated and different rows to put in order.
Ref<FighterTipsPanel> ShowBurningBoss() {
  const auto panel = New<FighterTipsPanel>();
  panel->FighterData = fight::FightUtils::FighterFormat(DB::MonsterBaseMap[30201]);
  for (const int32_t id : {1, 2}) panel->FighterData->AddBuffer(New<fight::FighterBuffer>(id, 502, 101, 1));
  panel->FighterData->AddBuffer(New<fight::FighterBuffer>(3, 501, 2, 1));
  panel->Show();
  return panel;
}

// Replaces both sides of the one shared panel, so no names, tiers or heroes remain from an earlier
// use. It leaves `IsArena` alone; a test that wants the arena's look sets it after this call. The
// sides differ in length, three heroes against five, which leaves two of the player's cards
// without a hero.
Ref<FightPVPEnterPanel> FillVersus() {
  const Ref<FightPVPEnterPanel> panel = FightPVPEnterPanel::Instance();
  panel->SelfInfo = FightPVPEnterPanel::VSInfo{10101, "Wanderer", 0, 0, {10101, 10102, 10103}};
  panel->TargetInfo = FightPVPEnterPanel::VSInfo{12201, "Morgrath", 0, 1, {30101, 30102, 30201, 30104, 30105}};
  return panel;
}

PANEL_ROW(FighterTipsPanel) { return ShowBurningBoss(); }
PANEL_ROW(FightBuffTipPanel) { return ShowNew<FightBuffTipPanel>(601); }
PANEL_ROW(FailTipsPanel) { return ShowNew<FailTipsPanel>(); }
PANEL_ROW(FightTalktipsPanel) { return FightTalktipsPanel::ShowRefight(1, 1, 0); }
PANEL_ROW(FightAssistPanel) { return FightAssistPanel::ShowAssistPanel({10102}); }
PANEL_ROW(LeftRoundHarmPanel) { return LeftRoundHarmPanel::ShowEffect(7, 30, 500); }
// The page is asked for only once the panel is shown, because its nodes have to stand before a
// guide can be put on them.
PANEL_ROW(FightGuidePanel) {
  const auto panel = ShowNew<FightGuidePanel>();
  Panels::WaitUntilShown(panel);
  panel->ShowGuide(13, true);
  return panel;
}
PANEL_ROW(FightPVPEnterPanel) {
  // The task goes on after this call, so the row returns the shared instance, the same panel that
  // `FillVersus` has just filled.
  Task::Run(FillVersus()->StartShow());
  return FightPVPEnterPanel::Instance();
}

using BattleTips = Panels;

// In the arena's look, a side whose tier the table lacks is logged once and drawn without a title or class icon; its
// name, its heads left out and the other side are drawn as ever.
TEST_F(BattleTips, AVersusSideWhoseArenaTierTheTableLacksIsDrawnWithoutItsTitle) {
  const Ref<FightPVPEnterPanel> panel = FillVersus();
  panel->IsArena = true;
  panel->SelfInfo->arena_level = 1;
  panel->TargetInfo->arena_level = 999;
  // Opened before `StartShow`, which is where the missing tier is met. Exactly one line is
  // expected, though tier 999 leaves out both a title and an icon.
  const ExpectedErrors errors;
  Task::Run(panel->StartShow());
  WaitUntilShown(panel);
  RunFor(0.5);
  EXPECT_EQ(errors.Count(), 1) << Join(errors.Lines(), "\n");
  EXPECT_TRUE(errors.Has("999"));
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("player_info/title_name")), DB::ArenaLevelMap[1]->title);
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("enemy_info/player_name")), "Morgrath");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("enemy_info/title_name")), "");
  EXPECT_FALSE(panel->FindChild("enemy_info/rolehead")->IsActiveSelf());
  EXPECT_FALSE(panel->FindChild("enemy_info/icon_arena_class")->IsActiveSelf());
  // The player's side, whose tier 1 is in the table, keeps its icon: one side's missing row must
  // not strip the other.
  EXPECT_TRUE(panel->FindChild("player_info/icon_arena_class")->IsActiveSelf());
}

TEST_F(BattleTips, AFightersTipsListHelpfulBuffersFirstAndLeaveThemToBeDrawn) {
  // Changes the shared row before the panel is built, as the panel reads it while showing; the
  // list is then expected to show "∞" for its second buffer.
  DB::BufferBaseMap[502]->left_round_tips = 0;
  const auto panel = ShowBurningBoss();
  WaitUntilShown(panel);
  EXPECT_THAT(TextOf("skill_tips"), HasSubstr("◆Deals 45%"));
  const Weak<SceneObject> list = FindNode("special_effects/list");
  EXPECT_THAT(mygui_ext::GetText(list->Child(0)), HasSubstr("Attack is raised"));
  EXPECT_THAT(mygui_ext::GetText(list->Child(1)), HasSubstr("∞"));
  // The panel only reads the buffers. Were it to clear the flag, whatever else draws them from it
  // would miss the change.
  EXPECT_TRUE(panel->FighterData->IsBuffListDirty);
  Tap("hp_info");
  WaitUntil("it closes", [&] { return !panel->IsShow(); }, 2);
}

// An enemy shows its own rounds; one without energy or a normal attack to tell shows no skill, buffers kept off the
// card show no list, and a follower missing from the table is logged and leaves the rest.
TEST_F(BattleTips, AFightersTipsShowOnlyTheSectionsItHas) {
  const auto enemy = fight::FightUtils::FighterFormat(DB::MonsterBaseMap[30101]);
  // A row with `show_normal_tips` at 1 would give the fighter a normal attack to tell, and the
  // skill section expected to be missing would appear. The test stops if the table says so.
  ASSERT_NE(DB::MonsterBaseMap[30101]->show_normal_tips, 1);
  enemy->id = 7;
  enemy->left_round = 3;
  enemy->max_mp = 0;
  // The row is shared by all fighters with this buffer, so its value is kept and put back as soon
  // as the panel has been built.
  const int32_t shown_before = DB::BufferBaseMap[502]->is_show_on_card;
  DB::BufferBaseMap[502]->is_show_on_card = 0;
  enemy->AddBuffer(New<fight::FighterBuffer>(1, 502, 2, 1));
  // Follower 9 refers to row 999999, which the table lacks. This must cost one logged line and no
  // more: the section for followers still appears.
  enemy->retinue_dict.Add(9, New<fight::FighterRetinue>(9, 999'999, 2, 10, 20));
  const auto panel = New<FighterTipsPanel>();
  panel->FighterData = enemy;
  const ExpectedErrors errors;
  panel->Show();
  WaitUntilShown(panel);
  DB::BufferBaseMap[502]->is_show_on_card = shown_before;
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(HasSubstr("999999")));
  EXPECT_EQ(TextOf("action_time/number"), "3");
  EXPECT_FALSE(FindNode("skill_node"));
  // The fighter does carry a buffer, so the missing section comes from `is_show_on_card` and not
  // from an empty list.
  EXPECT_FALSE(FindNode("special_effects"));
  EXPECT_TRUE(FindNode("summon_unit"));
  EXPECT_EQ(TextOf("hp_info/value"), Format("{0}/{1}", enemy->hp, enemy->max_hp));
  panel->Hide();
}

// A drop tells its effect on the side it helps and nothing on the other; an unknown drop is an error.
TEST_F(BattleTips, ADropsTipTellsItsEffectOnTheSidesItTouches) {
  const Ref<entity::BattleDropBase> drop = DB::BattleDropBaseMap[601];
  const int32_t benefit = drop->benefit;
  const std::string nothing = Lang::GetString("fight_benefit_empty");
  // The drop's `benefit` picks the sides: 1 is the player's, 2 the enemy's, and both 0 and 3 touch
  // the two. The side left out shows the text for no effect instead of an empty line.
  const struct {
    int32_t benefit;
    bool self, enemy;
  } kCases[] = {{1, true, false}, {2, false, true}, {0, true, true}, {3, true, true}};
  for (const auto& c : kCases) {
    drop->benefit = c.benefit;
    const auto panel = ShowNew<FightBuffTipPanel>(601);
    WaitUntilShown(panel);
    EXPECT_EQ(TextOf("role_name/Text"), drop->title);
    EXPECT_EQ(TextOf("content/self_effects/Text"), c.self ? drop->desc : nothing) << c.benefit;
    EXPECT_EQ(TextOf("content/enemy_effects/Text"), c.enemy ? drop->desc : nothing) << c.benefit;
    // The old tip has to be gone before the next one shows, or the texts could be read from the
    // wrong window.
    panel->Hide();
    RunFor(0.5);
  }
  // The four cases wrote to the table's own row, so its value goes back before the rest runs.
  drop->benefit = benefit;
  const ExpectedErrors errors;
  WaitUntilShown(ShowNew<FightBuffTipPanel>(999'999));
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(HasSubstr("id 999999 not exist in BattleDropBaseMap")));
}

TEST_F(BattleTips, EachLentHeroWaitsForATap) {
  // The heroes are told one after the other in the order given. Two seconds pass before each name
  // is read, which shows that time alone does not move on; the first tap brings the second hero,
  // and the next closes the panel.
  const auto panel = FightAssistPanel::ShowAssistPanel({10101, 10105});
  for (const char* name : {"Brann", "Vesper"}) {
    RunFor(2);
    EXPECT_EQ(TextOf("title/Text"), name);
    Tap(panel->sceneObject());
  }
  RunFor(1);
  EXPECT_FALSE(panel->IsShow());
}

// A page asked for while its closing clip plays stays; shown again for the next lesson, the panel has its pages once.
TEST_F(BattleTips, AGuidePageThatIsAskedForWhileItClosesStays) {
  const auto panel = ShowNew<FightGuidePanel>();
  WaitUntilShown(panel);
  // Three frames are too few for a page's closing clip to end, so page 1 is asked for again while
  // it is still leaving. After a second page 1 must stand and page 2 must be gone: the close begun
  // earlier may not take away the page now wanted.
  for (const int page : {1, 2, 1}) {
    panel->ShowGuide(page, true);
    Step(3);
  }
  RunFor(1);
  EXPECT_TRUE(FindNode("guide1"));
  EXPECT_FALSE(FindNode("guide2"));
  panel->PlayHideEffect();
  RunFor(0.6);
  EXPECT_FALSE(panel->IsShow());

  // The next lesson shows the same panel, whose pages are its new tree's.
  panel->Show();
  WaitUntilShown(panel);
  EXPECT_FALSE(FindNode("guide1"));
  // Both lookups follow without a frame between, so page 2 has to be there at once and page 1 must
  // not come back from the earlier lesson.
  panel->ShowGuide(2, false);
  EXPECT_TRUE(FindNode("guide2"));
  EXPECT_FALSE(FindNode("guide1"));
}

// The defeat window offers to fight on only where the stage allows it, with the item or its price in diamonds;
// with its advice locked a defeat leaves the scene and opens nothing. The back key closes neither dialog.
TEST_F(BattleTips, TheDefeatWindowOffersToFightOnOnlyWhereTheStageAllowsIt) {
  PluginMM::character->model->Character = New<entity::Character>();
  // The advice buttons and the defeat reminder depend on unlocked features, so all are opened
  // first; the last part of the test locks the reminder again.
  OpenEveryFeature();
  constexpr int32_t kStage = 101010;  // Of the main line.
  constexpr int32_t kHardStage = 990002;
  constexpr int32_t kReviveItem = 21011811;
  DB::TollgateBaseMap.Set(kHardStage, Make<entity::TollgateBase>([](auto& row) { row.parent_sort_id = 2; }));
  // The price is taken from the model instead of being written here, so a change of the item's
  // price in the table does not break the expectation.
  const std::string by_price =
      Lang::GetString("fight_fail_tips_zaizhan", Format("#572{0}", PluginMM::equip->model->GetEquipPrice(kReviveItem)));
  const std::string by_item = Lang::GetString("fight_fail_tips_zaizhan", "#5941");
  // `offer` points into the two strings above, which therefore have to live as long as the cases.
  // Only stage 101010 in an ordinary campaign scene gets an offer; an activity's scene, a stage
  // under sort 2 and a stage without a row get none.
  const struct {
    const char* what;
    int32_t stage, sort;
    bool item;
    const char* offer;  ///< Null when there is no fight again.
  } kCases[] = {{"main line", kStage, SceneDefs::SCENE_SORT_ID_TOLLGATE, false, by_price.c_str()},
                {"with the item", kStage, SceneDefs::SCENE_SORT_ID_TOLLGATE, true, by_item.c_str()},
                {"an activity's scene", kStage, SceneDefs::SCENE_SORT_ID_TOLLGATE_ACTIVE, false, nullptr},
                {"a hard stage", kHardStage, SceneDefs::SCENE_SORT_ID_TOLLGATE, false, nullptr},
                {"a stage of no row", 990003, SceneDefs::SCENE_SORT_ID_TOLLGATE, false, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    PluginMM::tollgate->model->CurrentTollgateID = c.stage;
    (PluginMM::scene->model->SceneBase = New<entity::SceneBase>())->scene_sort_id = c.sort;
    // Empties the bag for each case, or the item added for the second would still be offered in
    // the third.
    PluginMM::package->model->ItemList.clear();
    if (c.item) {
      PluginMM::package->model->ItemList.push_back(Make<PackChItemPackage::ItemPackage>([&](auto& entry) {
        entry.equip_id = kReviveItem;
        entry.stack_num = 1;
      }));
    }
    FailTipsPanel::ShowFailPanel();
    const auto defeat = FindOne<FailTipsPanel>();
    WaitUntilShown(defeat);
    EXPECT_TRUE(FindNode("btn_summon"));
    EXPECT_TRUE(FindNode("btn_upgrade"));
    // The two advice buttons are there in every case; only the button to fight on depends on the
    // stage.
    EXPECT_EQ(static_cast<bool>(FindNode("btn_fight")), c.offer != nullptr);
    if (c.offer) EXPECT_EQ(TextOf("btn_fight/content"), c.offer);
    PressBack();
    RunFor(0.5);
    EXPECT_TRUE(defeat->IsShow());
    // The back key has left the window open, so it is hidden by its own call, and the wait keeps
    // the next case from finding it half closed.
    FailTipsPanel::HideFailPanel();
    WaitUntil("the defeat hidden", [&] { return !defeat->IsShow(); }, 2);
  }

  const auto talk = FightTalktipsPanel::ShowRefightEnter();
  WaitUntilShown(talk);
  PressBack();
  RunFor(0.5);
  EXPECT_TRUE(talk->IsShow());
  talk->Hide();

  // With the reminder locked, the same call must ask the server to leave the scene. Requests are
  // recorded from before the call, so that this one cannot be missed.
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_ZHANBAI_REMIND)->is_open = false;
  sandbox.game.RecordRequests();
  FailTipsPanel::ShowFailPanel();
  WaitUntil("the scene left", [&] { return !sandbox.game.Requests<PackScene::C2M_SCENE_LEAVE_SCENE>().empty(); });
  RunFor(0.5);
  EXPECT_FALSE(FindOne<FailTipsPanel>()->IsShow());
}

TEST_F(BattleTips, TheRoundsLeftAddUpAndTheirPanelGoes) {
  // Counting from 7 to 10 makes 3 rounds of 1,000,000,000 each. The sum, 3,000,000,000, is beyond
  // the 2,147,483,647 that a signed 32-bit number holds, so the panel has to add it up in a wider
  // type.
  const auto panel = LeftRoundHarmPanel::ShowEffect(7, 10, 1'000'000'000);
  // The count is over when the total is there and the round's node is gone; the total read earlier
  // could be a partial one.
  WaitUntil("the count ends", [] { return FindNode("harm") && !FindNode("round"); });
  EXPECT_EQ(TextOf("harm"), "Damage +3000000000");
  RunFor(1);
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(BattleTips, TheVersusScreenStaysTwoSeconds) {
  const auto panel = FillVersus();
  Task::Run(panel->StartShow());
  WaitForNode("player_img");
  // The hide is asked for as soon as the screen stands, yet the screen keeps its two seconds:
  // still shown after 1.9, gone after 2.9.
  panel->StartHide();
  RunFor(1.9);
  EXPECT_TRUE(panel->IsShow());
  // The three heroes' line-up leaves two cards to their template.
  EXPECT_TRUE(FindNode("player_img/heroitem4"));
  RunFor(1);
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(BattleTips, AVersusCardMissingFromTheLayoutIsAnErrorAndTheOtherCardsAreFilled) {
  Task::Run(FillVersus()->StartShow());
  // The player's side is filled first, a card a frame.
  WaitForNode("player_img");
  // Takes the second enemy card away while the player's side is still being filled, so the enemy's
  // turn finds it missing.
  FindNode("enemy_img/heroitem2")->DestroyNow();
  const ExpectedErrors errors;
  RunFor(1);
  // One line for the one missing card; the third enemy card, checked below, shows that filling
  // went on past the gap.
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(HasSubstr("enemy_img/heroitem2")));
  const auto background = [](std::string_view card) {
    return mygui_ext::GetSpriteName(FindNode(Format("{0}/bg", card))->GetComponent<Image>());
  };
  // The card of the third monster shows its colour, 5.
  EXPECT_EQ(background("enemy_img/heroitem3"), "head_color5");
  // The cards beyond the player's three heroes keep their template look without an error.
  EXPECT_EQ(background("player_img/heroitem4"), "head_color1");
}

// A download shows no line for two seconds and is followed until it is done; arena mode names a class or nothing.
TEST_F(BattleTips, TheVersusScreenKeepsADownloadQuietForTwoSecondsAndNamesTheArenaClass) {
  const auto panel = FillVersus();
  panel->IsArena = true;
  // Tier 0 means no class, which is a normal state with an empty title, while tier 3 is looked up
  // in the table.
  panel->TargetInfo->arena_level = 0;
  panel->SelfInfo->arena_level = 3;
  Task::Run(panel->StartShow());
  WaitForNode("player_img");
  RunFor(0.2);
  EXPECT_EQ(TextOf("player_info/title_name"), DB::ArenaLevelMap[panel->SelfInfo->arena_level]->title);
  EXPECT_EQ(TextOf("enemy_info/title_name"), "") << "no class, no title";
  EXPECT_TRUE(FindNode("player_info/icon_arena_class"));
  EXPECT_FALSE(FindNode("player_info/rolehead"));

  constexpr int64_t kMegabyte = 1024 * 1024;
  const auto download = New<CacheLoader>(FileInfos());
  // 1 MB loaded of the 4 MB that were lacking gives "1.00/4.00M (25.00%)". The line is still empty
  // after 1.9 seconds and there after 2.1.
  download->LostedSize = 4 * kMegabyte;
  download->LoadedSize = kMegabyte;
  panel->SetResLoadingStatuse(download, "");
  RunFor(1.9);
  EXPECT_EQ(TextOf("info"), "");
  RunFor(0.2);
  EXPECT_EQ(TextOf("info"), "1.00/4.00M (25.00%)");
  // The panel follows the loader object itself, so setting the flag is enough: the line is gone
  // within two frames.
  download->IsDone = true;
  Step(2);
  EXPECT_EQ(TextOf("info"), "") << "the line goes with the download";
  panel->StartHide();
  RunFor(1);
  // The panel is shared, and `FillVersus` does not reset this flag.
  panel->IsArena = false;
}

TEST_F(BattleTips, AVersusScreenWithASideMissingIsAnErrorAndStillLeaves) {
  const auto panel = FillVersus();
  // With no data for the enemy the screen logs one error, yet it still has to come up and later
  // leave, or the player would be held on it.
  panel->TargetInfo.reset();
  const ExpectedErrors errors;
  Task::Run(panel->StartShow());
  WaitForNode("player_img");
  RunFor(0.3);
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(HasSubstr("阵容数据错误")));
  panel->StartHide();
  // Three seconds cover the two that the screen stays and the time it takes to leave.
  RunFor(3);
  EXPECT_FALSE(panel->IsShow());
}

}  // namespace
}  // namespace dravik
