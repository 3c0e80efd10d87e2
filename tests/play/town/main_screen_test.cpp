// The main screen over the scenes: the parts that each scene's mode shows, the replays and the bars' marks.

#include <tuple>

#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/mail/mail_box_control.h"
#include "features/main_ui/strips/addition_item_logic.h"
#include "features/task/sign/sign_panel_new.h"
#include "features/task/sign_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/scene.h"
#include "net/records/reward.h"
#include "platform/render/textures/sprite.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/play/town/main_screen_play.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

using sandbox::Session;

/// A window that stands for one of the game's, by its tree's name.
class Listed : public MyPanel2 {
 public:
  Listed() : MyPanel2({}) {}
};

TEST_F(MainScreen, EachSceneShowsThePartsOfItsModeAndAnEmptyModeEmptiesThePanel) {
  sandbox.game.RecordRequests();
  // From a battle, since the login lands at home.
  GoToBattle();
  EXPECT_TRUE(ShownParts().empty());
  GoToTown(MainUIMode::MainCity);
  EXPECT_THAT(ShownParts(), testing::UnorderedElementsAre("money_bar", "topright", "bottom", "tasklist", "head",
                                                          "chat_info", "dailytask", "leftbottom", "building_team",
                                                          "topright", "downarrow", "addition_item"));
  EXPECT_FALSE(ExitShown());

  // A temporary hide forces the empty mode, and lifting it shows the scene's again.
  PluginMM::mainUI->TempHide(true);
  EXPECT_TRUE(ShownParts().empty());
  EXPECT_TRUE(Screen()->IsShow());
  PluginMM::mainUI->TempHide(false);
  WaitUntil("the parts again", [] { return Screen()->Visible() && PluginMM::mainUI->bottom->LocalVisible(); });

  GoToBattle();
  EXPECT_TRUE(Screen()->IsShow());
  EXPECT_TRUE(ShownParts().empty());
  EXPECT_FALSE(ExitShown());

  // Whatever another window left on the money bar, home shows gold, silver, iron, energy and course.
  Screen()->money_bar->set_mask(MoneyMask::Honor);
  GoToTown(MainUIMode::MainCity);
  EXPECT_EQ(ToInt(Screen()->money_bar->mask()), 79);

  // No scene of the game asks for the second team's strip or the way out, but a behaviour may.
  GoToTown(static_cast<MainUIMode>(ToInt(MainUIMode::NAVIGATION) | ToInt(MainUIMode::Exit)));
  EXPECT_THAT(ShownParts(), testing::ElementsAre("second_building_team"));
  WaitUntil("the way out", [] { return ExitShown(); });
  EXPECT_EQ(UIManager::FindPanel<ExitButtonPanel>()->depth(), PanelDepth::Alert);

  // Two taps on the way out leave once.
  const Weak<SceneObject> leave = UIManager::FindPanel<ExitButtonPanel>()->FindChild("btn_leave");
  Tap(leave);
  Tap(leave);
  WaitUntil("home", [] { return !PluginMM::scene->InFightScene && PluginMM::scene->IsSceneLoaded(); });
  EXPECT_EQ(sandbox.game.Requests(C2S::C2M_SCENE_LEAVE_SCENE).size(), 1U);
}

TEST_F(MainScreen, TwoListedWindowsClosingWithinASecondInTheTownReplayTheEntranceOnce) {
  const auto close_as = [](std::string_view tree) {
    const Ref<Listed> panel = ShowNew<Listed>();
    WaitUntil("the window", [&] { return panel->Visible(); });
    panel->set_res_name(std::string(tree));
    panel->Hide();
  };
  GoToTown(MainUIMode::MainCity);
  close_as("some_other_panel");
  EXPECT_EQ(PluginMM::mainUI->lasttime, 0);
  close_as("bag_panel");
  const int64_t first = PluginMM::mainUI->lasttime;
  EXPECT_NE(first, 0);
  close_as("hero_panel");
  EXPECT_EQ(PluginMM::mainUI->lasttime, first);
  RunFor(1.1);
  close_as("hero_panel");
  EXPECT_GT(PluginMM::mainUI->lasttime, first);

  // Outside the town nothing replays.
  GoToBattle();
  const int64_t last = PluginMM::mainUI->lasttime;
  RunFor(1.1);
  close_as("bag_panel");
  EXPECT_EQ(PluginMM::mainUI->lasttime, last);
}

TEST_F(MainScreen, TheBarsKeepTheirDotsByTheirClassName) {
  BottomLogic::AddRedFlags(BottomMenuType::Bag, true);
  BottomLogic::AddRedFlags(BottomMenuType::Risk, true);
  EXPECT_TRUE(UILogic::HasFlag("BottomLogic/bag"));
  EXPECT_TRUE(UILogic::HasFlag("BottomLogic/risk"));
  // The map's bar mirrors the dot, but never the risk's.
  EXPECT_TRUE(UILogic::HasFlag("TollgateMapPanel/bag"));
  EXPECT_FALSE(UILogic::HasFlag("TollgateMapPanel/risk"));
  BottomLogic::AddRedFlags(BottomMenuType::Bag, false);
  EXPECT_FALSE(UILogic::HasFlag("BottomLogic/bag"));

  // Marks are kept by class, so both top-right bars wear them.
  TopRightLogic::AddRedFlags(TopRightMenuType::Sign, true);
  EXPECT_TRUE(UILogic::HasFlag("TopRightLogic/sign"));
}

// An icon's effect plays while the icon shows and wants it, stops as its bar hides, and plays again at the next show.
TEST_F(MainScreen, AnIconsEffectStopsWithItsBarAndPlaysAgainAtItsNextShow) {
  GoToTown(MainUIMode::MainCity);
  const Ref<BottomLogic> bar = PluginMM::mainUI->bottom;
  ASSERT_TRUE(bar->GetIconObject(BottomMenuType::Bag) && bar->GetIconVisible(BottomMenuType::Bag));
  // On the icon's node as the bar holds it now; -1 while the bar holds none.
  const auto effects = [&] {
    int count = 0;
    const Weak<SceneObject> icon = bar->GetIconObject(BottomMenuType::Bag);
    if (!icon) return -1;
    for (const Ref<SceneObject>& child : icon->Children()) count += child->GetComponent<ParticalInstance>() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(effects(), 0);
  bar->PlayEffect(BottomMenuType::Bag, true);
  bar->PlayEffect(BottomMenuType::Bag, true);
  EXPECT_EQ(effects(), 1);
  PluginMM::mainUI->TempHide(true);
  EXPECT_LE(effects(), 0);
  PluginMM::mainUI->TempHide(false);
  WaitUntil("the bar again", [&] { return bar->Visible(); });
  EXPECT_EQ(effects(), 1);
  bar->PlayEffect(BottomMenuType::Bag, false);
  EXPECT_EQ(effects(), 0);
}

// A hidden bar follows unlocking all the same: its icons' state and count change and it tells of them; it draws them
// only at its next show.
TEST_F(MainScreen, AHiddenBarFollowsUnlockingAndDrawsAtItsNextShow) {
  GoToTown(MainUIMode::MainCity);
  const Ref<BottomLogic> bar = PluginMM::mainUI->bottom;
  ASSERT_TRUE(bar->GetIconVisible(BottomMenuType::Bag));
  const int shown = bar->GetVisibleCount();
  int changes = 0;
  const Ref<Object> listener = New<Object>();
  bar->IconChangeEvent.AddLisenter(listener, [&] { ++changes; });
  const auto set_open = [](bool open) {
    const auto update = New<PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE>();
    const auto entry = update->character_open_func.Ensure().emplace_back(New<PackOpenFunc::CharacterOpenFunc>());
    entry->open_func_id = OpenFuncDefs::ID_MAOXIAN;
    entry->is_open = open ? 1 : 0;
    OpcodeMap::DispatchProbuf(ToInt(PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE::kOpcode), update);
  };
  PluginMM::mainUI->TempHide(true);
  ASSERT_FALSE(bar->Visible());
  set_open(false);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(bar->GetIconVisible(BottomMenuType::Bag));
  EXPECT_EQ(bar->GetVisibleCount(), 0);
  set_open(true);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(bar->GetIconVisible(BottomMenuType::Bag));
  EXPECT_EQ(bar->GetVisibleCount(), shown);
  set_open(false);
  PluginMM::mainUI->TempHide(false);
  WaitUntil("the bar again", [&] { return bar->Visible(); });
  EXPECT_FALSE(bar->GetIconObject(BottomMenuType::Bag)->IsActiveSelf());
  EXPECT_EQ(changes, 3);
}

TEST_F(MainScreen, TheHeadBarReadsEachLoginsRoleAndCountsUpAsExperienceLands) {
  // Level 3 asks for 100, level 4 for 200 and level 5, the next after 4, for nothing.
  DB::ParseAndInitCsvData("LevelUpgrade", "-\nid,exp\n3,100\n4,200\n5,0\n");
  GoToTown(MainUIMode::MainCity);
  const Weak<SceneObject> box = Screen()->headbar->FindChild("head");
  const auto fill = [&] { return mygui_ext::FindChild<Image>(box, "slider")->fillAmount(); };
  const auto show_role = [](int32_t level, int32_t exp) {
    const auto role = New<entity::Character>();
    role->level = level;
    role->exp = exp;
    PluginMM::character->model->Character = role;
    PluginMM::character->model->EventCharacterUpdate.Invoke();
  };
  show_role(3, 195);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(box, "level")), "3");
  EXPECT_FLOAT_EQ(fill(), 195.0F / 200);

  // Ten icons bring 95 that the role already holds.
  Array<int> shown;
  for (int index = 1; index <= 10; ++index) {
    Screen()->headbar->OnFlyToTarget(index, 10, 95);
    shown.push_back(static_cast<int>(std::lround(fill() * 200)));
  }
  EXPECT_THAT(shown, testing::ElementsAre(110, 119, 129, 138, 148, 157, 167, 176, 186, 195));

  // A new login's role is read, not the first one's; a next level that asks for nothing fills the bar.
  show_role(4, 50);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(box, "level")), "4");
  EXPECT_FLOAT_EQ(fill(), 1);
}

TEST_F(MainScreen, TheSecondTeamsStripCountsDownAndPresentsANewGrant) {
  GoToTown(MainUIMode::NAVIGATION);
  MainCityModel& town = *PluginMM::mainCity->model;
  const Weak<SceneObject> strip = Screen()->navigation->sceneObject();
  const Weak<SceneObject> item = mygui_ext::FindChild(strip, "navigation_list/item");
  EXPECT_FALSE(item->IsActiveSelf());

  town.SecondTeamExpire = TimeUtils::GetServerTimeSec() + 7200;
  town.SecondTeamTotalTime = 0;
  town.EventSecondTeamUpdate.Invoke();
  RunFor(0.3);
  EXPECT_TRUE(item->IsActiveSelf());
  EXPECT_THAT(mygui_ext::GetText(mygui_ext::FindChild(item, "Text")), testing::MatchesRegex("0[12]:[0-9]{2}:[0-9]{2}"));

  // Under an hour left, the hours go.
  town.SecondTeamExpire = TimeUtils::GetServerTimeSec() + 3000;
  town.EventSecondTeamUpdate.Invoke();
  RunFor(0.3);
  EXPECT_THAT(mygui_ext::GetText(mygui_ext::FindChild(item, "Text")), testing::MatchesRegex("[45][0-9]:[0-9]{2}"));

  // A grant waits for the sign-in window to close.
  const Weak<SceneObject> tip = mygui_ext::FindChild(strip, "team_get_tips");
  PluginMM::sign->ShowSignPanel(101);
  WaitUntil("the sign-in",
            [] { return UIManager::FindPanel<SignPanelNew>() && UIManager::FindPanel<SignPanelNew>()->Visible(); });
  town.SecondTeamTotalTime = 60;
  town.EventSecondTeamUpdate.Invoke();
  RunFor(0.5);
  EXPECT_FALSE(tip->IsActiveSelf());
  UIManager::FindPanel<SignPanelNew>()->Hide();
  WaitUntil("the grant", [&] { return tip->IsActiveSelf(); });
  RunFor(1.5);

  // A grant says so in minutes, hours or days, whole ones, then flies into the strip.
  for (const auto& [granted, key, count] : {std::tuple(120, "mainui_secondteam_1", 2),
                                            {5400, "mainui_secondteam_2", 1},
                                            {172800, "mainui_secondteam_3", 2}}) {
    town.SecondTeamTotalTime = granted;
    town.EventSecondTeamUpdate.Invoke();
    RunFor(0.5);
    EXPECT_TRUE(tip->IsActiveSelf()) << granted;
    EXPECT_EQ(mygui_ext::GetText(tip), Lang::GetString(key, count)) << granted;
    RunFor(1.2);
    EXPECT_FALSE(tip->IsActiveSelf()) << granted;
    EXPECT_FALSE(mygui_ext::FindChild(strip, "bg_black")->IsActiveSelf()) << granted;
  }

  // An expiry that has passed takes the entry away at once.
  town.SecondTeamTotalTime = 0;
  town.SecondTeamExpire = TimeUtils::GetServerTimeSec() - 5;
  town.EventSecondTeamUpdate.Invoke();
  RunFor(0.1);
  EXPECT_FALSE(item->IsActiveSelf());
}

TEST_F(MainScreen, TheActivityStripListsTheEntrancesThatAreOpenWithTheTimersOfThoseRunning) {
  GoToTown(MainUIMode::MainCity);
  ListThreeActivities();
  RunFor(0.5);

  const Weak<SceneObject> strip = Screen()->op_activity->sceneObject();
  const Weak<SceneObject> running = mygui_ext::FindChild(strip, "active_7", true, false);
  const Weak<SceneObject> waiting = mygui_ext::FindChild(strip, "active_8", true, false);
  ASSERT_TRUE(running && waiting);
  EXPECT_FALSE(mygui_ext::FindChild(strip, "active_9", true, false));
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(running, "text")), "Harvest Feast");
  EXPECT_TRUE(mygui_ext::FindChild(running, "timer")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(waiting, "timer")->IsActiveSelf());
  const auto drawn = [](const Weak<SceneObject>& entrance) {
    const Weak<Image> icon = mygui_ext::FindChild<Image>(entrance, "icon");
    return icon && icon->sprite() ? icon->sprite()->name : std::string("-");
  };
  EXPECT_EQ(drawn(running), "act_festival");
  EXPECT_EQ(drawn(waiting), "act_starfall");
  EXPECT_TRUE(OpActiveLogic::hasget);

  // Past its end an activity stays while its leave time lies ahead, without a timer; one without goes.
  const int32_t now = TimeUtils::GetServerTimeSec();
  const auto ended = [&](int32_t id, Optional<int32_t> left_time) {
    return Make<PackActive::ActiveList>([&](auto& r) {
      r.active_id = id;
      r.start_time = now - 7200;
      r.end_time = now - 100;
      r.entrace_time = now - 7300;
      r.left_time = left_time;
    });
  };
  PeriodActivityModel& activities = *PluginMM::period_activity->model;
  activities.ActiveList = Array<Ref<PackActive::ActiveList>>{ended(8, now + 600), ended(9, {})};
  activities.EventActivityUpdate.Invoke();
  RunFor(0.5);
  const Weak<SceneObject> shown = Screen()->op_activity->sceneObject();
  const Weak<SceneObject> lingering = mygui_ext::FindChild(shown, "active_8", true, false);
  ASSERT_TRUE(lingering);
  EXPECT_FALSE(mygui_ext::FindChild(lingering, "timer")->IsActiveSelf());
  for (const char* gone : {"active_9", "active_7"}) {
    const Weak<SceneObject> item = mygui_ext::FindChild(shown, gone, true, false);
    EXPECT_FALSE(item && item->IsActiveInHierarchy()) << gone;
  }
}
// An activity that the entrance table lacks still shows its entrance's timer on home, and is told of once however often
// the strip and its red dots refresh; the town's first offers pass over it.
TEST_F(MainScreen, AnEntranceWithoutItsRowShowsItsTimerAndIsToldOfOnce) {
  GoToTown(MainUIMode::MainCity);
  ListThreeActivities();
  const int32_t now = TimeUtils::GetServerTimeSec();
  PeriodActivityModel& activities = *PluginMM::period_activity->model;
  // First in the list, and the last to end.
  Array<Ref<PackActive::ActiveList>> listed{Make<PackActive::ActiveList>([&](auto& r) {
    r.active_id = 12;
    r.start_time = now - 100;
    r.end_time = now + 7200;
    r.entrace_time = now - 200;
    r.entrace_time_second = now - 200;
  })};
  for (const auto& activity : activities.ActiveList) listed.push_back(activity);
  activities.ActiveList = listed;
  const ExpectedErrors errors;
  for (int refresh = 0; refresh < 3; ++refresh) {
    activities.EventActivityUpdate.Invoke();
    PluginMM::period_activity->EventReddotUpdate.Invoke();
    RunFor(0.5);
  }
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(errors.Has("ActiveEntraceBase has no row for the activity 12"));
  const Weak<SceneObject> entrance =
      mygui_ext::FindChild(Screen()->op_activity->sceneObject(), "active_12", true, false);
  ASSERT_TRUE(entrance);
  EXPECT_TRUE(mygui_ext::FindChild(entrance, "timer")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(entrance, "text")), "");

  EXPECT_FALSE(PluginMM::mainCity->GetShowLevelGift());
  EXPECT_FALSE(PluginMM::mainCity->GetNeedShowActGift());
}

// The strip asks for the stage lists of each activity with stages, at its three difficulties, once in the program's
// run, whatever later updates of the activities bring.
TEST_F(MainScreen, TheStripAsksForEachStageActivitysListsOnceAtEachDifficulty) {
  GoToTown(MainUIMode::MainCity);
  sandbox.game.RecordRequests();
  PeriodActivityModel& activities = *PluginMM::period_activity->model;
  ASSERT_TRUE(activities.ActiveList);
  Array<std::pair<int32_t, int>> expected;
  for (const auto& record : activities.ActiveList) {
    if (!PluginMM::period_activity->GetAcitveDetail(record->active_id, 8)) continue;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) expected.push_back({record->active_id, difficulty});
  }
  ASSERT_FALSE(expected.empty()) << "no activity with stages";
  ASSERT_LT(expected.size(), activities.ActiveList->size() * 3) << "no activity without stages";
  OpActiveLogic::hasget = false;
  activities.EventActivityUpdate.Invoke();
  activities.EventActivityUpdate.Invoke();
  RunFor(0.5);
  Array<std::pair<int32_t, int>> asked;
  for (const auto& request : sandbox.game.Requests<PackActivityTollgate::C2B_ACTIVITY_TOLLGATE_LIST>()) {
    asked.push_back({request->activity_id, request->difficult});
  }
  EXPECT_EQ(asked, expected);
}

// The strip at the top left shows the first award of the second kind that runs, with its time left, and no other
// kind; it goes once its award has ended, and hears a new list after a battle.
TEST_F(MainScreen, TheAdditionStripShowsTheFirstRunningAwardOfTheSecondKindUntilItsEnd) {
  GoToTown(MainUIMode::MainCity);
  const auto push = [&](Array<Ref<PackReward::AwardAdditionList>> list) {
    sandbox.game.ForEachSession([&](Session& session) {
      session.Send(Make<PackReward::M2C_AWARD_ADDITION>([&](auto& r) { r.award_addition_list = list; }));
    });
    WaitUntil("the awards", [&] {
      const auto& kept = PluginMM::mailbox->model->addition_award_list->award_addition_list;
      return kept->size() == list.size() && *kept->back()->end_time == *list.back()->end_time;
    });
    RunFor(0.1);
  };
  const auto award = [](int32_t type, int32_t from_now, int32_t ends_in) {
    const int32_t now = TimeUtils::GetServerTimeSec();
    return Make<PackReward::AwardAdditionList>([&](auto& r) {
      r.type = type;
      r.start_time = now + from_now;
      r.end_time = now + ends_in;
      r.active_id = 1;
    });
  };
  const auto item = [] { return Screen()->addition_item->FindChild("item1"); };
  push({award(1, -10, 7200), award(2, 100, 7200), award(2, -10, 3600), award(2, -10, 90000)});
  ASSERT_TRUE(item()->IsActiveSelf());
  EXPECT_THAT(mygui_ext::GetText(mygui_ext::FindChild(item(), "Text")),
              testing::AnyOf(LangUtils::GetTimeStr(3600), LangUtils::GetTimeStr(3599), LangUtils::GetTimeStr(3598)));

  push({award(1, -10, 7200)});
  EXPECT_FALSE(item()->IsActiveSelf());

  GoToBattle();
  GoToTown(MainUIMode::MainCity);
  push({award(2, -10, 2)});
  EXPECT_TRUE(item()->IsActiveSelf());
  RunFor(3.5);
  EXPECT_FALSE(item()->IsActiveSelf());
}

TEST(TopRightSummons, CountTheFreeOneAndTheTicketsAndFillNothingAtNoCost) {
  struct Case {
    int32_t free_time, each, equip;
    int32_t summons;
    float fill;
  };
  for (const Case& c : {Case{1, 1, 3, 4, 0}, Case{0, 4, 9, 2, 0.25F}, Case{0, 0, 9, 0, 0}, Case{1, 0, 0, 1, 0}}) {
    MainSummonPoolInfo pool;
    pool.free_time = c.free_time;
    pool.each_equip_num = c.each;
    pool.equip_num = c.equip;
    EXPECT_EQ(TopRightLogic::AvailableSummons(pool), c.summons) << c.equip << "/" << c.each;
    EXPECT_FLOAT_EQ(TopRightLogic::GaugeFill(c.equip, c.each), c.fill);
  }
}

}  // namespace
}  // namespace dravik
