#include "core/time/app_time.h"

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

}  // namespace
}  // namespace dravik
