/*
 * Checks the size App::OptimizeResolution leaves on a device that does not count as weak: 1440 by
 * 2560 comes down to 1080 by 1920 in the same shape, while 700 by 1244 and 1080 by 2340 stay as
 * they are.
 */
#include "core/app/app.h"

#include "platform/host/screen.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using AppScreen = FrameTest;

TEST_F(AppScreen, AFastDeviceDrawsNoWiderThanTheDesignAndANarrowScreenAsItIs) {
  if (App::IsLowPerformance()) GTEST_SKIP() << "this machine counts as a weak device";
  const std::pair<Vector2, Vector2> cases[] = {
      {{1440, 2560}, {1080, 1920}}, {{700, 1244}, {700, 1244}}, {{1080, 2340}, {1080, 2340}}};
  for (const auto& [screen, drawn] : cases) {
    Screen::SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
    App::OptimizeResolution();
    EXPECT_EQ(Screen::Size(), drawn) << screen.x;
  }
}

}  // namespace
}  // namespace dravik
