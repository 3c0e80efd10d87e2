/*
 * Queues mouse events and runs host frames, so that a press and its release each get a frame of
 * their own. Every frame passes through `Step`, between the two hooks, and waits, drags and
 * pictures build on it. The host, the hooks and the pressed flag belong to the whole process, so
 * two drivers alive at once would disturb each other.
 */
#include "sandbox/player/frame_driver.h"

#include "platform/host/clock.h"
#include "platform/host/fixed_step.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/textures/picture.h"
#include "platform/scene/scene.h"

namespace dravik::sandbox {
namespace {

bool g_is_pressed = false;

void PressAt(Vector2 point) {
  InputQueue::MoveMouse(point);
  InputQueue::SetButton(MouseButton::kLeft, true);
  FrameDriver::Step();
}

void ReleaseButton() {
  InputQueue::SetButton(MouseButton::kLeft, false);
  FrameDriver::Step();
}

}  // namespace

FrameDriver::FrameDriver(HostOptions::Display display) {
  g_is_pressed = false;
  Host::Open({.display = display, .fixed_step = kStep});
}

FrameDriver::~FrameDriver() {
  Scene::DestroyEverything();
  Host::Close();
  // A hook that the run's own objects did not end, such as a test's, ends with it.
  before_frame.Clear();
  after_frame.Clear();
}

void FrameDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    before_frame.Invoke();
    Host::RunFrame();
    after_frame.Invoke();
  }
}

void FrameDriver::StepOf(double seconds) {
  Host::SetFixedStep(seconds);
  // Puts the step back even when a hook or the frame throws.
  const ScopeExit back([] { Host::SetFixedStep(kStep); });
  Step();
}

void FrameDriver::RunFor(double seconds) {
  std::ignore = RunUntil([] { return false; }, seconds);
}

bool FrameDriver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The hundredth of a step absorbs rounding in the clock: 0.1 s ends at 0.0998, so five steps
  // suffice and no sixth is run.
  const double end = HostClock::RealTime() + seconds - kStep / 100;
  while (!condition()) {
    if (HostClock::RealTime() >= end) return false;
    Step();
  }
  return true;
}

void FrameDriver::Click(Vector2 screen_point) {
  PressAt(screen_point);
  ReleaseButton();
}

void FrameDriver::Press(Vector2 screen_point) {
  PressAt(screen_point);
  g_is_pressed = true;
}

void FrameDriver::Release() {
  // Cleared before the releasing frame, while `Press` sets it after the pressing one, so the hooks
  // of both frames read false.
  g_is_pressed = false;
  ReleaseButton();
}

bool FrameDriver::IsPressed() { return g_is_pressed; }

void FrameDriver::Drag(Vector2 from, Vector2 to, int frames) {
  PressAt(from);
  for (int i = 1; i <= frames; ++i) {
    // The press has already had its frame at `from`, so five frames move to 0.2, 0.4 and on to 1,
    // and the release falls at `to`.
    InputQueue::MoveMouse(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  ReleaseButton();
}

void FrameDriver::Hold(Vector2 screen_point, double seconds) {
  PressAt(screen_point);
  RunFor(seconds);
  ReleaseButton();
}

void FrameDriver::TurnWheel(Vector2 screen_point, float notches) {
  InputQueue::MoveMouse(screen_point);
  InputQueue::TurnWheel({0, notches});
  Step();
}

Picture FrameDriver::CaptureFrame() {
  const ScopeExit restore([was_on = Graphics::IsRasterising()] { Graphics::SetRasterising(was_on); });
  Graphics::SetRasterising(true);
  Picture picture;
  // Only queued here: the read happens at the end of the frame that `Step` runs, before the local
  // is returned.
  Host::CallOnce(Host::Stage::kEnd, Unowned([&] { picture = Graphics::ReadPixels(); }));
  Step();
  return picture;
}

}  // namespace dravik::sandbox
