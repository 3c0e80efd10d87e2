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

}  // namespace dravik
