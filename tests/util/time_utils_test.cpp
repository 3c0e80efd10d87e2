/*
 * Checks server time, local game time, calendar steps, duration texts and rate limits against a
 * clock that the tests advance by hand. Tests that set a server time first call
 * HostClock::Advance(0) and Init, then give SetServerTime a client send time, a server time and a
 * zone in hours. RunFrames carries the clock on into the times that the getters return. Expected
 * values follow from those inputs, so changing a frame count changes them too.
 */
#include "util/time/time_utils.h"

#include "core/time/app_time.h"
#include "platform/host/clock.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using namespace TimeUtils;

// The clock has to move before the two updates read it. A quarter second is exact in binary, so
// frames add up without rounding error.
void RunFrames(int quarter_seconds) {
  for (int i = 0; i < quarter_seconds; ++i) {
    HostClock::Advance(0.25);
    AppTime::Update();
    UpdateFrame();
  }
}

TEST(TimeUtils, FollowsTheServerFromTheNextFrame) {
  constexpr int kMidnightInZone8 = 16 * 3600;
  HostClock::Advance(0);
  Init();
  RunFrames(1);
  const int64_t before = GetServerTimeSec();
  // The request counts as sent 301 ms ago, and half of that, 150 in whole milliseconds, is added
  // to the server's time. 16:00 UTC is midnight in zone 8, hence 00:00:00.150 on January 2. The
  // seconds getter keeps its old value until the next frame.
  SetServerTime(GetClientTimeMs() - 301, kMidnightInZone8 * 1000, 8);
  EXPECT_EQ(GetServerTimeSec(), before);
  EXPECT_EQ(GetServerTimeAsDateTime(), DateTime(1970, 1, 2, 0, 0, 0, 150));

  SetTimeScale(0);
  RunFrames(4);
  // Four frames add 1000 ms to the 150 even at time scale 0, so server time must not run on scaled
  // time.
  EXPECT_NEAR(GetServerTimeMs(), kMidnightInZone8 * 1000 + 1150, 1);
  EXPECT_TRUE(isBeforeToday(kMidnightInZone8 - 1));
  EXPECT_FALSE(isBeforeToday(kMidnightInZone8));
  EXPECT_EQ(GetServerTimeSecByDateTime(GetTimeFromStamp(INT32_MIN)), INT32_MIN);

  Array<int64_t> jumps;
  OnGameTimeChangeEvent.Add(Unowned([&](int64_t jump) { jumps.push_back(jump); }));
  SetUseLocalGameTime(true);
  SetUseLocalGameTime(true);
  // The jump is the new game time minus the old. The local clock stands at 250 ms, since one frame
  // ran before the scale went to 0. The repeated call changes nothing and raises no event.
  EXPECT_THAT(jumps, testing::ElementsAre(250 - GetServerTimeMs()));
}

// The seconds pass 32 bits on 2038-01-19, and the client's times go on past it.
TEST(TimeUtils, ServerSecondsGoOnPast2038) {
  HostClock::Advance(0);
  Init();
  RunFrames(1);
  const DateTime later(2040, 2, 29, 12, 0, 0);
  const int64_t later_sec = GetServerTimeSecByDateTime(later);
  EXPECT_EQ(later_sec, 2'214'129'600);
  SetServerTime(GetClientTimeMs(), later_sec * 1000, 0);
  RunFrames(4);
  EXPECT_EQ(GetServerTimeSec(), later_sec + 1);
  EXPECT_EQ(GetGameTimeSec(), later_sec + 1);
  EXPECT_EQ(GetServerTimeAsDateTime_AtSec(GetServerTimeSec()), later.AddSeconds(1));
}

TEST(TimeUtils, WeeksBeginOnMonday) {
  const DateTime monday(2024, 1, 1);
  // 6.99 days after Monday is Sunday 23:45:36, still the same week. Monday itself leads to the
  // Monday after it.
  for (const double days : {0.0, 2.5, 6.99}) {
    EXPECT_EQ(GetNextWeek(monday.AddDays(days)), monday.AddDays(7));
    EXPECT_TRUE(IsSameWeek(monday.AddDays(days), monday));
    EXPECT_FALSE(IsSameWeek(monday.AddDays(days), monday.AddDays(7)));
    EXPECT_FALSE(IsSameWeek(monday.AddDays(days), monday.AddSeconds(-1)));
  }
}

TEST(TimeUtils, DaysTurnAtTheServersMidnight) {
  constexpr int64_t kMidnightInZone8 = 16 * 3600;
  HostClock::Advance(0);
  Init();
  RunFrames(1);
  // A send time 1 ms ahead of the client's clock adds nothing to the 5000 ms.
  SetServerTime(GetClientTimeMs() + 1, 5000, 8);
  EXPECT_EQ(GetServerTimeAsDateTime(), DateTime(1970, 1, 1, 8, 0, 5));
  EXPECT_TRUE(CheckTwoTimeStampOneDay(kMidnightInZone8, kMidnightInZone8 + 86399));
  EXPECT_FALSE(CheckTwoTimeStampOneDay(kMidnightInZone8 - 1, kMidnightInZone8));
  EXPECT_EQ(GetStartTime(kMidnightInZone8 + 5000), DateTime(1970, 1, 2));
  EXPECT_EQ(Format_DateTime_ServerSec(kMidnightInZone8 + 3725), "1970-01-02 01:02:05");

  EXPECT_EQ(GetNextDay(DateTime(2024, 2, 28, 23, 59, 59)), DateTime(2024, 2, 29));
  EXPECT_EQ(GetNextYear(DateTime(2024, 12, 31, 23, 0, 0)), DateTime(2025, 1, 1));
  EXPECT_EQ(GetNextWeek(DateTime(2024, 1, 1, 10, 0, 0)), DateTime(2024, 1, 8));
  EXPECT_EQ(GetNextWeek(DateTime(2024, 1, 6, 10, 0, 0)), DateTime(2024, 1, 8));
  EXPECT_EQ(Parse_DateTime("2024-01-02 03:04:05"), DateTime(2024, 1, 2, 3, 4, 5));
  EXPECT_THROW(Parse_DateTime("the second of January"), FormatError);
}

TEST(TimeUtils, ServerTimesBecomeGameAndEngineTimes) {
  HostClock::Advance(0);
  Init();
  SetServerTime(GetClientTimeMs(), 1'000'000, 0);
  RunFrames(8);
  EXPECT_EQ(GetClientPassSec(), 2);
  const int64_t server_ms = GetServerTimeMs();
  EXPECT_EQ(GetGameTimeMs(), server_ms);
  EXPECT_EQ(ServerTime2GameTimeMs(server_ms + 500), server_ms + 500);
  EXPECT_FLOAT_EQ(ServerTime2EngineTime(server_ms + 2000), HostClock::Time() + 2);
  EXPECT_FLOAT_EQ(GetTimeStart(server_ms - 1000), HostClock::Time() - 1);
  EXPECT_EQ(GetServerTimeAsDateTime_Offset(1000), GetServerTimeAsDateTime().AddSeconds(1));

  SetUseLocalGameTime(true);
  EXPECT_EQ(GetGameTimeMs(), static_cast<int64_t>(HostClock::Time() * 1000));
  // The 500 ms lead over the current server time is kept when the game runs on its local clock.
  EXPECT_EQ(ServerTime2GameTimeMs(server_ms + 500), GetGameTimeMs() + 500);
  // A start 5 s ahead is cut back to now, while the past one above keeps its distance.
  EXPECT_EQ(GetTimeStart(server_ms + 5000), HostClock::Time());
}

TEST(TimeUtils, Durations) {
  EXPECT_EQ(Format_Time_By_Seconds(3725, true), "01:02:05");
  // Without hours the minutes run past 59: 3725 is 62 * 60 + 5.
  EXPECT_EQ(Format_Time_By_Seconds(3725, false), "62:05");
  EXPECT_EQ(Format_Time_By_Seconds(-5, false), "00:00");
  std::string kept = "a longer text that was there before";
  Write_Time_By_Seconds(kept, 3725, true);
  EXPECT_EQ(kept, "01:02:05");
  Write_Time_By_Seconds(kept, 59, false);
  EXPECT_EQ(kept, "00:59");
  EXPECT_EQ(Format_Time_Sec_XX(125), "2'5\"");
  EXPECT_EQ(Format_Time_Sec_XX(-3), "0\"");
  EXPECT_EQ(Format_Time_Sec_XX(60), "1'0\"");
}

TEST(TimeUtils, RateLimiter) {
  int32_t remain = -1;
  RunFrames(2);
  // At 0.5 s an unseen key counts as last used at time 0, so 500 of 1000 ms are left, rounded up
  // to 1 s. The overload with remain lets a first call through.
  EXPECT_FALSE(CheckFreq("a", 1000));
  EXPECT_EQ(CheckFreq_LastWaitTimeSec, 1);
  EXPECT_TRUE(CheckFreq("b", 3000, remain));
  RunFrames(2);
  // The refusal at 0.5 s did not restart the wait, so a full 1000 ms have passed. "b" passed at
  // 0.5 s and has 2500 ms left, reported as 3.
  EXPECT_TRUE(CheckFreq("a", 1000));
  EXPECT_FALSE(CheckFreq("a", 1000));
  EXPECT_FALSE(CheckFreq("b", 3000, remain));
  EXPECT_EQ(remain, 3);
  ClearFreq();
  EXPECT_TRUE(CheckFreq("b", 3000, remain));
  EXPECT_EQ(remain, 0);

  float next_turn = 0;
  EXPECT_TRUE(CheckFreq(next_turn, 2));
  EXPECT_EQ(next_turn, HostClock::Time() + 2);
  EXPECT_FALSE(CheckFreq(next_turn, 2));
}

TEST(TimeUtils, AListenerThatThrowsLeavesTheGameTimeSwitched) {
  OnGameTimeChangeEvent.Add([](int64_t) { throw Error("the listener failed"); });
  const ExpectedErrors errors;
  // The exception doesn't reach this caller; it is found in errors, and the switch stays made.
  SetUseLocalGameTime(true);
  EXPECT_TRUE(UseLocalGameTime());
  EXPECT_TRUE(errors.Has("the listener failed"));
}

}  // namespace
}  // namespace dravik
