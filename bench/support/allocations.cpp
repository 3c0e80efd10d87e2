#include "bench/support/allocations.h"

namespace dravik {

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _start(AllocationsSoFar()) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(AllocationsSoFar() - _start);
  _state.counters["allocs"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace dravik
