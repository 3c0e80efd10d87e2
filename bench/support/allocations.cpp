#include "bench/support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t t_allocations = 0;

}  // namespace

void* operator new(size_t size) {
  ++t_allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }

namespace dravik {

int64_t AllocationsSoFar() { return t_allocations; }

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _start(t_allocations) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(t_allocations - _start);
  _state.counters["allocs"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace dravik
