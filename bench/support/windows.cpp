/*
 * Measures windows of the home screen in two ways: the cost of opening one, and the cost of each
 * frame while its list is dragged. Both start from `RestAtHome`, take the window as a set of
 * callbacks, and close it again so that the shared client is back at home for the next benchmark.
 * `FrameMeter` gathers the figures of single frames and reports them at the end.
 */
#include "bench/support/windows.h"

#include <stdexcept>

#include "bench/support/allocations.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"

namespace dravik {

using sandbox::ClientDriver;

void FrameMeter::Run() {
  const int64_t calls = Graphics::DrawCallCount();
  const int64_t allocations = AllocationsSoFar();
  const auto cpu = ThreadCpuTime();
  ClientDriver::Step();
  // Read right after the step, so that the bookkeeping below is not in the frame's time.
  const auto spent = ThreadCpuTime() - cpu;
  // Before the meter's own lists grow.
  const int64_t made = AllocationsSoFar() - allocations;
  _times.Add(spent);
  _allocations += made;
  // Kept beside the total to tell a burst from a steady cost: 50 allocations in one frame of 100
  // report 0.5 "allocs" but one allocating frame.
  _allocating += made > 0 ? 1 : 0;
  _most_calls = std::max(_most_calls, Graphics::DrawCallCount() - calls);
  ++_frames;
}

void FrameMeter::Report(benchmark::State& state) const {
  _times.Report(state);
  state.counters["draw_calls_most"] = static_cast<double>(_most_calls);
  state.counters["allocs"] = static_cast<double>(_allocations) / static_cast<double>(std::max<int64_t>(_frames, 1));
  state.counters["allocating_frames"] = static_cast<double>(_allocating);
}

void RestAtHome() {
  constexpr int kSettlingFrames = 600;
  HomeClient();
  Graphics::SetDryDrawing(true);
  InputQueue::MoveMouse(ClientDriver::CenterOf(ClientDriver::WaitForNode("bag")));
  ClientDriver::Step(kSettlingFrames);
}

namespace {

/// Once the window has come to rest.
void Close(const Window& window) {
  ClientDriver::Step(60);
  window.close();
  ClientDriver::WaitUntil("the window closed", [&] { return !window.shown(); });
  ClientDriver::Step(30);
}

/// From the call until the window shows, with every frame in between: how many frames it took. Kept out of line, as
/// `FrameMeter::Run` is.
[[gnu::noinline]] int64_t OpenUntilShown(const Window& window) {
  constexpr int64_t kMostFrames = 3000;
  int64_t frames = 0;
  window.open();
  while (!window.shown()) {
    // The condition is tested once more after the last allowed frame, so a window that shows on
    // frame 3,000 still counts.
    if (frames == kMostFrames) throw std::runtime_error("The window did not show within 3,000 frames.");
    ClientDriver::Step();
    ++frames;
  }
  return frames;
}

}  // namespace

void OpenWindow(benchmark::State& state, Window (*make)()) {
  RestAtHome();
  const Window window = make();
  // One opening and closing outside the timing, so that work done only the first time stays out of
  // the figures.
  window.open();
  ClientDriver::WaitUntil("the window", window.shown);
  Close(window);
  Timings openings;
  int64_t frames = 0;
  for (auto _ : state) {
    const auto cpu = ThreadCpuTime();
    frames += OpenUntilShown(window);
    openings.Add(ThreadCpuTime() - cpu);
    state.PauseTiming();
    Close(window);
    state.ResumeTiming();
  }
  openings.Report(state);
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

void ScrollWindow(benchmark::State& state, Window (*make)()) {
  RestAtHome();
  const Window window = make();
  window.open();
  ClientDriver::WaitUntil("the window", window.shown);
  ClientDriver::Step(60);
  const Vector2 middle = ClientDriver::CenterOf(window.list());
  InputQueue::MoveMouse(middle);
  InputQueue::SetButton(MouseButton::kLeft, true);
  // The press gets a frame of its own before the pointer moves, so that the drag starts from the
  // middle of the list.
  ClientDriver::Step();
  FrameMeter frames;
  int step = 0;
  for (auto _ : state) {
    // 40 frames up by 6 pixels, then 40 down.
    const float offset = static_cast<float>(step < 40 ? step : 80 - step) * 6;
    // Measured from the middle rather than from the last position, so the pointer does not drift:
    // step 40 is 240 pixels away, step 79 only 6.
    InputQueue::MoveMouse(middle + Vector2(0, -offset));
    frames.Run();
    step = (step + 1) % 80;
  }
  // The input is shared too; a button left down would carry over into the closing and the next
  // benchmark.
  InputQueue::SetButton(MouseButton::kLeft, false);
  ClientDriver::Step(30);
  frames.Report(state);
  Close(window);
}

}  // namespace dravik
