#pragma once

#include <benchmark/benchmark.h>

#include "tests/support/allocations.h"

namespace dravik {

/// Reports the calling thread's allocations per iteration as the counter "allocs". Make one right before the
/// timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& _state;
  int64_t _start;
};

/// Steps the client one frame an iteration, from just past the turn of a second of the server's clock, and reports the
/// frames' allocations as "allocs" and as "same_second" whether all of them fell within that second, where no
/// countdown of a second's steps writes anything; "new_glyphs" counts the glyphs that the font drew for the first
/// time meanwhile, and "allocs_but_glyphs" the allocations besides their one each. Unless the caller has shown its
/// window for that long, the client first runs the eleven seconds that draw every digit of the countdowns once.
void FramesWithinASecond(benchmark::State& state, bool shown_for_long = false);

}  // namespace dravik
