#include "core/time/app_time.h"

#include <thread>

#include "core/time/frame_time.h"
#include "core/time/stopwatch.h"
#include "platform/host/clock.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

// A delayed call runs once, in the first frame that starts after its delay, and one that throws stops no other.
TEST(AppTime, ADelayedCallRunsOnceWhenDueAndOneThatThrowsStopsNoOther) {
  AppTime::Reset();
  AppTime::Update();
  std::string ran;
  AppTime::DelayCall(1, [] { throw Error("the delayed call failed"); });
  AppTime::DelayCall(1, Unowned([&] { ran += "a"; }));
  AppTime::DelayCall(2, Unowned([&] { ran += "b"; }));
  const ExpectedErrors errors;
  for (const auto& [seconds, expected] : {std::pair{1.0, ""}, {0.5, "a"}, {0.0, "a"}, {1.0, "ab"}}) {
    HostClock::Advance(seconds);
    AppTime::Update();
    EXPECT_EQ(ran, expected) << AppTime::unscaledTime;
  }
  EXPECT_EQ(errors.Count(), 1);
}

// A call delayed by nothing, even by a delayed call, runs in the next frame and not in the pass that added it.
TEST(AppTime, ACallDelayedByNothingRunsInTheNextFrame) {
  AppTime::Reset();
  AppTime::Update();
  std::string ran;
  AppTime::DelayCall(0.5F, Unowned([&] {
    ran += "a";
    for (int i = 0; i < 20; ++i) AppTime::DelayCall(0, Unowned([&] { ran += "b"; }));
  }));
  HostClock::Advance(1);
  AppTime::Update();
  EXPECT_EQ(ran, "a");
  AppTime::Update();
  EXPECT_EQ(ran, "a") << "no time has passed";
  HostClock::Advance(0.02);
  AppTime::Update();
  EXPECT_EQ(ran, "a" + std::string(20, 'b'));
}

// Half a frame at the target rate, and never more than 50 ms; a job's own allowance counts while the frame has time.
// Each check waits past the budget it expects, so that a slow machine cannot fail it.
TEST(FrameTime, TheBudgetIsHalfAFrameAtTheTargetRate) {
  for (const auto& [rate, budget_ms] : {std::pair(30, 16), std::pair(120, 4), std::pair(2000, 0)}) {
    HostClock::SetTargetFrameRate(rate);
    FrameTime::StartFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(budget_ms + 1));
    EXPECT_TRUE(FrameTime::IsFrameTimeout()) << rate;
  }
  HostClock::SetTargetFrameRate(-1);
  FrameTime::StartFrame();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(FrameTime::IsTimeout(0, 5));
  EXPECT_GE(FrameTime::TimePassMs(2), 3);
  HostClock::SetTargetFrameRate(0);

  // Forgotten, the last frame leaves the budget whole: a window that waits for a frame with time to build itself would
  // otherwise wait for ever once no frame starts, as under a second client of one process.
  FrameTime::StartFrame();
  std::this_thread::sleep_for(std::chrono::milliseconds(51));
  ASSERT_TRUE(FrameTime::IsFrameTimeout());
  FrameTime::ForgetAll();
  EXPECT_FALSE(FrameTime::IsFrameTimeout());
  EXPECT_EQ(FrameTime::TimeNowMs(), 0);

  Stopwatch stopwatch;
  StopwatchUtils::ResetAndStart(stopwatch);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  const int64_t measured = StopwatchUtils::StopAndGetTimeMs(stopwatch);
  EXPECT_GE(measured, 2);
  EXPECT_FALSE(stopwatch.IsRunning());
  EXPECT_EQ(stopwatch.ElapsedMilliseconds(), measured);
  StopwatchUtils::ResetAndStart(stopwatch);
  EXPECT_TRUE(stopwatch.IsRunning());
}

}  // namespace
}  // namespace dravik
