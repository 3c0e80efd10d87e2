#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/support/home_client.h"
#include "platform/scene/scene_object.h"

namespace dravik {

/// Frames measured one by one: their CPU time, draw calls and allocations.
class FrameMeter {
 public:
  /// Kept out of line, so that an instruction count can be taken of it alone (`--toggle-collect`).
  [[gnu::noinline]] void Run();
  /// As the counters of `Timings` and "draw_calls_most", "allocs" (a frame) and "allocating_frames".
  void Report(benchmark::State& state) const;

 private:
  Timings _times;
  int64_t _allocations = 0;
  int64_t _allocating = 0;
  int64_t _most_calls = 0;
  int64_t _frames = 0;
};

/// Home with the mouse resting on the bottom bar's bag, every frame batched into draw calls, once the client has saved
/// what the login brought: the chat's histories within 10 s, the crash report's trail within 5 s.
void RestAtHome();

/// What a window costs to open and to scroll: how to open it, and where its list takes a drag. The back key closes
/// it, unless it has a way of its own.
struct Window {
  std::function<void()> open;
  std::function<bool()> shown;
  std::function<Weak<SceneObject>()> list;
  std::function<void()> close = [] { sandbox::ClientDriver::PressBack(); };
};

/// An opening timed, after the window was opened and closed once, so that its tree and rows come from the pools:
/// "median_us" and the others of `Timings`, and "frames", those that an opening took.
void OpenWindow(benchmark::State& state, Window (*make)());

/// Frames of a drag across the window's list, back and forth, the button held, as `FrameMeter` reports them.
void ScrollWindow(benchmark::State& state, Window (*make)());

}  // namespace dravik
