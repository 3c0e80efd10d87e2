#include "bench/support/allocations.h"

#include "platform/font/font.h"
#include "sandbox/player/client_driver.h"
#include "util/time/time_utils.h"

namespace dravik {

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _start(AllocationsSoFar()) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(AllocationsSoFar() - _start);
  _state.counters["allocs"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

void FramesWithinASecond(benchmark::State& state, bool shown_for_long) {
  using sandbox::ClientDriver;
  // A countdown under the window, such as a building's in the town, draws a digit for the first time at its size: the
  // font keeps the glyph, one allocation that no later second makes again. Eleven seconds shown draw every digit of a
  // second's place once, as a window shown for long has them.
  constexpr double kEveryDigitDrawn = 11;
  if (!shown_for_long) ClientDriver::RunFor(kEveryDigitDrawn);
  ClientDriver::Step(10);
  const int32_t second = TimeUtils::GetServerTimeSec();
  ClientDriver::WaitUntil("a new second", [&] { return TimeUtils::GetServerTimeSec() != second; });
  ClientDriver::Step(2);
  const int32_t within = TimeUtils::GetServerTimeSec();
  const int64_t glyphs = Font::GlyphsDrawn();
  int64_t allocated = 0;
  {
    const AllocationCounter allocations(state);
    const int64_t start = AllocationsSoFar();
    for (auto _ : state) ClientDriver::Step(1);
    allocated = AllocationsSoFar() - start;
  }
  state.counters["same_second"] = TimeUtils::GetServerTimeSec() == within ? 1 : 0;
  // Whatever the font still draws for the first time is counted apart, so that a miss says which it is.
  const int64_t drawn = Font::GlyphsDrawn() - glyphs;
  state.counters["new_glyphs"] = static_cast<double>(drawn);
  state.counters["allocs_but_glyphs"] =
      benchmark::Counter(static_cast<double>(allocated - drawn), benchmark::Counter::kAvgIterations);
}

}  // namespace dravik
