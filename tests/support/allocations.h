#pragma once

#include <cstdint>

namespace dravik {

/// Whether this build counts allocations: a sanitizer's own allocator takes the place of the counting one.
bool CountsAllocations();
/// The calling thread's allocations since it started.
int64_t AllocationsSoFar();

}  // namespace dravik
