/*
 * Drives the host, its clock and its input queue frame by frame and checks what each frame shows.
 * The tests on the fixture change a setting or queue events, call Step, then read HostClock or
 * Input. The display test uses no fixture, so it opens and closes the host itself.
 */
#include "platform/host/clock.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using HostTest = FrameTest;

TEST_F(HostTest, ClocksScaleAndHoldForOutstandingWork) {
  HostClock::SetTimeScale(0.5F);
  // A step is 0.02 s of unscaled time: ten make 0.2 s, which the scale of 0.5 turns into 0.1 s.
  Step(10);
  EXPECT_FLOAT_EQ(HostClock::Time(), 0.1F);
  EXPECT_FLOAT_EQ(HostClock::UnscaledTime(), 0.2F);
  {
    // While this lives, frames still count, 10 + 3 = 13, but real time stays at 0.2 s.
    const PendingIo download;
    Step(3);
    EXPECT_FLOAT_EQ(HostClock::RealTime(), 0.2F);
    EXPECT_EQ(HostClock::FrameCount(), 13);
  }
  // The held time is not caught up: this frame advances by its own 0.02 * 0.5 = 0.01 s.
  Step();
  EXPECT_FLOAT_EQ(HostClock::DeltaTime(), 0.01F);
}

struct Quitter : Component {
  void OnFixedStep() override {
    if (++steps == 3) Host::Quit(7);
  }
  void OnQuit() override { said_goodbye = true; }

  int steps = 0;
  bool said_goodbye = false;
};

TEST_F(HostTest, RunsUntilItIsToldToQuit) {
  const auto quitter = SceneObject::Create()->AddComponent<Quitter>();
  // Each frame here runs one fixed step, so the third frame quits, and Run returns the code given
  // to Quit.
  EXPECT_EQ(Host::Run(), 7);
  EXPECT_EQ(HostClock::FrameCount(), 3);
  EXPECT_TRUE(quitter->said_goodbye);
}

TEST(Host, SaysHowToRunWithoutADisplay) {
  const std::string driver = std::getenv("SDL_VIDEODRIVER");
  const ScopeExit restore([&] { setenv("SDL_VIDEODRIVER", driver.c_str(), 1); });
  // Stays set until the test ends, so the offscreen opening below also shows that the display
  // option prevails over the variable.
  setenv("SDL_VIDEODRIVER", "none of that name", 1);
  // A host that opens all the same is closed, so that the tests after this one can open theirs.
  EXPECT_THAT([] {
    Host::Open({});
    Host::Close();
  }, testing::ThrowsMessage<IoError>(testing::HasSubstr("SDL_VIDEODRIVER=offscreen")));

  Host::Open({.display = HostOptions::Display::kOffscreen});
  Screen::SetResolution(600, 1000);
  Host::RunFrame();
  EXPECT_EQ(Screen::Size(), Vector2(600, 1000));
  EXPECT_THAT(Device::GraphicsVersion(), testing::HasSubstr("OpenGL ES 3"));
  Host::Close();
}

TEST_F(HostTest, AQuickTapIsOneTouchThatBeginsAndEndsWhereItHappened) {
  InputQueue::MoveMouse({10, 20});
  InputQueue::SetButton(MouseButton::kLeft, true);
  InputQueue::MoveMouse({15, 20});
  InputQueue::SetButton(MouseButton::kLeft, false);
  // Press, move and release were queued together but are spread over frames: the first shows the
  // press at (10, 20), the second the end with a delta of 15 - 10 = 5, the third no touch.
  Step();
  EXPECT_TRUE(Input::WasPressed(MouseButton::kLeft));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 20));
  Step();
  EXPECT_TRUE(Input::WasReleased(MouseButton::kLeft));
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::kEnded);
  EXPECT_EQ(Input::Touches()[0].delta, Vector2(5, 0));
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(HostTest, TheWheelPinchesAndTheFirstFingerMovesTheMouse) {
  // Reads two touches, so it may be called only in frames where both exist.
  const auto span = [] { return Input::Touches()[1].position.x - Input::Touches()[0].position.x; };
  InputQueue::TurnWheel({0, 1});
  Step();
  const float before = span();
  Step();
  EXPECT_GT(span(), before);
  Step(2);
  EXPECT_EQ(Input::TouchCount(), 0);

  InputQueue::SetFinger(4, {100, 100}, true);
  InputQueue::SetFinger(9, {300, 100}, true);
  Step();
  EXPECT_EQ(span(), 200);
  EXPECT_EQ(Input::MousePosition(), Vector2(100, 100));
  InputQueue::ReleaseAll();
  Step();
  // The fingers are canceled rather than ended, while the mouse button that follows the first
  // finger counts as released.
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::kCanceled);
  EXPECT_TRUE(Input::WasReleased(MouseButton::kLeft));
}

TEST_F(HostTest, KeysAndTextArriveInOrder) {
  InputQueue::SetKey(Key::kControl, true);
  InputQueue::SetKey(Key{'v'}, true);
  InputQueue::Compose("ni");
  Step();
  EXPECT_TRUE(Input::WasPressed(Key{'v'}) && Input::KeyEvents()[1].control);
  EXPECT_EQ(Input::Composition(), "ni");

  // The key is still down, so this gives an event but no new press. The typed character is the
  // second event, and it clears the composition.
  InputQueue::SetKey(Key{'v'}, true);
  InputQueue::Type("你");
  Step();
  EXPECT_FALSE(Input::WasPressed(Key{'v'}));
  ASSERT_EQ(Input::KeyEvents().size(), 2);
  EXPECT_EQ(Input::KeyEvents()[1].character, u'你');
  EXPECT_EQ(Input::Composition(), "");
}

}  // namespace
}  // namespace dravik
