/*
 * Checks what the town control answers about timers, the watch tower, upgrades, building teams,
 * speed-ups and the follow-ups of a campaign stage. The plain tests hand records straight to
 * static functions, while the fixture's tests dispatch town messages as if from the server or pass
 * a record to the control themselves. Where the answer is a window or a request, the test steps
 * the client and then looks for the panel or the recorded request. Timed answers depend on the
 * server's clock, so it is set before the question is asked. Two small guard structs swap shared
 * role and campaign state and put it back.
 */
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/tollgate.h"
#include "features/alchemy/daxue/daxue_small_panels.h"
#include "features/bag/rune/rune_panels.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/main_city/building_team_status.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/main_city/panels/city_building_upgrade_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/profile/role_level_up_panel.h"
#include "features/task/title/task_panels.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/features/main_city/town_records.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using namespace town_records;
using Status = BuilddingTeamStatus::Status;

// Times are server seconds. A field that a case leaves out stays absent in the record, which is
// not the same as zero: the cases below try both a zero and a missing step.
struct Timer {
  Optional<int> updated, begin, end, cd, max, collected;
  Optional<float> unit;
};

// The timer's id is 1 unless a test overwrites it to recognise the timer in a request. This
// function hides the template of the same name in the enclosing namespace, so that one has to be
// written ::dravik::Make below.
Ref<BuildingsCdInfo> Make(const Timer& fields) {
  const auto timer = New<BuildingsCdInfo>();
  timer->cd_id = 1;
  timer->updated = fields.updated;
  timer->begin_time = fields.begin;
  timer->end_time = fields.end;
  timer->cd = fields.cd;
  timer->unit = fields.unit;
  timer->max_value = fields.max;
  timer->collected = fields.collected;
  return timer;
}

TEST(TownQueries, ATimerDividesBeforeItMultipliesAndStopsAtItsEndAndCap) {
  struct Case {
    int now;
    Timer timer;
    int held;
  };
  // No start, end or cap is set here, so a case shows the effect of just the fields that it
  // changes.
  const Timer base{.updated = 1000, .cd = 60, .collected = 3, .unit = 2.5F};
  // The change is made on a copy, so one case can't leak into the next.
  const auto with = [&](auto change) {
    Timer timer = base;
    change(timer);
    return timer;
  };
  // At 1150, 150 s hold two whole steps of 60, worth 5, and with the 3 collected make 8. At 1119
  // there is one whole step, whose 2.5 is cut to 2, making 5; multiplying first would give 7. An
  // end at 1100 leaves one step, a single 0.4 is cut to nothing, and a clock before the start
  // takes nothing away. Without an update time the start at 1030 is used: 120 s, again two steps.
  const Case cases[] = {
      {1150, base, 8},
      {1119, base, 5},
      {1150, with([](Timer& t) { t.max = 6; }), 6},
      {5000, with([](Timer& t) { t.end = 1100; }), 5},
      {1060, with([](Timer& t) { t.unit = 0.4F; }), 3},
      {900, base, 3},
      {1150, with([](Timer& t) { t.updated.reset(), t.begin = 1030; }), 3 + 5},
      // A timer without a step or a start, which the server never sends, holds what it had collected.
      {1150, with([](Timer& t) { t.cd = 0; }), 3},
      {1150, with([](Timer& t) { t.cd.reset(), t.max = 2; }), 2},
      {1150, with([](Timer& t) { t.updated.reset(), t.collected.reset(); }), 0},
  };
  for (const Case& c : cases) {
    // The function takes no time of its own but reads the server's clock, so this comes first.
    SetServerNow(c.now);
    EXPECT_EQ(MainCityControl::GetCurrentNumByCdInfo(Make(c.timer)), c.held) << "at " << c.now;
  }
  EXPECT_EQ(MainCityControl::GetCurrentNumByCdInfo(nullptr), 0);
}

TEST(TownQueries, TheWatchTowerFillsByTheHourUpToItsCap) {
  // With 3 passed, the 100 an hour becomes 115. Half an hour adds 57.5 to the 10 already counted,
  // and 67.5 is cut to 67. Ten hours would add 1150, so the tower's maximum of 500 holds.
  const auto tower = Tower(100, 3);
  tower->statics_num = 10;
  tower->last_collect_time = 1000;
  EXPECT_FLOAT_EQ(MainCityControl::GetTowerChanliang(tower), 115);
  SetServerNow(1000 + 1800);
  EXPECT_EQ(MainCityControl::GetCurrentNumInTower(tower), 67);
  SetServerNow(1000 + 36000);
  EXPECT_EQ(MainCityControl::GetCurrentNumInTower(tower), 500);
  ExpectedErrors errors;
  EXPECT_EQ(MainCityControl::GetCurrentNumInTower(nullptr), 0);
}

/// A role for the windows that read one, where the test has none; the test's own is kept.
struct RoleAtLevel {
  // The new role has default fields, so a test that needs gold sets it afterwards.
  RoleAtLevel() {
    if (!kept) PluginMM::character->model->Character = New<entity::Character>();
  }
  // Puts back the earlier pointer even when it was null, so a role made here doesn't outlive the
  // guard.
  ~RoleAtLevel() { PluginMM::character->model->Character = kept; }
  // Initialised before the constructor's body runs, so it holds the role from before any
  // replacement.
  const Ref<entity::Character> kept = PluginMM::character->model->Character;
};

/// The town control over positions that the server has sent.
class TownQueriesInGame : public Panels {
 public:
  // Goes through the dispatcher, so the model receives the list as it would a real message. The
  // total is the number of teams granted; the free count is sent as 0 throughout.
  void Push(const Array<Detail>& details, int total) { OpcodeMap::DispatchProbuf(5002, Main(details, total, 0)); }

  static MainCityControl& town() { return *PluginMM::mainCity; }
};

// The limit is inclusive: 600 s left is free and 601 s is not. A building without a timer and a
// position that the town lacks are refused as well.
TEST_F(TownQueriesInGame, AnUpgradeFinishesFreeInItsLastTenMinutes) {
  const int now = SetServerNow(50'000);
  const auto upgrading = [&](int position, int left) {
    const Detail detail = Building(position, 21, 1);
    detail->status = 4;
    detail->cd_info = Make({.begin = now - 100, .end = now + left});
    return detail;
  };
  // Starts as a running upgrade and then loses only its end, so the missing end alone decides the
  // answer.
  const Detail endless = upgrading(15, 0);
  endless->cd_info->end_time.reset();
  Push({upgrading(12, 600), upgrading(13, 601), Building(14, 21, 1), endless}, 1);
  EXPECT_TRUE(town().IsCanFreeUpgrade(12));
  EXPECT_FALSE(town().IsCanFreeUpgrade(13));
  EXPECT_FALSE(town().IsCanFreeUpgrade(14));
  EXPECT_FALSE(town().IsCanFreeUpgrade(15)) << "a timer without its end counts as ending now";
  EXPECT_FALSE(town().IsCanFreeUpgrade(99));
}

// The records are never pushed to the model: the control works from the detail it is handed. The
// upgrade has exactly 600 s left, the longest that is still free, and the training ends at this
// very second.
TEST_F(TownQueriesInGame, TheLastTenMinutesAndAnEndedTrainingAreFinishedWithoutAWindow) {
  sandbox.game.RecordRequests();
  const int now = SetServerNow(50'000);
  const Detail upgrading = Building(12, 21, 1);
  upgrading->status = 4;
  upgrading->cd_info = Make({.begin = now - 100, .end = now + 600});
  const Detail college = Building(13, 26, 1);
  college->data_college = New<BuildingsCollege>();
  college->data_college->cd_info = Make({.begin = now - 100, .end = now});
  // Differs from the default id of 1, so the request below can be traced to the training's timer.
  college->data_college->cd_info->cd_id = 7;
  town().ShowSpeedupPanel(upgrading, BuildingSpeedUpSort::build);
  town().ShowSpeedupPanel(college, BuildingSpeedUpSort::xueyuan);
  // A building without its timer, and an academy without its training, have nothing to hurry: no request, no window.
  town().ShowSpeedupPanel(Building(14, 21, 1), BuildingSpeedUpSort::build);
  town().ShowSpeedupPanel(Building(15, 26, 1), BuildingSpeedUpSort::xueyuan);
  // Gives the requests time to go out, and a window opened by mistake time to appear, before its
  // absence is checked.
  Step(5);
  EXPECT_FALSE(UIManager::FindPanel<CityBuildingSpeedupPanel>());
  // The requests stand in the order of the calls. The free finish of the upgrade spends neither
  // items nor gold, while the ended training is sent with the gold flag set.
  const auto sent = sandbox.game.Requests<C2M_BUILDINGS_POSITION_CD_SPEED_UP>();
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(*sent[0]->position_id, 12);
  EXPECT_EQ(*sent[0]->equip_num, 0);
  EXPECT_FALSE(*sent[0]->use_gold);
  EXPECT_EQ(*sent[1]->cd_id, 7);
  EXPECT_TRUE(*sent[1]->use_gold);
}

TEST_F(TownQueriesInGame, EveryBuildingIsAtItsLastLevelOnlyWithoutPlotsAndNextRows) {
  // Level 6 of kind 1 and level 5 of kind 21 have no next row in the tables. A plot alone is
  // enough to turn the answer, and so is kind 1 at level 5, which can still rise.
  Push({Building(1, 1, 6), Building(12, 21, 5)}, 1);
  EXPECT_TRUE(town().IsAllBuildingMaxLevel());
  Push({Building(1, 1, 6), Building(12, 21, 5), Plot(16, 1)}, 1);
  EXPECT_FALSE(town().IsAllBuildingMaxLevel());
  Push({Building(1, 1, 5)}, 1);
  EXPECT_FALSE(town().IsAllBuildingMaxLevel());
}

// Idle slots come from the granted total less the buildings at work, not from the free count,
// which the pushes leave at 0.
TEST_F(TownQueriesInGame, TheTeamsShowAsMuchWorkAsTheyAreGranted) {
  const auto working = [](int position, Optional<int> end) {
    const Detail detail = Building(position, 21, 1);
    // Even positions get status 2 and odd ones 4, so both states are shown to occupy a team.
    detail->status = position % 2 == 0 ? 2 : 4;
    if (end) detail->cd_info = Make({.end = end});
    return detail;
  };
  // The slots are recomputed before they are read. Position 0 stands for a slot without a
  // building.
  const auto slots = [&] {
    town().UpdateBuildingTeamStatus();
    Array<std::tuple<Status, int, int>> seen;
    for (const auto& slot : town().GetBuildingTeamStatus()) {
      seen.push_back({slot->status, slot->expire, slot->buidling_info ? *slot->buidling_info->position_id : 0});
    }
    return seen;
  };
  using T = std::tuple<Status, int, int>;
  Push({}, 1);
  EXPECT_THAT(slots(), testing::ElementsAre(T{Status::idle, 0, 0}, T{Status::unopen, 0, 0}));
  Push({}, 2);
  EXPECT_THAT(slots(), testing::ElementsAre(T{Status::idle, 0, 0}, T{Status::idle, 0, 0}));
  // Position 13 is sent first, yet 12 takes the first slot, as the slots follow the positions. A
  // missing timer reads as expiry 0, and the idle building at position 1 takes no slot.
  Push({working(13, 900), working(12, std::nullopt), Building(1, 1, 3)}, 2);
  EXPECT_THAT(slots(), testing::ElementsAre(T{Status::working, 0, 12}, T{Status::working, 900, 13}));
  // Two buildings are at work but one team is granted, so only the first is shown and the second
  // slot stays unopened.
  Push({working(13, 900), working(12, std::nullopt)}, 1);
  EXPECT_THAT(slots(), testing::ElementsAre(T{Status::working, 0, 12}, T{Status::unopen, 0, 0}));
}

TEST_F(TownQueriesInGame, TheAcademysUpgradeIsItsOwnWindow) {
  const RoleAtLevel role;
  // Kind 27 is what selects the separate window; the detail is then fetched from the model, so it
  // must have been pushed.
  Push({Building(1, 1, 3), Building(22, 27, 1)}, 1);
  town().ShowUpgradePanel(town().model->GetBuildingDetail(22));
  WaitUntilShown(WaitForPanel<DaxueUpgradePanel>());
  EXPECT_FALSE(UIManager::FindPanel<CityBuildingUpgradePanel>());
}

TEST_F(TownQueriesInGame, AnUpgradeWithMoreThanTenMinutesLeftOpensTheSpeedUpWindowAndSendsNothing) {
  sandbox.game.RecordRequests();
  const int now = SetServerNow(50'000);
  const Detail upgrading = Building(12, 21, 1);
  upgrading->status = 4;
  // One second past the free limit. That second is rounded up to a whole minute to pay for, and 1
  // minute plus the free 600 s gives the 660 s in the text.
  upgrading->cd_info = Make({.begin = now - 100, .end = now + 601});
  Push({upgrading}, 1);
  town().ShowSpeedupPanel(upgrading, BuildingSpeedUpSort::build);
  const auto window = WaitForPanel<CityBuildingSpeedupPanel>();
  WaitUntilShown(window);
  EXPECT_EQ(window->left_minute(), 1);
  EXPECT_TRUE(sandbox.game.Requests<C2M_BUILDINGS_POSITION_CD_SPEED_UP>().empty());
  // The gold, the one entry, takes the minute and with it the free ten.
  EXPECT_EQ(window->num(), 1);
  EXPECT_EQ(window->GetText("jiasu_info"), Lang::GetString("mcity_jiasu_tips", LangUtils::GetTimeStr(660)) + " " +
                                               Lang::GetString("mcity_jiasu_mianfei"));
  // Another market's new record, built and idle, leaves the window open on its own.
  const Detail other = Building(13, 21, 2);
  OpcodeMap::DispatchProbuf(ToInt(M2C_BUILDINGS_POSITION_UPDATE::kOpcode), Update({other}));
  Step(2);
  EXPECT_TRUE(window->IsShow());
  // Has to exist before the call, as it collects the error that an unknown sort reports.
  ExpectedErrors errors;
  town().ShowSpeedupPanel(upgrading, BuildingSpeedUpSort::invalid);
  EXPECT_TRUE(errors.Has("错误的加速类型"));
}

/// At each whole minute left the gold entry asks for what is left, and the selected gold follows it.
TEST_F(TownQueriesInGame, TheSpeedUpsGoldFollowsTheMinutesLeft) {
  const int now = SetServerNow(50'000);
  const Detail upgrading = Building(12, 21, 1);
  upgrading->status = 4;
  // 2401 s less the free 600 leaves 1801, a second over 30 minutes, so the price starts at 31.
  upgrading->cd_info = Make({.begin = now - 100, .end = now + 2401});
  Push({upgrading}, 1);
  town().ShowSpeedupPanel(upgrading, BuildingSpeedUpSort::build);
  const auto window = WaitForPanel<CityBuildingSpeedupPanel>();
  WaitUntilShown(window);
  EXPECT_EQ(window->num(), 31);  // 1801 s to pay for.
  // Moves the clock on by 61 s. 2340 s are left, of which 1740 must be paid for: exactly 29
  // minutes, with nothing to round up.
  SetServerNow(now + 2401 - 2340);
  Step(2);
  EXPECT_EQ(window->left_minute(), 29);
  EXPECT_EQ(window->num(), 29);
  window->Hide();
}

/// Without the gold's item row the gold entry is still the gold: an empty box, no count to set, and a tap asks before
/// it pays in gold.
TEST_F(TownQueriesInGame, TheSpeedUpsGoldWithoutItsItemRowStillAsksAndPaysInGold) {
  sandbox.game.RecordRequests();
  const int now = SetServerNow(50'000);
  const Detail upgrading = Building(12, 21, 1);
  upgrading->status = 4;
  upgrading->cd_info = Make({.begin = now - 100, .end = now + 2401});
  Push({upgrading}, 1);
  const RoleAtLevel role;
  // Enough for the 31 asked below, so a lack of gold can't be what decides the outcome.
  PluginMM::character->model->Character->gold = 100;
  // Must come before the window opens, so that its gold entry finds no row.
  DB::EquipBaseDic.Set(CityBuildingSpeedupPanel::GOLD_EQUIP_ID, nullptr);
  town().ShowSpeedupPanel(upgrading, BuildingSpeedUpSort::build);
  const auto window = WaitForPanel<CityBuildingSpeedupPanel>();
  WaitUntilShown(window);
  ASSERT_EQ(window->equip_list().size(), 1);
  EXPECT_FALSE(window->FindChild("value_info")->IsActiveSelf());
  EXPECT_EQ(window->num(), 31);
  Tap(window->FindChild("btn_speedup"));
  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->GetText("content"), Lang::GetString("mcity_moshijiasuxueyuan", 31));
  Tap("btn1");
  // The request goes out only some frames after the confirming tap, so it is waited for.
  WaitUntil("the request", [&] { return !sandbox.game.Requests<C2M_BUILDINGS_POSITION_CD_SPEED_UP>().empty(); });
  const auto sent = sandbox.game.Requests<C2M_BUILDINGS_POSITION_CD_SPEED_UP>()[0];
  // The payment is marked by the flag; the item id stays 0 because no item is spent.
  EXPECT_TRUE(sent->use_gold.value_or(false));
  EXPECT_EQ(sent->equip_id, 0);
}

/// The campaign's progress at 111050, in the chapter of 111010 to 111080, with a result and the map's follow-ups; all
/// put back as they were when it goes.
struct CampaignAt111050 {
  CampaignAt111050() {
    tollgate().curInfo.cur_tollgate_id = 111050;
    tollgate().curInfo.cur_chapter_id = 10111;
  }
  ~CampaignAt111050() {
    tollgate().curInfo = kept_progress;
    tollgate().finish_info = nullptr;
    tollgate().tollgote_info = nullptr;
    PluginMM::mainCity->nextopen_tollgate_id = 0;
    PluginMM::mainCity->needshowrune = false;
  }
  static TollgateModel& tollgate() { return *PluginMM::tollgate->model; }
  // Sets both records that the control compares: the result of the stage just fought and the
  // furthest stage passed. Equal ids mean that the stage was cleared for the first time.
  static void Finished(int32_t stage, bool won, int32_t passed) {
    tollgate().finish_info = ::dravik::Make<PackTollgate::M2C_TOLLGATE_FINISH>([&](auto& f) {
      f.is_win = won;
      f.tollgate_id = stage;
    });
    tollgate().tollgote_info =
        ::dravik::Make<PackTollgate::M2C_TOLLGATE_INFO>([&](auto& i) { i.pass_tollgate_id = passed; });
  }
  // A copy by value, taken before the constructor's body overwrites the progress.
  const TollgateCurInfo kept_progress = tollgate().curInfo;
};

class TownOverTheMap : public TownQueriesInGame {};

/// 111080 ends the chapter of 111010 to 111080.
TEST_F(TownOverTheMap, TheStorageWarningFollowsAWonStageButNotTheFirstClearOfAChaptersEnd) {
  const CampaignAt111050 campaign;
  const auto Finished = CampaignAt111050::Finished;
  // With no result recorded yet there is nothing to warn about.
  EXPECT_FALSE(town().CheckShowTollgateResTip());
  Finished(111050, false, 111040);
  EXPECT_FALSE(town().CheckShowTollgateResTip());
  Finished(111080, true, 111080);
  EXPECT_FALSE(town().CheckShowTollgateResTip());
  Finished(111080, true, 112030);  // Cleared again.
  EXPECT_TRUE(town().CheckShowTollgateResTip());
  Finished(111050, true, 111050);
  EXPECT_TRUE(town().CheckShowTollgateResTip());
  // A won stage that the tables lack gives no warning.
  Finished(999999, true, 111050);
  EXPECT_FALSE(town().CheckShowTollgateResTip());
  // Not over the role's level-up.
  Finished(111050, true, 111050);
  const RoleAtLevel role;
  // The result set just above would give a warning by itself, so only the level-up window can
  // account for the refusal.
  PluginMM::character->ShowLevelUp(2, 3);
  WaitUntilShown(FindOne<RoleLevelUpPanel>());
  EXPECT_FALSE(town().CheckShowTollgateResTip());
}

TEST_F(TownOverTheMap, TheMapsExpansionOpensTheRememberedStageAndOtherwiseAStageRuneOnce) {
  const CampaignAt111050 campaign;
  const auto Finished = CampaignAt111050::Finished;
  const auto tollgate = CampaignAt111050::tollgate;
  // A stage that the tables lack is an error, and stays remembered.
  town().nextopen_tollgate_id = 999999;
  {
    ExpectedErrors errors;
    town().HandleMapExpandEnd();
    EXPECT_TRUE(errors.Has("this tollgate not normal fight or pvp fight data error"));
  }
  EXPECT_EQ(town().nextopen_tollgate_id, 999999);

  // A chest without a task shows what it holds; one with a task, its task's tip, open in an earlier chapter.
  town().nextopen_tollgate_id = 111040;
  town().HandleMapExpandEnd();
  // A remembered stage is opened by the call and then forgotten, as the zero below shows.
  WaitForPanel<CommonRewardPanel>()->Hide();
  EXPECT_EQ(town().nextopen_tollgate_id, 0);
  town().nextopen_tollgate_id = 101021;
  town().HandleMapExpandEnd();
  const auto task = WaitForPanel<TaskTipPanel>();
  EXPECT_EQ(task->tollgate->id, 101021);
  EXPECT_EQ(task->task_status, 2);
  task->Hide();
  EXPECT_EQ(town().nextopen_tollgate_id, 0);
  Step(5);

  // Nothing remembered: the rune of the stage just won, once it is the player's.
  const Ref<entity::RuneBase> rune = DB::RuneBaseList.Find(
      [](const auto& row) { return row->task_type == 107 && row->show_type == 1 && row->param1 == 111080; });
  // Stops the test here if the tables have no such rune, since the row is read and changed next.
  ASSERT_TRUE(rune);
  // The row belongs to the shared tables, so its flag is remembered and put back at the end.
  const bool owned = rune->get;
  rune->get = true;
  Finished(111080, true, 111080);
  town().needshowrune = true;
  town().HandleMapExpandEnd();
  const auto shown = WaitForPanel<RuneGetPanel>();
  // Showing the rune uses up both the result and the flag, which is why the second call below has
  // nothing to show.
  EXPECT_FALSE(tollgate().finish_info);
  EXPECT_FALSE(town().needshowrune);
  shown->Hide();
  Step(5);
  town().HandleMapExpandEnd();
  Step(2);
  // A hidden panel may still be found, so being absent and being hidden both count as not shown.
  EXPECT_FALSE(UIManager::FindPanel<RuneGetPanel>() && UIManager::FindPanel<RuneGetPanel>()->IsShow());
  rune->get = owned;
}

}  // namespace
}  // namespace dravik
