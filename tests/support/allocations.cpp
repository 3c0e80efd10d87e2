// Counts each thread's allocations by replacing the global `operator new`, for the tests and benchmarks of what must
// not allocate. A sanitizer brings an allocator of its own, which is left in place.

#include "tests/support/allocations.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define DRAVIK_SANITIZED_ALLOCATOR 1
#endif
#endif

namespace {

thread_local int64_t t_allocations = 0;

}  // namespace

#ifndef DRAVIK_SANITIZED_ALLOCATOR
void* operator new(size_t size) {
  ++t_allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
#endif

namespace dravik {

#ifdef DRAVIK_SANITIZED_ALLOCATOR
bool CountsAllocations() { return false; }
#else
bool CountsAllocations() { return true; }
#endif

int64_t AllocationsSoFar() { return t_allocations; }

}  // namespace dravik
