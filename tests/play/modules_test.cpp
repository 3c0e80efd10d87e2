// The modules that every feature builds on, in a client that is logged in but has no scene.

#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/plugin_mm.h"
#include "core/report/crash_report.h"
#include "core/report/report_manager.h"
#include "core/report/report_messages.h"
#include "core/time/time_formatter.h"
#include "core/time/timer_control.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/db.h"
#include "data/defs/open_func_defs.h"
#include "features/role/character_control.h"
#include "net/dispatch/network_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character_messages.h"
#include "net/records/sys_info.h"
#include "platform/host/clock.h"
#include "platform/host/folders.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "tests/play/tools/gm_windows.h"
#include "tests/support/allocations.h"
#include "util/gui/gui_scale.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackCharacter;
using namespace PackOpenFunc;
using sandbox::Session;
using testing::HasSubstr;

// The constructor and the helpers put handlers on the sandbox's server before the client starts,
// so a test calls them ahead of its first WaitForPhase. Dispatch is the exception: it hands a
// message to a client that is already running.
class ModulesTest : public PlayTest {
 public:
  ModulesTest() {
    sandbox.game.RecordRequests();
    // The login request is swallowed without an answer. The client still reaches the phase
    // "online" but gets no scene, so little else runs beside what a test checks. A test that wants
    // an answer puts its own handler here.
    sandbox.game.On<C2B_CHARACTER_CHARACTER_LOGIN>([](Session&, auto) {});
  }

  // The answers always carry the same instant, however much time has passed between two requests,
  // so a second exchange would give the client the starting time again.
  void SetServerTime(DateTime time) {
    sandbox.game.On<PackSysInfo::C2B_GET_SERVER_TIME>([time](Session& session, auto request) {
      const auto reply = sandbox::Echo<PackSysInfo::B2C_GET_SERVER_TIME>(request);
      reply->timezone = 0;
      // The field holds milliseconds since the Unix epoch: 1970-01-01 00:00:01 becomes 1000, and a
      // remainder below a millisecond is dropped.
      reply->dtime = (time - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerMillisecond;
      session.Send(reply);
    });
  }
  // Answers the character list with `count` characters, numbered from 1 and all with the same
  // nick. `change` is a plain function pointer, so a lambda passed for it cannot capture. The
  // handler copies both arguments, because it runs long after this method has returned.
  void ListCharacters(int count, void (*change)(B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID&)) {
    sandbox.game.On<C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID>([=](Session& session, auto) {
      const auto reply = New<B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID>();
      reply->online_gcid = 0;
      for (int gcid = 1; gcid <= count; ++gcid) {
        const auto entry = reply->arr_character.Ensure().emplace_back(New<CharacteBase>());
        entry->gcid = gcid;
        entry->nick = "Tester";
      }
      // Runs last, so a test can overwrite the values set above as well as fill in others.
      change(*reply);
      session.Send(reply);
    });
  }
  // Takes the message straight to the client's handlers by its type's opcode, with no server or
  // connection between. The handlers have run when it returns, which the tests rely on by checking
  // the result on the next line.
  template <class Push>
  static void Dispatch(const Ref<Push>& push) {
    OpcodeMap::DispatchProbuf(ToInt(Push::kOpcode), push);
  }
};

TEST_F(ModulesTest, ABannedCharacterIsToldAndNotLoggedIn) {
  ListCharacters(1, [](auto& reply) {
    reply.ban_type = 1;
    reply.ban_expire = std::numeric_limits<int32_t>::max();
  });
  // The wait is for the list's phase and not for "online", which a banned character does not
  // reach.
  WaitForPhase("get_chlist");
  EXPECT_THAT(TextOf("desc"), HasSubstr("banned"));
  EXPECT_TRUE(sandbox.game.Requests<C2B_CHARACTER_CHARACTER_LOGIN>().empty());
}

// Only a ban of the role's kind with an end stops the login.
class NotBanned : public ModulesTest,
                  public testing::WithParamInterface<void (*)(B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID&)> {};

// Either parameter differs from the banned case above in one field: the first has kind 1 but the
// end 0, the second the far end but kind 2. Together they show that both conditions are needed for
// a ban.
TEST_P(NotBanned, LogsIn) {
  ListCharacters(1, GetParam());
  WaitForPhase("online");
  EXPECT_EQ(sandbox.game.Requests<C2B_CHARACTER_CHARACTER_LOGIN>().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Bans, NotBanned,
                         testing::Values(
                             [](B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID& reply) {
                               reply.ban_type = 1;
                               reply.ban_expire = 0;
                             },
                             [](B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID& reply) {
                               reply.ban_type = 2;
                               reply.ban_expire = std::numeric_limits<int32_t>::max();
                             }),
                         [](const auto& info) { return info.index == 0 ? "WithoutAnEnd" : "OfAnotherKind"; });

TEST_F(ModulesTest, ARefusedLoginIsShownAsATip) {
  static constexpr int32_t kRefusal = 4711;
  sandbox.game.On<C2B_CHARACTER_CHARACTER_LOGIN>([](Session& session, auto) {
    const auto refusal = New<B2C_CHARACTER_CHARACTER_LOGIN>();
    refusal->error_id = kRefusal;
    session.Send(refusal);
  });
  WaitForPhase("online");
  // Doubled braces stand for literal ones, so the text looked for is "{4711}". The tip is awaited
  // separately because the phase "online" does not depend on the login's answer.
  WaitUntil("the tip", [] { return Contains(UIManager::DumpTree(), Format("{{{0}}}", kRefusal)); });
  EXPECT_EQ(PluginMM::network->GetLoginState(), NetworkControl::LoginState::Connected);
}

TEST_F(ModulesTest, ATestServersOtherCharacterStartsWithFreshSettings) {
  ListCharacters(3, [](auto& reply) { reply.is_test_server = true; });
  WaitForPhase("game_plugin");
  // Set between the phases, when the saved settings exist but the character is not yet chosen. The
  // number 2 lies within the list of three, so the client logs in without drawing the chooser.
  App::save_config->enter_role_index = 2;
  MyPlayerPrefs::SetString("gmt_gm_cmd_9", "./heal");
  MyPlayerPrefs::SetString("last_tab", "bag");
  WaitForPhase("online");
  EXPECT_EQ(*sandbox.game.Requests<C2B_CHARACTER_CHARACTER_LOGIN>().back()->gcid, 2U);
  // Of the two settings written above, the GM command outlives the change of character, and the
  // ordinary one reads as empty again.
  EXPECT_EQ(MyPlayerPrefs::GetString("gmt_gm_cmd_9"), "./heal");
  EXPECT_EQ(MyPlayerPrefs::GetString("last_tab"), "");
}

// A saved number beyond the list draws the chooser: nine buttons in the first column, ten in the second, the rest in
// the third, each column one button's width and a gap to the right of the one before.
TEST_F(ModulesTest, ATestServersChooserPutsNineButtonsInTheFirstColumnAndTenInTheSecond) {
  ListCharacters(20, [](auto& reply) { reply.is_test_server = true; });
  WaitForPhase("game_plugin");
  // One more than the twenty listed, so no character matches and the player has to choose.
  App::save_config->enter_role_index = 21;
  WaitUntil("the chooser", [] { return GuiFinger::Find("创建角色").has_value(); });
  const Rect first = GuiFinger::Find("Tester 1")->rect;
  const float column = first.width + GUIScale::Scale(40.0F);
  // Turns a button's left edge into a column number by its distance from the first button: two
  // column widths to the right gives 2. Rounding absorbs float error, and -1 marks a caption that
  // is not drawn, so a missing button shows up in the comparison below.
  const auto column_of = [&](std::string_view caption) {
    const Optional<Gui::DrawnControl> button = GuiFinger::Find(caption);
    return button ? std::lround((button->rect.x - first.x) / column) : -1L;
  };
  Array<long> columns;
  for (int gcid = 1; gcid <= 20; ++gcid) columns.push_back(column_of(Format("Tester {0}", gcid)));
  // The create button follows the characters as the 21st. Nine and ten fill two columns with 19,
  // which leaves "Tester 20" and this button for the third.
  columns.push_back(column_of("创建角色"));
  EXPECT_EQ(columns, (Array<long>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2}));
  EXPECT_EQ(GuiFinger::Find("Tester 10")->rect.y, first.y) << "a column starts at the top";
}

TEST_F(ModulesTest, AnUpdateAsksForTheNextLevelAndKeepsALevelUpForTheTown) {
  WaitForPhase("online");
  // The table has a single row: level 1 needs 100 experience. No row follows it, which makes it
  // the top level for the checks below.
  DB::ParseAndInitCsvData("LevelUpgrade", "Levels\nid,exp\n1,100\n");
  const Ref<CharacterModel> role = PluginMM::character->model;
  role->Character->level = 0;
  const auto update = New<Character>();
  // 99 falls one short and asks nothing, the first 100 asks for the upgrade, and the second 100
  // must not ask again while the first request is open. Hence one request in all.
  for (const int32_t exp : {99, 100, 100}) {
    update->exp = exp;
    role->Roleupdate(update);
  }
  Step(2);
  EXPECT_EQ(sandbox.game.Requests<C2M_CHARACTERS_UPGRADE>().size(), 1);

  // The level goes from 0 to 1 to 2, and last_level must then hold 1, the level before the latest
  // step.
  for (const int32_t level : {1, 2}) {
    update->level = level;
    role->Roleupdate(update);
  }
  EXPECT_EQ(role->last_level, 1);
  // The experience is still 100 from the loop above, so a need of 100 fills the bar although the
  // table has no further row.
  EXPECT_EQ(role->GetExpNeed(), 100) << "the top level shows a full bar";
}

TEST_F(ModulesTest, FeaturesUnlockByTheirConditions) {
  WaitForPhase("online");
  const Ref<FuncOpenControl> locks = PluginMM::funopen;
  EXPECT_TRUE(locks->IsFuncOpen(0));
  EXPECT_EQ(locks->GetFuncOpenState(1), FuncOpenState::Unknown);

  using enum FuncOpenState;
  // The condition decides the state once the list has come: 0 opens, 999 and -1 disable, 9999 and
  // 10001 lock. Id 1024 stays Unknown even with condition 0, because it has no record.
  const struct {
    int32_t id, condition;
    FuncOpenState state;
  } kLocks[] = {{1, 0, Open},  {2, 999, Disabled}, {5, 9999, Lock}, {4, 10001, Lock},  {20, -1, Disabled},
                {40, 0, Open}, {41, 0, Open},      {65, 0, Open},   {1024, 0, Unknown}};
  // The server lists every feature, as the main screen's bars expect, and these cases after them: a later entry of an
  // id takes its place.
  const auto all = New<M2C_OPENFUNC_BASE_INFO>();
  for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
    all->arr_open_func.Ensure().push_back(Make<OpenFuncInfo>([&](auto& feature) {
      feature.open_func_id = id;
      feature.condition = 0;
    }));
  }
  for (const auto& lock : kLocks) {
    const auto entry = all->arr_open_func.Ensure().emplace_back(New<OpenFuncInfo>());
    entry->open_func_id = lock.id;
    entry->condition = lock.condition;
  }
  {
    // Takes in the errors that id 1024 raises. The count is read before the calls below ask about
    // 1024 again, since they could add to it.
    const ExpectedErrors errors;
    Dispatch(all);
    for (const auto& lock : kLocks) EXPECT_EQ(locks->GetFuncOpenState(lock.id), lock.state) << lock.id;
    EXPECT_EQ(errors.Count(), 2) << "both about 1024";
    // An id without a record is closed, and the player is told that the feature has no data.
    EXPECT_FALSE(locks->IsFuncOpen(1024));
    EXPECT_EQ(locks->GetFuncNotOpenTip(1024), Lang::GetString("common_fun_nodata"));
  }

  std::string events;
  // Added after the full list was dispatched, so the events of that first fill are not in the log.
  locks->model->OpenChangeEvent.AddLisenter(Unowned([&] { events += "change "; }));
  const auto progress = New<Character>();
  for (const int32_t stage : {10000, 10001, 10002}) {
    progress->max_tollgate_id = stage;
    PluginMM::character->model->Roleupdate(progress);
  }
  const auto update = New<M2C_OPENFUNC_CHARACTER_UPDATE>();
  const auto entry = update->character_open_func.Ensure().emplace_back(New<CharacterOpenFunc>());
  entry->open_func_id = 5;
  entry->is_open = 1;
  Dispatch(update);
  Dispatch(update);
  // Three stages and two dispatches of the same update make five calls, yet just two change events
  // may come. The exchange also empties the log for the next part.
  EXPECT_EQ(std::exchange(events, ""), "change change ");

  // Ids that no feature leads to: the line-ups' own shortcut is 3. A locked building's road is the town's, tested
  // with the town.
  for (const int32_t id : {2, 5, 4}) {
    // The id is passed as its own parameter, so the log shows which destination ran and in what
    // order. Id 2 is disabled and leaves no trace; 5 and 4 are open by now.
    locks->AddDestination(id, Unowned([&](int32_t param) { events += Format("{0} ", param); }));
    locks->GotoFunction(id, id);
  }
  EXPECT_EQ(events, "5 4 ");
}

TEST_F(ModulesTest, TheDayTurnsOnceAndDatesAreLabelledAcrossTheMonthsEnd) {
  // Five seconds before midnight on a month's last day, so that the labels meet the month's end
  // and the run below crosses the day.
  SetServerTime({2021, 3, 31, 23, 59, 55});
  WaitForPhase("online");
  using namespace TimeFormatter;
  // Read right before the texts are made: the cases one second short of an hour and of a day would
  // tip over if the clock moved on in between.
  const int32_t now = TimeUtils::GetServerTimeSec();
  // Some cases traced: 90,125 s are 25 h 2 min 5 s, and the hours run on past 24. 62,754 ms are 1
  // min 2 s and 7 tenths, the rest cut off. An age of 86,399 s is still 23 h, and 25 s already
  // count as one minute. Times to come and negative spans give an empty text.
  const std::pair<std::string, std::string> kTexts[] = {
      // The near days go by the numbers of the days: the first of the next month is shown by its date.
      {DateTimeToDisplayStr({2021, 4, 1, 10, 5}), "2021/4/1  10:05"},
      {DateTimeToDisplayStr({2021, 3, 30, 0, 0}), "Yesterday  00:00"},
      {DateTimeToDisplayStr({2021, 1, 30, 12, 0}), "2021/1/30  12:00"},
      {DateTimeToDisplayStr({2021, 3, 1, 9, 0}), "2021/3/1  09:00"},
      {Format_HourMin_By_Seconds(90'125), "25:02"},
      {Format_MMTime_By_Seconds(62'754, true), "01:02:7"},
      {Format_MMTime_By_Seconds(754, false), "00:754"},
      {FormatLeftTime(DAY_SECOND), "1d 0h"},
      {FormatLeftTime(-1), ""},
      {FormatExpireTime2(now - 5, true), ""},
      {FormatExpireTime3(now - DAY_SECOND + 1), "23 h ago"},
      {FormatExpireTime3(now - 3599), "Within the hour"},
      {FormatExpireTime3(now - 3600), "1 h ago"},
      {GetFormatTime("2021-03-31 23:59:30"), "1 min ago"},
      {GetFormatTime("2021-04-02 00:00:00"), ""},
  };
  for (const auto& [text, expected] : kTexts) EXPECT_EQ(text, expected);

  int days = 0;
  PluginMM::timer->DayZeroChangeEvent.Add(Unowned([&] { ++days; }));
  // At most five seconds are left to midnight, so six pass it but stay within the wait for the
  // server. The four after them go beyond that wait.
  RunFor(6);
  EXPECT_EQ(days, 0) << "it waits three seconds for the server";
  RunFor(4);
  EXPECT_EQ(days, 1);
  App::FireOnApplicationFocus(true);
  RunFor(1);
  // Two requests over the whole run: the start, the day's turn and the regained focus together.
  EXPECT_EQ(sandbox.game.Requests<PackSysInfo::C2B_GET_SERVER_TIME>().size(), 2);
}

TEST_F(ModulesTest, TheServersTimeKeepsPaceWithTheClientsSoThatNoExchangeSetsItBack) {
  WaitForPhase("online");
  const auto exchanges = [&] { return sandbox.game.Requests<PackSysInfo::C2B_GET_SERVER_TIME>().size(); };
  ASSERT_TRUE(RunUntil([&] { return exchanges() > 0; }));
  // Gives the first answer time to arrive, so that the baseline below is already the server's time
  // and not a value it is about to replace.
  RunFor(1);
  const size_t first_exchanges = exchanges();
  const int64_t server_before = TimeUtils::GetServerTimeMs();
  const double client_before = HostClock::RealTime();
  // The client asks every 30 seconds of its time, which here passes faster than the wall clock.
  RunFor(65);
  // 65 seconds hold two full intervals of 30, so at least two more exchanges fall between the
  // readings.
  ASSERT_GE(exchanges(), first_exchanges + 2);
  // RealTime is in seconds and the server's time in milliseconds, hence the factor. Both may drift
  // apart by 100 ms at most over the run.
  EXPECT_NEAR(TimeUtils::GetServerTimeMs() - server_before, (HostClock::RealTime() - client_before) * 1000, 100);
}

// Focus regained asks the server's time at the clock's next step, however recently it was asked.
TEST_F(ModulesTest, RegainedFocusAsksTheServersTimeAtOnce) {
  WaitForPhase("online");
  const auto exchanges = [&] { return sandbox.game.Requests<PackSysInfo::C2B_GET_SERVER_TIME>().size(); };
  ASSERT_TRUE(RunUntil([&] { return exchanges() > 0; }));
  RunFor(1);
  const size_t before = exchanges();
  App::FireOnApplicationFocus(false);
  RunFor(1);
  EXPECT_EQ(exchanges(), before) << "losing focus asks nothing";
  App::FireOnApplicationFocus(true);
  // The limit of 1 is far below the regular interval of 30 seconds, so the new request can be put
  // down to the focus.
  EXPECT_TRUE(RunUntil([&] { return exchanges() == before + 1; }, 1));
}

// An answer that took longer than 300 ms is reported with its delay.
TEST_F(ModulesTest, ASlowTimeAnswerIsReportedWithItsDelay) {
  WaitForPhase("online");
  // Steps three frames first so that reports on their way reach the server, then collects the
  // texts of the delay reports.
  const auto delays = [&] {
    Step(3);
    Array<std::string> found;
    for (const auto& report : sandbox.game.Requests<PackReport::C2B_REPORT>()) {
      if (*report->params1 == "client__net_delay") found.push_back(report->params2.value_or(""));
    }
    return found;
  };
  // The pair straddles the limit: 300 is still accepted in silence, 301 is reported.
  for (const int64_t delay : {300, 301}) {
    const auto answer = New<PackSysInfo::B2C_GET_SERVER_TIME>();
    answer->timezone = TimeUtils::server_timezone();
    // The answer claims to have been asked `delay` ms ago by the client's clock. NetDelay can
    // equal it exactly because no frame is stepped between this reading and the dispatch.
    answer->ctime = TimeUtils::GetClientTimeMs() - delay;
    answer->dtime = TimeUtils::GetServerTimeMs();
    Dispatch(answer);
    EXPECT_EQ(TimeUtils::NetDelay, delay);
  }
  EXPECT_EQ(delays(), Array<std::string>{R"({"delay_time":301})"});
}

// At home nothing else happens in most frames, so a still frame there must not allocate.
TEST_F(ModulesTest, AskingTheServersTimeAgainAllocatesNothingOnTheMainThread) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator is not counted";
  WaitForPhase("online");
  RunFor(12);
  int answers = 0;
  PluginMM::timer->model->OnGetServerTimeEvent.AddLisenter(Unowned([&] { ++answers; }));
  // Sends one request, steps until its answer has been counted, and returns the allocations made
  // meanwhile. After 100 frames without an answer it gives up, so a lost answer fails the
  // expectation instead of hanging the test.
  const auto exchange = [&] {
    const int before = answers;
    const int64_t start = AllocationsSoFar();
    PluginMM::timer->model->SendGetServerTime();
    for (int frame = 0; answers == before && frame < 100; ++frame) Step();
    EXPECT_EQ(answers, before + 1);
    return AllocationsSoFar() - start;
  };
  // The first fills what the next ones keep: the packet's memory, and the log line's.
  exchange();
  Array<int64_t> allocations;
  // The array grows after exchange has returned its count and before the next one starts counting,
  // so its own memory is not measured.
  for (int i = 0; i < 5; ++i) allocations.push_back(exchange());
  EXPECT_EQ(allocations, Array<int64_t>(5, 0));
}

TEST_F(ModulesTest, EachErrorIsReportedOnceUpToALimit) {
  WaitForPhase("online");
  const auto reports = [&] {
    Step(3);
    return sandbox.game.Requests<PackReport::C2B_REPORT>().Where(
        [](const auto& report) { return *report->params1 == "client__error_report2"; });
  };
  const ExpectedErrors errors;
  // The message is longer than a report carries: the report must not hold even 2000 of its
  // characters in a row, while the log file on the device keeps all 2500.
  Guarded([] { throw Error(std::string(2500, 'x')); });
  HostLog::Error("CheckOften is not worth a report");
  ASSERT_EQ(reports().size(), 1);
  EXPECT_THAT(*reports()[0]->params2, testing::Not(HasSubstr(std::string(2000, 'x'))));
  EXPECT_THAT(Files::ReadText(Folders::Data() / "error.log"), HasSubstr(std::string(2500, 'x')));
  // With the one before, 41 errors are worth a report, but the count stops at 31.
  for (int i = 0; i < 40; ++i) HostLog::Error("again");
  EXPECT_EQ(reports().size(), 31);
}

TEST_F(ModulesTest, TheLastRunsCrashIsReportedWithItsTrail) {
  // Both files are written before the client starts, as an earlier run would have left them.
  Files::Write(Folders::Data() / "crash.txt", "exception:{broken}");
  Files::Write(Folders::Data() / "cuslog.txt", "online ");
  WaitForPhase("online");
  const auto crashes = sandbox.web.TakeRequests().Where([](auto& request) { return Contains(request.path, "_crash"); });
  ASSERT_EQ(crashes.size(), 1);
  EXPECT_EQ(crashes[0].path, "/reports/report_crash.php") << "the platform's address, for want of a built-in one";
  EXPECT_EQ(crashes[0].params["error"],
            Format("Custom crash-log:\nexception:{{broken}}\nguid:{0}\nLast Custom-log:\nonline \n",
                   ReportManager::Instance()->DeviceID));
  // Once reported, the crash file is gone, so the next start does not send it again.
  EXPECT_FALSE(Files::Exists(Folders::Data() / "crash.txt"));
}

// The trail keeps its last 300 characters by cutting to the last 150 once it grows past them, and is saved at most
// every five seconds.
TEST_F(ModulesTest, TheCrashTrailKeepsItsTailAndIsSavedAtMostEveryFiveSeconds) {
  WaitForPhase("online");
  // The start's own lines are saved by then, and the next save may come at once.
  RunFor(11);
  const Files::Path saved = Folders::Data() / "cuslog.txt";
  // "k ", 400 letters and a line break make 403 characters, so the trail is cut to its last 150:
  // 149 letters and the break. The next line adds exactly 150, which makes 300 and is not yet too
  // long.
  QVCrashReport::AddCustomLog("k", std::string(400, 'a'));
  QVCrashReport::AddCustomLog("k", std::string(147, 'b'));
  QVCrashReport::UpdateCustomLog();
  const std::string kept = std::string(149, 'a') + "\nk " + std::string(147, 'b') + "\n";
  ASSERT_EQ(kept.size(), 300);
  EXPECT_EQ(Files::ReadText(saved), kept);
  QVCrashReport::AddCustomLog("k", "c");
  QVCrashReport::UpdateCustomLog();
  EXPECT_EQ(Files::ReadText(saved), kept) << "saved again within five seconds";
  RunFor(6);
  // The four characters of "k c" and its break bring the trail to 304, so it is cut to 150 again:
  // the last 146 of the old text and these four. No call asks for this save; it comes with the
  // running client once the five seconds are over.
  EXPECT_EQ(Files::ReadText(saved), kept.substr(kept.size() - 150 + 4) + "k c\n");
}

TEST_F(ModulesTest, ACrashBeforeThePlatformGoesToTheBuiltInAddress) {
  Files::Write(Folders::Data() / "crash.txt", "exception");
  // Set before the start, this address wins over the platform's, so the path begins with /early
  // and not with /reports.
  device.Set("build.default_crash_url", sandbox.web.Url() + "early");
  WaitForPhase("online");
  const auto crashes = sandbox.web.TakeRequests().Where([](auto& request) { return Contains(request.path, "_crash"); });
  ASSERT_EQ(crashes.size(), 1);
  EXPECT_EQ(crashes[0].path, "/early/report_crash.php");
}

TEST(CrashReport, KeepsTheFirstThreadsAndTheirImages) {
  constexpr std::string_view kKept = "Model: a\nOS: b\n\nThread 2:\n0 game 0x1a 0x10 + 10\n\nThread 3:\n";
  // Thread 3 keeps its heading but loses its frame, and the image lib goes with it, since no
  // remaining frame names its address 0x20. The image game stays for the frame at 0x10 in thread
  // 2.
  EXPECT_EQ(QVCrashReport::MinisizeIosCrashLog(
                Format("{0}0 lib 0x2b 0x20 + 11\n\nBinary Images:\n 0x10 - 0x1f game\n 0x20 - 0x2f lib\n", kKept)),
            Format("{0}\nBinary Images:\n 0x10 - 0x1f game\n", kKept));
}

}  // namespace
}  // namespace dravik
