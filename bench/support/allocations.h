#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace dravik {

/// Reports the calling thread's allocations per iteration as the counter "allocs". Make one right before the
/// timed loop.
/// The calling thread's allocations since it started.
int64_t AllocationsSoFar();

class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& _state;
  int64_t _start;
};

}  // namespace dravik
