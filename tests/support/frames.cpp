/*
 * Opens the host on a fixed step, advances it frame by frame, and turns clicks and drags into
 * queued mouse input followed by the frames that consume it.
 */
#include "tests/support/frames.h"

#include "platform/host/clock.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace dravik {
namespace {

void PressAt(Vector2 point) {
  InputQueue::MoveMouse(point);
  InputQueue::SetButton(MouseButton::kLeft, true);
  FrameTest::Step();
}

void ReleaseButton() {
  InputQueue::SetButton(MouseButton::kLeft, false);
  FrameTest::Step();
}

}  // namespace

FrameTest::FrameTest(HostOptions::Display display) { Host::Open({.display = display, .fixed_step = kStep}); }

FrameTest::~FrameTest() {
  // Objects go first, while the host they run on is still open.
  Scene::DestroyEverything();
  Host::Close();
}

void FrameTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) Host::RunFrame();
}

void FrameTest::RunFor(double seconds) {
  std::ignore = RunUntil([] { return false; }, seconds);
}

bool FrameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Ending a hundredth of a step early absorbs rounding: three steps' worth of seconds runs three
  // frames, not a fourth.
  const double end = HostClock::RealTime() + seconds - kStep / 100;
  while (!condition()) {
    if (HostClock::RealTime() >= end) return false;
    Step();
  }
  return true;
}

void FrameTest::Click(Vector2 screen_point) {
  PressAt(screen_point);
  ReleaseButton();
}

void FrameTest::Drag(Vector2 from, Vector2 to, int frames) {
  PressAt(from);
  for (int i = 1; i <= frames; ++i) {
    // With four frames the pointer moves to 1/4, 1/2, 3/4 and then exactly the end, before the
    // release.
    InputQueue::MoveMouse(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  ReleaseButton();
}

}  // namespace dravik
