#include "bench/support/allocations.h"

#include "sandbox/player/client_driver.h"
#include "util/time/time_utils.h"

namespace dravik {

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _start(AllocationsSoFar()) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(AllocationsSoFar() - _start);
  _state.counters["allocs"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

void FramesWithinASecond(benchmark::State& state) {
  using sandbox::ClientDriver;
  ClientDriver::Step(10);
  const int32_t second = TimeUtils::GetServerTimeSec();
  ClientDriver::WaitUntil("a new second", [&] { return TimeUtils::GetServerTimeSec() != second; });
  ClientDriver::Step(2);
  const int32_t within = TimeUtils::GetServerTimeSec();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) ClientDriver::Step(1);
  }
  state.counters["same_second"] = TimeUtils::GetServerTimeSec() == within ? 1 : 0;
}

}  // namespace dravik
