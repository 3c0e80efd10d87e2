// The usage counters against time answers that disagree with the times by which the server stamps its records: the
// client asks again for counters that look overdue, but one ask at a time, and believes what the server answers until
// its next time answer; and it asks for the day's data on each later date of the server's.

#include "net/records/counters.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/role/counter_model.h"
#include "net/records/character_messages.h"
#include "net/records/sys_info.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "tests/play/campaign/stage_play.h"
#include "tests/play/play.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackCounters;

constexpr int64_t kDayMs = int64_t{sandbox::kDay} * 1000;
constexpr int32_t kArenaTickets = 1;

class Counters : public PlayTest {
 public:
  Counters() { sandbox.game.RecordRequests(); }

  size_t Asks() const { return sandbox.game.Requests<C2B_COUNTER_GET_COUNTER>().size(); }
  size_t Syncs() const { return sandbox.game.Requests<PackSysInfo::C2B_GET_SERVER_TIME>().size(); }
  size_t DayAsks() const { return sandbox.game.Requests<PackCharacter::C2M_CHARACTERS_GET_OVERDAY_DATA>().size(); }

  /// The server's time answers say that it is `server_time` now, and the client has taken it.
  void AnswerAt(DateTime server_time) {
    SkewTimeAnswers(TimeUtils::GetServerTimeSecByDateTime(server_time) * int64_t{1000} - sandbox::ServerTimeMs());
    WaitUntil(Format("the time {0}", server_time.ToString()),
              [&] { return std::abs((TimeUtils::GetServerTimeAsDateTime() - server_time).TotalSeconds()) < 5; });
  }
  /// As a screen looks at a counter, and what that asks has reached the server.
  static void Look() {
    PluginMM::conter->GetCounter(kArenaTickets);
    RunFor(0.5);
  }
  /// Every feature open, the arena's, whose red flag looks at the tickets at every change of the counters, too.
  void OpenEveryFeature() {
    sandbox.game.ForEachSession([](sandbox::Session& session) {
      const auto push = New<PackOpenFunc::M2C_OPENFUNC_BASE_INFO>();
      for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
        push->arr_open_func.Ensure().push_back(Make<PackOpenFunc::OpenFuncInfo>([&](auto& feature) {
          feature.open_func_id = id;
          feature.condition = 0;
        }));
      }
      session.Send(push);
    });
    WaitUntil("the arena open", [] { return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_AREA); });
  }
};

// A time answer a day ahead at login finds every counter overdue. The client believes the server's counters until the
// next time answer, and asks for them at most once for each, not at every look; and the hub, whose cards look at them,
// still takes the tap that leads to a stage.
TEST_F(Counters, ATimeAnswerADayAheadAsksOnceASyncAndAStageIsStillPlayedFromTheHub) {
  sandbox::SeedFights(1);
  SkewTimeAnswers(kDayMs);
  ReachHome();
  OpenEveryFeature();
  Tap("risk");
  Tap("wanfa_1");
  WaitUntil("the map", [] { return PluginMM::mainCity->IsTollgatePanelIslandShow(); });
  Tap("pass111010");
  WaitForPanel<TollgateEnterPanel>();
  Tap("btn_enter");
  WaitForPanel<ZhenrongPanel>();
  Tap("btn2");
  sandbox::Player player(sandbox::Player::Style::kSensible);
  player.ReachBoard();
  ASSERT_TRUE(player.PlayBattle().is_win);
  PassTheWonStagesWindows();
  EXPECT_LE(Asks(), Syncs() + 1);
}

// With the client's clock a minute ahead of the server's, its day turns while the server's counters still name the
// server's midnight: it asks for them once a sync until that has passed, and then holds the new day's counts.
TEST_F(Counters, AClockAMinuteAheadCrossesTheServersMidnightAskingOnceASyncAndTakesTheNewDaysCounts) {
  StartTheServersDayAt(23 * 3600 + 57 * 60);
  SkewTimeAnswers(60'000);
  ReachHome();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const Ref<counter> tickets = sandbox::AccountOf(session).counters->Get(kArenaTickets);
    tickets->count = 1;
    session.Send(Make<M2C_COUNTER_UPDATE>([&](auto& r) { r.counters = Array{tickets}; }));
  });
  OpenEveryFeature();
  WaitUntil("a ticket spent", [] { return PluginMM::conter->GetCounter(kArenaTickets)->count == 1; });
  const size_t day_asks = DayAsks();
  Tap("risk");
  WaitUntil("the new day's tickets", [] {
    return sandbox::ServerTimeSec() % sandbox::kDay < 3600 && PluginMM::conter->GetCounter(kArenaTickets)->count == 0;
  }, 300);
  EXPECT_EQ(DayAsks(), day_asks + 1);
  EXPECT_GE(Asks(), 1);
  EXPECT_LE(Asks(), Syncs() + 1);
}

// The day's data is asked for once on each later date: after a day that a wrong answer put ahead came back, and on
// the first day of a new year, whose day of the year is below the last one's.
TEST_F(Counters, TheDaysDataIsAskedForOnceOnEachLaterDateAlsoAfterAWrongDayAndInANewYear) {
  SkewTimeAnswers(kDayMs);
  ReachHome();
  const DateTime today = TimeUtils::GetServerTimeAsDateTime().Date().AddDays(-1);
  AnswerAt(today.AddHours(23).AddMinutes(59));
  size_t asks = DayAsks();
  Look();
  EXPECT_EQ(DayAsks(), asks) << "the day went back, and is no later day";
  AnswerAt(today.AddDays(1).AddMinutes(1));
  Look();
  Look();
  EXPECT_EQ(DayAsks(), ++asks);

  const int next_year = today.Year() + 1;
  AnswerAt(DateTime(next_year, 12, 31, 23, 59));
  Look();
  EXPECT_EQ(DayAsks(), ++asks);
  AnswerAt(DateTime(next_year + 1, 1, 1, 0, 1));
  Look();
  Look();
  EXPECT_EQ(DayAsks(), ++asks);
}

}  // namespace
}  // namespace dravik
