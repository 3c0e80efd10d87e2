#pragma once

#include "platform/host/host.h"
#include "tests/support/test.h"

namespace dravik {

/// A fixture that runs the real frame loop on a fixed step of 20 ms, on a screen of 540 x 960. At its end every
/// scene object is destroyed.
class FrameTest : public testing::Test {
 public:
  static constexpr double kStep = 0.02;

  /// `kOffscreen` really draws, for tests that read pixels.
  explicit FrameTest(HostOptions::Display display = HostOptions::Display::kNone);
  ~FrameTest() override;

  static void Step(int frames = 1);
  /// Steps until that much unscaled time has passed.
  static void RunFor(double seconds);
  /// Steps until the condition holds; false when it has not after that much unscaled time.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

  /// Presses and releases the left mouse button there, and steps until both have been seen.
  static void Click(Vector2 screen_point);
  static void Drag(Vector2 from, Vector2 to, int frames = 5);
};

}  // namespace dravik
