// The campaign's map over the town: the road from home to a stage and back, and the map's own motion and taps.

#include <tuple>

#include "battle/control/fight_control.h"
#include "battle/dialogs/fighter_tips_panel.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/mode_defs.h"
#include "data/entity/equip.h"
#include "data/entity/tollgate.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/bag/rune/rune_control.h"
#include "features/bag/rune/rune_panels.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/campaign/map/map_motion.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/panels/tollgate_pvp_enter_panel.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/campaign/riskway/riskway_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/roster/hero_panel.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/shop_messages.h"
#include "features/shop/vit_tip_panel.h"
#include "features/task/daily/daily_task_control.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/client_driver.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/heroes/hero_growth.h"
#include "sandbox/server/town/town.h"
#include "tests/play/campaign/stage_play.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using namespace PackTollgate;

constexpr int32_t kHomeWithoutTown = 10002;

class CampaignMap : public PlayTest {
 public:
  static TollgateMapPanel& Panel() { return *PluginMM::mainCity->tollgate_map_panel(); }
  static TollgateBigMap2& View() { return *Panel()._big_map1.Lock(); }
  static bool IslandOpen() { return PluginMM::mainCity->IsTollgatePanelIslandShow() && !View().isexpanding; }
  /// Home's "risk" and the hub's campaign card, until the map has opened the current island.
  void OpenMap() {
    ReachHome();
    Tap("risk");
    Tap("wanfa_1");
    WaitUntil("the island", IslandOpen);
  }
  sandbox::Campaign SandboxState() {
    sandbox::Campaign state;
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { state = sandbox::SubjectOf<sandbox::Campaign>(session); });
    return state;
  }
  /// The progress as the server pushes it.
  static void Progress(int32_t pass) {
    const auto info = Make<M2C_TOLLGATE_INFO>([&](auto& r) { r.pass_tollgate_id = pass; });
    OpcodeMap::DispatchProbuf(static_cast<uint32_t>(info->kOpcode), info);
  }
  /// An effect plays under the node.
  static bool HasEffect(const Weak<SceneObject>& node) {
    for (const Ref<SceneObject>& child : node->Children()) {
      if (child->GetComponent<ParticalInstance>() || HasEffect(child)) return true;
    }
    return false;
  }
  static Vector2 PicturePosition() { return View()._bg->AnchoredPosition(); }
  /// Takes the energy potions that a new player holds out of the bag, so that there is none to drink.
  void DrinkNoPotion() {
    sandbox.game.ForEachSession([](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      while (change.TakeItem(VitTipPanel::kBigPotion, 1)) {
      }
      change.Send();
    });
    WaitUntil("no potion", [] { return PluginMM::package->model->GetEquipNumberByID(VitTipPanel::kBigPotion) == 0; });
  }
  static void ReturnFromChapterEnd();
  /// From the first island's path: the first stage's entry, its line-up, a won battle, its rating and rewards, and
  /// back on the map.
  void PlayTheFirstStage();
};

// A long countdown wrapped into the icon below it.
// On the map only the summons, the risk way and one offer may stay, whatever the other rules open there: the first
// charge before stage 101050 is passed, the rookie's gift from then on.
TEST_F(CampaignMap, TheMapsTopRightBarKeepsTheSummonsTheRiskWayAndOneOffer) {
  OpenMap();
  const Ref<TopRightLogic> bar = Panel().top_right_info.Lock();
  ASSERT_TRUE(bar);
  const auto& info = PluginMM::tollgate->model->tollgote_info;
  ASSERT_TRUE(info);
  const int32_t passed = info->pass_tollgate_id;
  using enum TopRightMenuType;
  for (const auto& [stage, kept, other] :
       {std::tuple(101049, FirstCharge, MultiLevel), {101050, MultiLevel, FirstCharge}}) {
    info->pass_tollgate_id = stage;
    for (int value = 0; value < ToInt(Count); ++value) bar->SetLogicOpen(static_cast<TopRightMenuType>(value), true);
    bar->HandleEventPoolListUpdate();
    Array<int> open;
    for (int value = 0; value < ToInt(Count); ++value) {
      if (bar->IsLogicOpen(static_cast<TopRightMenuType>(value))) open.push_back(value);
    }
    EXPECT_THAT(open, testing::IsSubsetOf({ToInt(Summon), ToInt(RiskWay), ToInt(kept)})) << stage;
    EXPECT_FALSE(bar->IsLogicOpen(other)) << stage;
  }
  info->pass_tollgate_id = passed;
}

TEST_F(CampaignMap, TheMenusCaptionsAndCountdownsKeepToOneLine) {
  OpenMap();
  int timers = 0;
  for (const Weak<Text> label :
       mygui_ext::FindChild(Panel().sceneObject(), "topright")->GetComponentsInChildren<Text>()) {
    if (label->text().empty()) continue;
    timers += label->name() == "timer";
    EXPECT_EQ(label->LineLayout().AlignedLines().size(), 1) << label->OwningObject().Path() << ": " << label->text();
  }
  EXPECT_GT(timers, 0) << "no countdown to look at";
}

/// The first island's markers number its stages from the first: a chest takes no number, and the achievement stage
/// shows its star in place of its own. The first stage carried the island's achievement, and so no number.
TEST_F(CampaignMap, TheMarkersNumberTheStagesFromTheFirstAndSkipTheChest) {
  OpenMap();
  const auto number = [](int32_t stage) {
    const Weak<SceneObject> label = mygui_ext::FindChild(WaitForNode(Format("pass{0}", stage)), "stage/text");
    return label->IsActiveSelf() ? mygui_ext::GetText(label) : std::string("hidden");
  };
  const std::pair<int32_t, std::string_view> markers[] = {
      {111010, "1"}, {111020, "2"},      {111030, "3"}, {111040, ""},
      {111050, "4"}, {111060, "hidden"}, {111070, "6"}, {111080, "7"},
  };
  for (const auto& [stage, shown] : markers) EXPECT_EQ(number(stage), shown) << stage;
  EXPECT_TRUE(mygui_ext::FindChild(WaitForNode("pass111060"), "stage/icon_star")->IsActiveSelf());
}

/// The main road: from a fresh account's home to the first stage's battle, through its rating and rewards, home,
/// and back on the map at the next stage.
TEST_F(CampaignMap, TheMainRoadLeadsFromHomeThroughTheFirstStageAndBackToTheMap) {
  sandbox::SeedFights(1);
  OpenMap();
  PlayTheFirstStage();
}

/// A won stage counts for the day's task of campaign wins.
TEST_F(CampaignMap, AWonStageCountsForTheDaysTaskOfCampaignWins) {
  sandbox::SeedFights(1);
  OpenMap();
  const auto task = [] {
    return PluginMM::dailytask->model->tasklist.Find([](const auto& each) { return each->id == 30101; });
  };
  ASSERT_TRUE(task());
  const int32_t before = task()->value;
  PlayTheFirstStage();
  WaitUntil("the task counted", [&] { return task()->value == before + 1; });
  EXPECT_EQ(task()->status, DailyTaskModel::STATUS_RUNNING);
}

/// A won stage's experience grows its heroes as a level-up does: the levels gained bring their attributes and power,
/// and they stop at the hero's breakthrough, where the rest of the experience waits. The heroes rose a level in
/// battle with the attributes and power of the level before.
TEST_F(CampaignMap, AWonStagesExperienceGrowsItsHeroesAsALevelUpDoesUpToTheirBreakthrough) {
  sandbox::SeedFights(1);
  OpenMap();
  int32_t ch_hero_id = 0;
  int32_t breakthrough = 0;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const sandbox::Account& account = sandbox::AccountOf(session);
    ch_hero_id = FindLineup(account, 1)->hero_info[0]->ch_hero_id;
    const Ref<PackHero::HeroDetail> hero = FindHero(account, ch_hero_id);
    breakthrough = sandbox::StepOf(*hero, *sandbox::LevelRowOf(*hero))->tupo_level;
    hero->exp_own = 1'000'000;
  });
  const auto hero = [&] { return PluginMM::hero->model->GetHeroinfo(ch_hero_id)->ch_info; };
  const int32_t level = hero()->level;
  const int32_t power = hero()->fight_capacity;
  const auto attack = hero()->attrs->attack;
  ASSERT_LT(level, breakthrough);
  PlayTheFirstStage();
  EXPECT_EQ(hero()->level, breakthrough);
  EXPECT_GT(hero()->fight_capacity, power);
  EXPECT_GT(hero()->attrs->attack, attack);
  EXPECT_GT(hero()->exp_own, 0) << "the experience past the breakthrough's level waits";
}

/// A stage's battle fields the line-up's heroes as their screens show them: a grown hero with its level, attributes,
/// power and skill levels, and the others with the account's own figures, not their rows' base strength.
TEST_F(CampaignMap, AStagesBattleFieldsTheLineUpsHeroesAsTheirScreensShowThem) {
  sandbox::SeedFights(1);
  OpenMap();
  Array<int32_t> lineup;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const sandbox::Account& account = sandbox::AccountOf(session);
    for (const auto& position : FindLineup(account, 1)->hero_info) lineup.push_back(position->ch_hero_id);
    const Ref<PackHero::HeroDetail> grown = FindHero(account, lineup[0]);
    sandbox::GainExperience(*grown, 1'000'000);
    grown->skill_levels = Array{3};
    session.Send(Make<PackHero::M2C_HERO_ATTR_UPGRADE>([&](auto& r) {
      r.data = Array{grown};
      r.op_type = 0;
    }));
  });
  const auto hero = [](int32_t ch_hero_id) { return PluginMM::hero->model->GetHeroinfo(ch_hero_id)->ch_info; };
  WaitUntil("the grown hero", [&] { return hero(lineup[0])->level > 1; });

  Tap("pass111010");
  WaitForPanel<TollgateEnterPanel>();
  Tap("btn_enter");
  WaitForPanel<ZhenrongPanel>();
  Tap("btn2");
  sandbox::Player(sandbox::Player::Style::kSensible).ReachBoard();
  const Array<Ref<fight::Fighter>>& fighters = PluginMM::fight->Battle()->SelfFighters();
  ASSERT_EQ(fighters.size(), lineup.size());
  for (int i = 0; i < lineup.size(); ++i) {
    const auto shown = hero(lineup[i]);
    const fight::Fighter& fighter = *fighters[i];
    EXPECT_EQ(fighter.base_id, shown->hero_id) << i;
    EXPECT_EQ(fighter.level, shown->level) << i;
    EXPECT_EQ(fighter.max_hp, shown->attrs->max_hp) << i;
    EXPECT_EQ(fighter.hp, fighter.max_hp) << i;
    EXPECT_EQ(fighter.attack, shown->attrs->attack) << i;
    EXPECT_EQ(fighter.defence, shown->attrs->defence) << i;
    EXPECT_EQ(fighter.fc, shown->fight_capacity) << i;
    EXPECT_EQ(fighter.sub_skill_levels.Copy(), shown->skill_levels.Copy()) << i;
  }
  EXPECT_EQ(fighters[0]->sub_skill_levels.Copy(), Array{3});
}

/// A won duel leads back to the map as a won battle does: its scene is a stage's, not a test battle's.
TEST_F(CampaignMap, AWonDuelLeadsBackToTheMapWithTheNextStageOpen) {
  sandbox::SeedFights(2);
  OpenMap();
  PlayTheFirstStage();
  Tap("pass111020");
  WaitForPanel<TollgatePVPEnterPanel>();
  Tap("btnlist/btn_enter");
  sandbox::Player player(sandbox::Player::Style::kSensible);
  player.ReachBoard();
  ASSERT_TRUE(player.PlayBattle().is_win);
  WaitForPanel<TollgatePassOKPanel>();
  Tap("btn_next");
  WaitForPanel<TollgatePassRewardPanel>();
  Tap("btn_leave");
  WaitUntil("the map again", [] { return !PluginMM::scene->InFightScene && IslandOpen(); });
  EXPECT_EQ(SandboxState().pass_tollgate_id, 111020);
}

/// A login again forgets the campaign's progress until the server pushes it anew. A map that the game opens meanwhile,
/// as the return from a battle does, waits in its world view and opens the current island once the progress comes,
/// whose leave button and the bottom menu then lead the player home.
TEST_F(CampaignMap, AMapOpenedBeforeTheProgressCameOpensItsIslandWhenTheProgressComes) {
  ReachHome();
  TollgateModel& model = *PluginMM::tollgate->model;
  const int32_t passed = model.PassedStage();
  model.OnRestart();
  PluginMM::mainCity->ShowTollgatePanelForScene();
  RunFor(1);
  EXPECT_FALSE(View().isexpand);
  EXPECT_FALSE(View().FindChild("btn_leave")->IsActiveSelf());

  Progress(passed);
  WaitUntil("the island", IslandOpen);
  Tap("btn_leave");
  WaitUntil("the world view", [] { return !View().isexpand && View().canMove; });
  Tap("return_home");
  WaitUntil("home", [] { return !PluginMM::mainCity->IsTollgatePanelVisable(); });
}

/// The same from the home without the town, which shows the map as its screen.
TEST_F(CampaignMap, TheMainRoadLeadsFromTheHomeWithoutTheTownToo) {
  sandbox::SeedFights(1);
  EnterGame();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::SendTown(session);
    sandbox::SendEntry(session, kHomeWithoutTown);
    sandbox::SendCampaignProgress(session);
  });
  WaitUntil("the island", [] { return PluginMM::scene->model->SceneID == kHomeWithoutTown && IslandOpen(); });
  EXPECT_FALSE(View().FindChild("btn_leave")->IsActiveSelf()) << "the map is the screen";
  PlayTheFirstStage();
}

void CampaignMap::PlayTheFirstStage() {
  EXPECT_EQ(View().FindSlot(10111)->Child(0), View()._sel_go);
  Tap("pass111010");
  const Ref<TollgateEnterPanel> entry = WaitForPanel<TollgateEnterPanel>();
  EXPECT_EQ(entry->tollgate_id, 111010);
  Tap("btn_enter");
  WaitForPanel<ZhenrongPanel>();
  sandbox.game.RecordRequests();
  Tap("btn2");
  WaitUntil("the entry request", [&] { return !sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>().empty(); });
  const auto request = sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>()[0];
  EXPECT_EQ(request->tollgate_id, 111010);
  EXPECT_EQ(request->zhenrong_id, 1);
  EXPECT_EQ(request->active_id.value_or(-1), 0);
  EXPECT_FALSE(request->is_use_color_restrain.value_or(true));
  EXPECT_TRUE(sandbox.game.Requests<PackZhenRong::C2M_ZHENRONG_CHANGE>().empty()) << "the line-up was not changed";

  sandbox::Player player(sandbox::Player::Style::kSensible);
  player.ReachBoard();
  for (int i = 0; i < 2; ++i) Tap("toggle_speed_up");
  ASSERT_TRUE(player.PlayBattle().is_win);
  PassTheWonStagesWindows();

  // Home reopens the map on the island of the next stage.
  WaitUntil("the map again", [] { return !PluginMM::scene->InFightScene && IslandOpen(); });
  RunFor(0.5);
  EXPECT_TRUE(FindNode("pass111010/stage/pic_cleared")->IsActiveInHierarchy());
  EXPECT_TRUE(HasEffect(FindNode("pass111020")));
  EXPECT_FALSE(HasEffect(FindNode("pass111010")));
  EXPECT_EQ(SandboxState().pass_tollgate_id, 111010);
  EXPECT_EQ(*SandboxState().achieves, (Array<int32_t>{})) << "the first stage has no achievement";
}

/// The picture between its bounds: a drag past the soft bound springs back, a quick long drag flings, and an island
/// zooms to 1.8 and back to where the world view was.
TEST_F(CampaignMap, ThePictureSpringsBackFlingsAndZoomsIntoAnIslandAndOut) {
  OpenMap();
  TollgateBigMap2& view = View();
  const MapConfig& config = *view._config.Lock();
  RunFor(0.5);
  EXPECT_FLOAT_EQ(view._bg->LocalScale().x, 1.8F);
  EXPECT_EQ(PicturePosition(), -(view.btn_init_pos * 1.8F));

  // Back to the world, where the saved position and the world's scale come back.
  const Vector2 before = view.bg_init_pos;
  Tap("btn_leave");
  WaitUntil("the world view", [&] { return !view.isexpand && view.canMove; });
  RunFor(0.2);
  EXPECT_FLOAT_EQ(view._bg->LocalScale().x, 0.75F);
  EXPECT_EQ(PicturePosition(), before);

  // Dragged to the hard bound, the picture goes no further, and springs back to the soft bound exactly.
  // A frame between the moves applies each, as a drag's frames do: the world view of the sample's island lies far
  // enough below the bound that one move's resistance is not all of it.
  for (int i = 0; i < 40; ++i) {
    view.CheckBound({0, 100});
    Step();
  }
  EXPECT_FLOAT_EQ(view._bgtrans->bg_anchor_y, config.maxheight);
  EXPECT_TRUE(view.CheckBound({0, 100})) << "a hard bound clamps";
  Step();
  EXPECT_TRUE(view.reachEdge());
  view.StartTask("BackToEdge", view.BackToEdge());
  WaitUntil("the spring back", [&] { return !view.IsTaskRuning("BackToEdge"); });
  RunFor(0.1);
  EXPECT_FLOAT_EQ(PicturePosition().y, config.anchorpositionmaxy);

  // At the soft bound a drag meets no resistance; halfway to the hard bound k x k is about 0.3.
  view._bgtrans->bg_anchor_y = config.anchorpositionmaxy + (config.maxheight - config.anchorpositionmaxy) / 2;
  Step();
  const float from = PicturePosition().y;
  view.CheckBound({0, 10});
  EXPECT_NEAR(view._bgtrans->bg_anchor_y - from, 10 * 0.55F * 0.55F, 1e-3);

  // A flick of 300 units within 2 s flings with half of it, then springs back inside.
  view._bgtrans->bg_anchor_x = view._bgtrans->bg_anchor_y = 0;
  RunFor(0.1);
  view.StartTask("SlideMove", view.SlideMove({0, 150}));
  RunFor(0.1);
  EXPECT_GT(PicturePosition().y, 0);
  WaitUntil("the fling's end", [&] { return !view.IsTaskRuning("SlideMove"); });
  RunFor(0.1);
  EXPECT_LE(PicturePosition().y, config.anchorpositionmaxy);
  EXPECT_GT(PicturePosition().y, 1);
}

/// A real drag of the picture moves it with the finger while the world view shows, and a quick long one flings it.
TEST_F(CampaignMap, AFingerDragsTheWorldViewAndAQuickOneFlings) {
  OpenMap();
  Tap("btn_leave");
  TollgateBigMap2& view = View();
  WaitUntil("the world view", [&] { return !view.isexpand && view.canMove; });
  view._bgtrans->bg_anchor_x = view._bgtrans->bg_anchor_y = 0;
  RunFor(0.2);
  const Weak<SceneObject> area = FindNode("drag_area");
  const Vector2 centre = CenterOf(area);
  // A short drag moves the picture with the finger and stops; a long quick one flings it on.
  Drag(centre, centre + Vector2(0, 40), 30);
  EXPECT_FALSE(view.IsTaskRuning("SlideMove"));
  RunFor(0.05);
  EXPECT_NE(PicturePosition().y, 0);
  EXPECT_EQ(PicturePosition().x, 0);
  Drag(centre, centre + Vector2(0, -250), 10);
  EXPECT_TRUE(view.IsTaskRuning("SlideMove"));
}

/// A passed stage's tap offers the current stage or this one again; the current one, a chest here, opens as if
/// tapped, and staying opens the tapped stage's entry.
TEST_F(CampaignMap, APassedStagesTapOffersTheCurrentStageOrItself) {
  OpenMap();
  Progress(111030);
  View().UpdateTollgateList(10111, 1);
  ASSERT_TRUE(PluginMM::funopen->IsFuncOpen(36)) << "the choice is open in the sandbox";
  Tap("pass111010");
  WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(TextOf("btn_group/btn1/Text"), Lang::GetString("tollgate_map_fight_reward"));
  Tap("btn_group/btn_no");
  EXPECT_EQ(WaitForPanel<TollgateEnterPanel>()->tollgate_id, 111010);
  Tap("btn_exit");
  WaitUntil("the entry closed", [] { return !UIManager::FindPanel<TollgateEnterPanel>(); });

  // A passed duel offers nothing.
  Tap("pass111020");
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
  Tap("pass111030");
  WaitForPanel<CommonMessagePanel>();
  Tap("btn_group/btn1");
  WaitForPanel<CommonRewardPanel>()->Hide();
  WaitUntil("the chest closed", [] { return !UIManager::FindPanel<CommonRewardPanel>(); });

  // Below the level of the current stage's island, the first button only says so.
  auto& level = PluginMM::character->model->Character->level;
  const auto kept = level;
  level = 0;
  Tap("pass111030");
  WaitForPanel<CommonMessagePanel>();
  Tap("btn_group/btn1");
  const auto island = DB::TollgateChapterBaseList.Find([](const auto& row) { return row->id == 10111; });
  const std::string short_of =
      Lang::GetString("tollgate_level_short", island->level, DB::TollgateBaseMap[111040]->title);
  WaitUntil("the level tip", [&] { return Contains(UIManager::DumpTree(), short_of); });
  RunFor(0.3);
  EXPECT_FALSE(UIManager::FindPanel<CommonRewardPanel>());
  level = kept;
}

/// A window that closes over an island replays the entrance of the parts that show: the chapter strip hides the bottom
/// menu, which has nothing to replay.
TEST_F(CampaignMap, AWindowClosingOverAnIslandReplaysOnlyThePartsThatShow) {
  OpenMap();
  RunFor(0.3);
  ASSERT_FALSE(Panel().FindChild("bottom")->IsActiveInHierarchy());
  PluginMM::hero->ShowMain();
  const Ref<HeroPanel> heroes = WaitForPanel<HeroPanel>();
  Tap(heroes->FindChild("btn_exit"));
  WaitUntil("the roster closed", [] { return !UIManager::FindPanel<HeroPanel>(); });
  EXPECT_FALSE(Panel().FindChild("bottom")->IsActiveInHierarchy());
  EXPECT_TRUE(Panel().FindChild("money_bar")->IsActiveInHierarchy());
}

/// A fighter's tip that opens while the line-up opens lies over it on the overlay layer and takes every press: the
/// unattended player taps it away, as a player would, and goes on to the battle.
TEST_F(CampaignMap, TheUnattendedPlayerTapsAwayATipOverTheTopWindow) {
  OpenMap();
  TollgateEnterPanel::ShowPanel(111010);
  const Ref<TollgateEnterPanel> entry = WaitForPanel<TollgateEnterPanel>();
  RunFor(1);
  const Vector2 monster = CenterOf(entry->FindChild("oneenemy/btn_monster"));
  const Vector2 enter = CenterOf(entry->FindChild("btn_enter"));
  FrameDriver::Click(monster);
  FrameDriver::Step();
  FrameDriver::Click(enter);
  WaitForPanel<ZhenrongPanel>();
  RunFor(1);
  const Ref<FighterTipsPanel> tip = UIManager::FindPanel<FighterTipsPanel>();
  ASSERT_TRUE(tip && tip->IsShow());
  ASSERT_FALSE(UIManager::IsCanInput(FindNode("btn2")));

  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  EXPECT_FALSE(tip->IsShow());
}

/// A stray tap on a duel's team button opens the line-up with a plain confirm where its priced fight button stands:
/// the unattended player confirms, and goes on to the battle.
TEST_F(CampaignMap, TheUnattendedPlayerConfirmsTheTeamThatADuelsEntryOpened) {
  sandbox::SeedFights(2);
  OpenMap();
  PlayTheFirstStage();
  Tap("pass111020");
  WaitForPanel<TollgatePVPEnterPanel>();
  Tap("btn_replace");
  WaitForPanel<ZhenrongPanel>();
  RunFor(1);
  ASSERT_FALSE(FindNode("btn2"));
  ASSERT_TRUE(FindNode("btn1"));

  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
}

/// A stray drag of the line-up's strip chooses the next team, whose places a new player has not filled, which the fight
/// button refuses: the unattended player goes back to the whole team by its tab, and on to the battle.
TEST_F(CampaignMap, TheUnattendedPlayerLeavesATeamWithEmptyPlaces) {
  OpenMap();
  TollgateEnterPanel::ShowPanel(111010);
  WaitForPanel<TollgateEnterPanel>();
  Tap("btn_enter");
  const Ref<ZhenrongLogic> view = WaitForPanel<ZhenrongPanel>()->ZhenrongView;
  RunFor(1);
  const int32_t whole = view->CurZhenRong->id;
  const Vector2 center = CenterOf(view->FindChild("teamcontent"));
  Drag(center + Vector2{120, 65}, center + Vector2{-180, 65});
  WaitUntil("the next team", [&] { return view->CurZhenRong->id != whole; });
  ASSERT_FALSE(ZhenrongModel::IsValid(view->CurZhenRong));

  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  EXPECT_EQ(view->CurZhenRong->id, whole);
}

/// A stray swipe of a duel's strip chooses the next team, whose places a new player has not filled, and whose entry the
/// server refuses: the unattended player goes back to a whole team by its tab, and on to the battle.
TEST_F(CampaignMap, TheUnattendedPlayerLeavesADuelsTeamWithEmptyPlaces) {
  sandbox::SeedFights(2);
  OpenMap();
  PlayTheFirstStage();
  Tap("pass111020");
  const Ref<TollgatePVPEnterPanel> duel = WaitForPanel<TollgatePVPEnterPanel>();
  RunFor(1);
  const Vector2 center = CenterOf(FindNode("content/self/teamcontent"));
  Drag(center, center - Vector2{400, 0});
  WaitUntil("the next team", [&] { return !ZhenrongModel::IsValid(duel->_cur_zhenrong); });

  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  EXPECT_TRUE(ZhenrongModel::IsValid(duel->_cur_zhenrong));
}

/// Short of the stage's energy, the line-up's fight button opens the energy window, where the unattended player buys a
/// potion, confirms, and goes on to the battle, which takes its energy.
TEST_F(CampaignMap, TheUnattendedPlayerBuysEnergyForAStageThatTakesMoreThanItHolds) {
  OpenMap();
  static constexpr int32_t kHeld = 2;
  DrinkNoPotion();
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::AccountOf(session).character->vit = kHeld; });
  PluginMM::character->model->Character->vit = kHeld;
  sandbox.game.RecordRequests();
  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  EXPECT_EQ(sandbox.game.Requests<PackShop::C2M_SHOP_BUY>().size(), 1);
  const int32_t potion = DB::EquipBaseDic[VitTipPanel::kBigPotion]->function_value1;
  EXPECT_EQ(PluginMM::character->model->Character->vit, kHeld + potion - DB::TollgateBaseMap[111010]->vit);
}

/// With no potion to drink and no gold to buy one, the unattended player waits in the energy window for the point that
/// comes with time, minutes of it, and then fights.
TEST_F(CampaignMap, TheUnattendedPlayerWaitsForEnergyWhenItCannotBuyAny) {
  OpenMap();
  DrinkNoPotion();
  const int32_t cost = DB::TollgateBaseMap[111010]->vit;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::AccountOf(session).character->vit = cost - 1;
    sandbox::AccountOf(session).character->gold = 0;
  });
  PluginMM::character->model->Character->vit = cost - 1;
  PluginMM::character->model->Character->gold = 0;
  sandbox.game.RecordRequests();
  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  EXPECT_TRUE(sandbox.game.Requests<PackShop::C2M_SHOP_BUY>().empty());
  EXPECT_EQ(PluginMM::character->model->Character->vit, 0);
}

/// The wait for energy lasts while its window asks for it: once the window is gone, closed by anything but the road,
/// the player's patience counts again, so that a battle that no longer goes on is told rather than waited for.
TEST_F(CampaignMap, TheUnattendedPlayersWaitForEnergyEndsWithItsWindow) {
  OpenMap();
  DrinkNoPotion();
  const int32_t cost = DB::TollgateBaseMap[111010]->vit;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::AccountOf(session).character->vit = cost - 1;
    sandbox::AccountOf(session).character->gold = 0;
  });
  PluginMM::character->model->Character->vit = cost - 1;
  PluginMM::character->model->Character->gold = 0;
  sandbox::Player player(sandbox::Player::Style::kSensible);
  for (int act = 0; act < 3000 && !player.road.waits_for_energy(); ++act) player.Act();
  ASSERT_TRUE(player.road.waits_for_energy());
  const Ref<VitTipPanel> window = As<VitTipPanel>(UIManager::FindTopOnlyActive());
  ASSERT_TRUE(window);
  window->Hide();
  WaitUntil("the energy window gone", [] { return !As<VitTipPanel>(UIManager::FindTopOnlyActive()); });
  EXPECT_FALSE(player.road.waits_for_energy());
}

/// A stage's chest that a stray tap opened, not yet to be claimed, is closed by the unattended player on its way to
/// the battle: its greyed button takes no press.
TEST_F(CampaignMap, TheUnattendedPlayerClosesAChestThatCannotBeClaimedYet) {
  OpenMap();
  const Ref<entity::TollgateBase> chest = DB::TollgateBaseList.Find([](const Ref<entity::TollgateBase>& stage) {
    return stage->sort_id == TollgateDefs::SORT_ID_REWARD &&
           stage->id > PluginMM::tollgate->model->curInfo.cur_tollgate_id;
  });
  ASSERT_TRUE(chest);
  PluginMM::tollgate->ShowNormalRewardTollgate(chest);
  EXPECT_EQ(WaitForPanel<CommonRewardPanel>()->setup.get_status, CommonRewardPanel::kNotClaimable);

  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  EXPECT_FALSE(UIManager::FindPanel<CommonRewardPanel>());
}

/// The journey's track lies over the map, and a stray tap on its hero opens that hero's detail over it, which covers
/// the track's buttons: the unattended player closes the detail, and goes on to the battle.
TEST_F(CampaignMap, TheUnattendedPlayerClosesAHerosDetailOverTheJourney) {
  OpenMap();
  const Ref<RiskwayPanel> journey = PluginMM::riskway->ShowMainPanel();
  WaitUntil("the track's hero", [&] { return journey->IsShow() && FindNode("npc"); });
  RunFor(0.5);
  Tap("npc");
  const Ref<HeroInfoPanel> detail = WaitForPanel<HeroInfoPanel>();
  WaitUntil("the detail on top",
            [&] { return detail->IsShow() && As<HeroInfoPanel>(UIManager::FindTopOnlyActive()) == detail; });

  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  EXPECT_FALSE(detail->IsShow());
}

/// A mode's screen that does not hold the screen, such as the world boss's, may lie over the hub and cover its cards:
/// the unattended player closes it by its own button, and goes on to the battle.
TEST_F(CampaignMap, TheUnattendedPlayerClosesAModesScreenOverTheHub) {
  ReachHome();
  Tap("risk");
  WaitForPanel<WanfaMainPanel>();
  const Weak<SceneObject> card = WaitForNode("wanfa_1");
  const Ref<WorldBossMainPanel> boss = WorldBossMainPanel::ShowPanel();
  WaitUntil("the boss over the hub", [&] { return boss->IsShow() && !UIManager::IsCanInput(card); });
  ASSERT_TRUE(As<WanfaMainPanel>(UIManager::FindTopOnlyActive()));

  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  EXPECT_FALSE(boss->IsShow());
}

/// When a stray drag has carried the campaign's card beyond the hub list's edge, the road drags the list back from its
/// middle, which a mode's screen over the hub covers: the unattended player closes that screen first there too.
TEST_F(CampaignMap, TheUnattendedPlayerClosesAModesScreenOverTheHubsScrolledList) {
  ReachHome();
  Tap("risk");
  const Ref<WanfaMainPanel> hub = WaitForPanel<WanfaMainPanel>();
  const Weak<SceneObject> card = WaitForNode("wanfa_1");
  const Weak<ScrollRect> list = card->GetComponentInParent<ScrollRect>();
  ASSERT_TRUE(list);
  list->SetVerticalNormalizedPosition(0);
  WaitUntil("the card beyond the list's edge", [&] {
    const Weak<RectTransform> rect = card->rectTransform();
    const Vector3 world = rect->PointToWorld(Vector3(rect->LocalRect().center(), 0));
    const RectTransform& view = *list->OwningObject().rectTransform();
    return !view.LocalRect().Contains(Vector2(view.PointToLocal(world)));
  });
  const Ref<WorldBossMainPanel> boss = WorldBossMainPanel::ShowPanel();
  WaitUntil("the boss over the list's middle", [&] {
    const Weak<SceneObject> hit = UIManager::HitTest(ClientDriver::CenterOf(list->sceneObject()));
    return boss->IsShow() && hit && !hit->IsChildOf(hub->sceneObject());
  });
  ASSERT_TRUE(As<WanfaMainPanel>(UIManager::FindTopOnlyActive()));

  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  EXPECT_FALSE(boss->IsShow());
}

/// The normal/hard switch shows on a chapter before the current one, once a hard stage lies in it.
TEST_F(CampaignMap, TheHardSwitchShowsInTheFirstChapterOnceTheSecondIsCurrent) {
  OpenMap();
  RunFor(0.3);
  EXPECT_FALSE(Panel().FindChild("stage_info/btn_exchange")->IsActiveSelf()) << "10111 is current";
  Progress(111080);
  Tap("btn_leave");
  WaitUntil("the world view", [] { return !View().isexpand && View().canMove; });
  Tap(View().FindSlot(10111)->Find("body/chapterbase/btn_chapter"));
  WaitUntil("the island", IslandOpen);
  RunFor(0.3);
  EXPECT_EQ(Panel().choose_chapter_id, 10111);
  ASSERT_TRUE(PluginMM::funopen->IsFuncOpen(55)) << "hard stages open in the sandbox";
  EXPECT_TRUE(Panel().FindChild("stage_info/btn_exchange")->IsActiveSelf());

  // The switch lays out the hard path behind a black screen.
  Tap("btn_exchange");
  WaitUntil("the hard path", [] { return Panel().difficulty == 2 && FindNode("pass111510") != nullptr; });
  EXPECT_TRUE(FindNode("pass111520"));
  EXPECT_FALSE(View()._sel_go->Find("chapterbase/content/tollgatelist/normal")->IsActiveSelf());
}

/// Reopened after a fight, the map seeks the chapter of the last stage that this character fought; another character's
/// stage, or a prologue stage once the prologue is behind, leaves it on the current chapter.
TEST_F(CampaignMap, TheMapSeeksOnlyThisCharactersLastStageBeyondThePrologue) {
  OpenMap();
  Progress(112020);  // 112030 is current, in 10112.
  const auto gcid = static_cast<int64_t>(PluginMM::character->model->Character->gcid);
  const struct {
    int32_t saved;
    int64_t fought_by;
    int32_t opens;
  } cases[] = {
      {111030, gcid, 10111},
      {111030, gcid + 1, 10112},
      {101040, gcid, 10112},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("{0} by {1}", c.saved, c.fought_by));
    MyPlayerPrefs::SetInt("prefight_tollgateid", c.saved);
    MyPlayerPrefs::SetLong("prefight_gcid", c.fought_by);
    PluginMM::mainCity->HideTollgatePanel(true);
    PluginMM::mainCity->ShowTollgatePanel(true, 0, false, true);
    WaitUntil("the island", IslandOpen);
    RunFor(0.3);
    EXPECT_EQ(Panel().choose_chapter_id, c.opens);
  }
  PluginMM::mainCity->HideTollgatePanel(true);
  Progress(101100);  // Back to the sample player's start.
}

/// The first win of a chapter's last stage, as the server reports it, and the map reopened as after the battle.
void CampaignMap::ReturnFromChapterEnd() {
  Progress(111080);
  const auto finish = Make<M2C_TOLLGATE_FINISH>([](auto& r) {
    r.is_win = true;
    r.tollgate_id = 111080;
    r.is_first = true;
  });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(finish->kOpcode), finish);
  // The result's own window belongs to the battle, which this skips.
  WaitForPanel<TollgatePassRewardPanel>()->Hide();
  PluginMM::mainCity->HideTollgatePanel(true);
  PluginMM::mainCity->ShowTollgatePanel(true, 0, false, true);
}

/// The conquest of a chapter: the rune, the flash, the zoom back out, the glide to the next island and its cloud
/// lifting. A rune that never comes holds the conquest up for a while only.
TEST_F(CampaignMap, AChapterEndsInItsConquestAndTheNextIslandsCloudLifts) {
  for (const bool rune_held : {true, false}) {
    SCOPED_TRACE(rune_held ? "the rune held" : "no rune");
    OpenMap();
    DB::RuneBaseMap[1071]->get = rune_held;
    ReturnFromChapterEnd();
    WaitUntil("the conquest", [] { return View().IsTaskRuning("ConquerPvP"); });
    EXPECT_FALSE(View().canClick);
    EXPECT_EQ(View()._sel_go, View().FindSlot(10111)->Child(0)) << "the chapter just ended opens";
    // Held, the rune shows at once, and the conquest goes on once its window has closed; missing, the conquest waits
    // for it, and then goes on.
    if (rune_held) {
      WaitUntil("the rune's window", [] { return FindOne<RuneGetPanel>()->Visible(); });
      WaitUntil("the rune's reveal", [] { return !FindOne<RuneGetPanel>()->IsShow(); }, 10);
    }
    RunFor(2);
    EXPECT_EQ(PluginMM::tollgate->model->tollgateendconquer, !rune_held);
    WaitUntil("the conquest's end", [] { return !View().IsTaskRuning("ConquerPvP"); }, 10);
    const Weak<SceneObject> next = View().FindSlot(10112);
    EXPECT_TRUE(next->Find("body/chapterbase")->IsActiveSelf());
    EXPECT_FALSE(next->Find("cloud")->IsActiveSelf());
    EXPECT_TRUE(HasEffect(next)) << "the new island is highlighted";
    EXPECT_FLOAT_EQ(View()._bg->LocalScale().x, 1) << "the picture rests on the new island";
    EXPECT_EQ(PluginMM::tollgate->model->prefight_tollgateid, 0);
    EXPECT_TRUE(View().canClick);
    EXPECT_FALSE(View().canMove);

    // The new island's tap opens it, from scale 1, and leaving it frees the drag.
    Tap(next->Find("body/chapterbase/btn_chapter"));
    WaitUntil("the new island", IslandOpen);
    EXPECT_EQ(Panel().choose_chapter_id, 0);
    RunFor(0.3);
    EXPECT_EQ(Panel().choose_chapter_id, 10112);
    EXPECT_TRUE(FindNode("pass112010"));
    PluginMM::mainCity->HideTollgatePanel(true);
    DB::RuneBaseMap[1071]->get = false;
    Progress(101100);  // Back to the sample player's start.
  }
}

/// A conquest ends in the world view with the leave button and the menus hidden, and only the new island's tap goes
/// on: the tour's closing of the map takes it, and then the way home.
TEST_F(CampaignMap, TheTourClosesTheMapThatAConquestLeftOverTheNewIsland) {
  ReachHome();
  const Array<Ref<MyPanel2>> home = sandbox::Tour::ShownWindows();
  OpenMap();
  ReturnFromChapterEnd();
  WaitUntil("the conquest", [] { return View().IsTaskRuning("ConquerPvP"); });
  WaitUntil("the conquest's end", [] { return !View().IsTaskRuning("ConquerPvP"); }, 10);
  ASSERT_FALSE(View().isexpand);
  sandbox::Tour::CloseBackTo(home);
  EXPECT_FALSE(PluginMM::mainCity->IsTollgatePanelVisable());
  Progress(101100);  // Back to the sample player's start.
}

/// The conquest that a chapter's end has made due plays on that chapter's island only: opened first, a passed island
/// of the chapters before lays out its path as ever, with its menus and its leave button, and gives its rune and its
/// island's next cloud no second time; the ended chapter's island then conquers.
TEST_F(CampaignMap, AConquestDuePlaysOnTheEndedChaptersIslandAndNoOther) {
  ReachHome();
  Progress(112080);
  const auto finish = Make<M2C_TOLLGATE_FINISH>([](auto& r) {
    r.is_win = true;
    r.tollgate_id = 112080;
    r.is_first = true;
  });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(finish->kOpcode), finish);
  WaitForPanel<TollgatePassRewardPanel>()->Hide();
  PluginMM::mainCity->HideTollgatePanel(true);
  PluginMM::mainCity->ShowTollgatePanel(false, 10111, true, true);
  WaitUntil("the island before", IslandOpen);
  RunFor(1);
  EXPECT_FALSE(View().IsTaskRuning("ConquerPvP"));
  EXPECT_TRUE(View().isexpand);
  EXPECT_TRUE(View().canClick);
  EXPECT_TRUE(View().FindChild("btn_leave")->IsActiveSelf());
  EXPECT_TRUE(Panel().FindChild("money_bar")->IsActiveSelf());
  EXPECT_TRUE(PluginMM::tollgate->model->tollgateendconquer) << "still due on its own island";

  Tap("btn_leave");
  WaitUntil("the world view", [] { return !View().isexpand && View().canMove; });
  EXPECT_TRUE(View().FindSlot(10113)->Find("body/chapterbase")->IsActiveSelf());
  PluginMM::mainCity->HideTollgatePanel(true);
  PluginMM::mainCity->ShowTollgatePanel(false, 10112, true, true);
  WaitUntil("the ended chapter's conquest", [] { return View().IsTaskRuning("ConquerPvP"); });
  WaitUntil("the conquest's end", [] { return !View().IsTaskRuning("ConquerPvP"); }, 10);
  EXPECT_FALSE(View().FindSlot(10113)->Find("cloud")->IsActiveSelf());
  PluginMM::mainCity->HideTollgatePanel(true);
  Progress(101100);  // Back to the sample player's start.
}

/// A stage with several rewards cycles them on its icon; a new fill of the path moves the cycle to the new icon.
TEST_F(CampaignMap, ARollingRewardIconFollowsEachFillOfThePath) {
  OpenMap();
  const auto shown = [] {
    const Weak<RawImage> icon = FindNode("pass111030/stage/equip_item/icon")->GetComponent<RawImage>();
    return icon->DynTexture() ? icon->DynTexture()->res_id() : std::string();
  };
  EXPECT_EQ(shown(), "21010119");
  WaitUntil("the next reward", [&] { return shown() == "21011704"; }, 4);
  View().UpdateTollgateList(10111, 1);
  EXPECT_EQ(shown(), "21010119") << "a new icon starts at the first reward";
  WaitUntil("the new icon's next reward", [&] { return shown() == "21011704"; }, 4);
}

/// Past the last island below the player's level, the unattended player replays a battle of an island before. A passed
/// island opens on its hard stages: the first island's switch brings back its normal ones, and the second, which has
/// no hard stages and so no switch, is passed by for the first.
TEST_F(CampaignMap, TheUnattendedPlayerReplaysANormalStageOfAnIslandThatOpensOnItsHardStages) {
  EnterGame();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::SubjectOf<sandbox::Campaign>(session).pass_tollgate_id = 112080;
    sandbox::SendCampaignProgress(session);
  });
  WaitUntil("the third island current", [] { return PluginMM::tollgate->model->curInfo.cur_tollgate_id == 113010; });
  sandbox.game.RecordRequests();
  sandbox::Player(sandbox::Player::Style::kSensible).ReachBattle();
  ASSERT_EQ(sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>()[0]->tollgate_id, 111080);
}

/// Past the first chapter the map opens on the second island, and its world view rests there with the first island
/// mostly off the screen: the tour drags the picture until the first island can be tapped, and opens its normal stages.
TEST_F(CampaignMap, TheTourDragsTheFirstIslandOnScreenFromTheSecondIslandsWorldView) {
  EnterGame();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::SubjectOf<sandbox::Campaign>(session).pass_tollgate_id = 111080;
    sandbox::SendCampaignProgress(session);
  });
  WaitUntil("the second island current", [] { return PluginMM::tollgate->model->curInfo.cur_tollgate_id == 112010; });
  ReachHome();
  const Ref<TollgateMapPanel> map = sandbox::Roads::OpenCampaignMap(*this);
  EXPECT_EQ(map->choose_chapter_id, 10111);
  EXPECT_EQ(map->difficulty, 1);
  EXPECT_TRUE(UIManager::IsCanInput(FindNode(sandbox::Roads::kFirstStage)));
}

/// The stage icons draw their kind's and state's sprites: background, lock, cleared mark and star, the chest's card,
/// the grey of a closed stage but its reward, and the path in colour up to the current stage.
TEST_F(CampaignMap, TheStageIconsDrawTheirKindsAndStatesSprites) {
  OpenMap();
  RunFor(0.3);
  const auto sprite = [](int32_t stage, std::string_view part) {
    const Weak<SceneObject> node = mygui_ext::FindChild(WaitForNode(Format("pass{0}", stage)), part);
    if (!node->IsActiveSelf()) return std::string("hidden");
    return mygui_ext::GetSpriteName(node->GetComponent<Image>());
  };
  const auto picture = [](int32_t stage, std::string_view part) {
    const Weak<SceneObject> node = mygui_ext::FindChild(WaitForNode(Format("pass{0}", stage)), part);
    const Weak<RawImage> image = node->GetComponent<RawImage>();
    return node->IsActiveInHierarchy() && image->DynTexture() ? image->DynTexture()->res_id() : std::string("hidden");
  };
  struct Row {
    int32_t stage;
    const char* part;
    const char* shown;
  };
  const Row closed[] = {
      {111010, "stage/bg", "bg_stage1"},        {111010, "stage/lock", "hidden"},
      {111020, "stage/bg", "bg_pvp_stage1"},    {111020, "stage/lock", "bg_boss_stage_lock"},
      {111030, "stage/lock", "pic_lock"},       {111040, "stage/bg", "bg_stage_chest1"},
      {111040, "stage/lock", "pic_chest_lock"}, {111060, "stage/bg", "bg_stage5"},
      {111060, "stage/lock", "pic_lock2"},      {111060, "stage/icon_star", "pic_star1"},
      {111080, "stage/bg", "bg_stage1"},        {111080, "stage/lock", "bg_boss_stage_lock"},
  };
  for (const Row& r : closed) EXPECT_EQ(sprite(r.stage, r.part), r.shown) << r.stage << " " << r.part;
  EXPECT_EQ(picture(111040, "stage/pvp_card/img"), "21010119") << "the chest's card";
  EXPECT_EQ(picture(111060, "stage/equip_item/icon"), "21010119");
  EXPECT_NE(mygui_ext::FindChild(WaitForNode("pass111030"), "stage/bg")->GetComponent<Image>()->show_type(),
            GraphicShowType::Default)
      << "closed is grey";
  EXPECT_EQ(mygui_ext::FindChild(WaitForNode("pass111030"), "stage/equip_item")->GetComponent<Image>()->show_type(),
            GraphicShowType::Default)
      << "its reward in colour";

  // Passed, with 111030 current: cleared marks, the open star, the path's colour up to the current stage.
  Progress(111020);
  View().UpdateTollgateList(10111, 1);
  EXPECT_EQ(sprite(111010, "stage/pic_cleared"), "pic_complete1");
  EXPECT_EQ(sprite(111020, "stage/pic_cleared"), "pic_complete2");
  EXPECT_EQ(sprite(111030, "stage/pic_cleared"), "hidden");
  const Weak<SceneObject> line = View()._sel_go->Find("chapterbase/content/line/normal");
  for (int k = 0; k < line->ChildCount(); ++k) {
    const bool grey = line->Child(k)->GetComponent<Image>()->show_type() != GraphicShowType::Default;
    EXPECT_EQ(grey, k >= 2) << "segment " << k;
  }
  Progress(111070);
  View().UpdateTollgateList(10111, 1);
  EXPECT_EQ(sprite(111040, "stage/pic_cleared"), "pic_complete4");
  EXPECT_EQ(sprite(111060, "stage/pic_cleared"), "pic_complete3");
  EXPECT_EQ(sprite(111060, "stage/icon_star"), "pic_star2");

  // The achievement stage's reward is "shown" by its row: a hidden one comes back at the next fill.
  mygui_ext::FindChild(WaitForNode("pass111060"), "stage/equip_item")->SetActive(false);
  View().UpdateTollgateList(10111, 1);
  EXPECT_TRUE(mygui_ext::FindChild(WaitForNode("pass111060"), "stage/equip_item")->IsActiveSelf())
      << "the achievement row names stage/equip_item shown";
  Progress(101100);
}

/// A closed stage's reward, tapped, shows the item's tip; the closed stage itself shows nothing, and an open stage's
/// reward opens the stage as the stage does.
TEST_F(CampaignMap, AStagesRewardTappedShowsTheItemWhileClosedAndOpensTheStageOnceOpen) {
  OpenMap();
  RunFor(0.5);
  const Weak<SceneObject> closed = mygui_ext::FindChild(WaitForNode("pass111050"), "stage/equip_item");
  ASSERT_TRUE(closed->IsActiveInHierarchy());
  ASSERT_FALSE(PluginMM::tollgate->CheckTollgateOpen(111050));
  Click(CenterOf(closed));
  const Ref<DaojuTipsPanel> tip = WaitForPanel<DaojuTipsPanel>();
  EXPECT_EQ(tip->setup.equipbase->id, 21010119);
  tip->Hide();
  WaitUntil("the tip closed", [] { return !UIManager::FindPanel<DaojuTipsPanel>(); });
  Tap(WaitForNode("pass111050"));
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<DaojuTipsPanel>()) << "the closed stage's own icon is no reward";
  EXPECT_FALSE(UIManager::FindPanel<TollgateEnterPanel>());

  const Weak<SceneObject> open = mygui_ext::FindChild(WaitForNode("pass111010"), "stage/equip_item");
  ASSERT_TRUE(open->IsActiveInHierarchy());
  Click(CenterOf(open));
  EXPECT_EQ(WaitForPanel<TollgateEnterPanel>()->tollgate_id, 111010);
  EXPECT_FALSE(UIManager::FindPanel<DaojuTipsPanel>());
}

/// A conquest hides the task strip, and the map's next opening shows it again; the chat beside it stays.
TEST_F(CampaignMap, TheTaskStripThatAConquestHidesComesBackAtTheMapsNextOpening) {
  OpenMap();
  RunFor(0.5);
  const auto strip = [] { return Panel().FindChild("bottom_info/tasklist")->IsActiveInHierarchy(); };
  ASSERT_TRUE(strip()) << "the task strip shows on the map";
  DB::RuneBaseMap[1071]->get = false;
  ReturnFromChapterEnd();
  WaitUntil("the conquest", [] { return View().IsTaskRuning("ConquerPvP"); });
  WaitUntil("the conquest's end", [] { return !View().IsTaskRuning("ConquerPvP"); }, 10);
  EXPECT_FALSE(strip()) << "hidden by the conquest";
  EXPECT_TRUE(Panel().FindChild("bottom_info")->IsActiveSelf()) << "the strip's holder, with the chat, stays";
  PluginMM::mainCity->HideTollgatePanel(true);
  PluginMM::mainCity->ShowTollgatePanel(true, 0, false, true);
  WaitUntil("the island", IslandOpen);
  RunFor(0.5);
  EXPECT_TRUE(strip()) << "the map's opening shows the task strip again";
  PluginMM::mainCity->HideTollgatePanel(true);
  Progress(101100);
}

/// A next chapter that the map has no island for ends the conquest in a world view that still takes taps.
TEST_F(CampaignMap, AConquestToAChapterWithoutAnIslandLeavesTheWorldViewTappable) {
  OpenMap();
  DB::RuneBaseMap[1071]->get = false;
  const ExpectedErrors errors;
  ReturnFromChapterEnd();
  WaitUntil("the conquest", [] { return View().IsTaskRuning("ConquerPvP"); });
  const Weak<SceneObject> next = View().FindSlot(10112);
  next->name = "chapter10112_gone";
  WaitUntil("the conquest's end", [] { return !View().IsTaskRuning("ConquerPvP"); }, 10);
  next->name = "chapter10112";
  EXPECT_TRUE(errors.Has("chapter 10112 has no island")) << testing::PrintToString(errors.Lines());
  EXPECT_TRUE(View().canClick);
  EXPECT_FALSE(View().isexpand);
  EXPECT_FALSE(PluginMM::tollgate->model->tollgateendconquer);
  Tap(View().FindSlot(10111)->Find("body/chapterbase/btn_chapter"));
  WaitUntil("the ended chapter's island", IslandOpen);
  PluginMM::mainCity->HideTollgatePanel(true);
  Progress(101100);
}

}  // namespace
}  // namespace dravik
