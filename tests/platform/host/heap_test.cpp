#include <malloc.h>

#include "platform/host/device.h"
#include "tests/support/allocations.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

/// The bytes of the blocks that the allocator has mapped on their own.
size_t MappedAlone() { return mallinfo2().hblkhd; }

/// A block that the compiler may not leave out, as it may a pair of allocation and release that nothing reads.
Bytes Filled(size_t size) {
  Bytes bytes(size, 1);
  asm volatile("" : : "r"(bytes.data()) : "memory");
  return bytes;
}

// As a bundle's bytes are read and freed, and then a smaller bundle's: by default the allocator would take the second
// from its main pool, whose freed pages stay in the process.
TEST(Heap, ALargeBlockIsMappedOnItsOwnAndGivenBackEvenAfterALargerOneWasFreed) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator takes the place of the system's";
  Device::SetUpHeap();
  const size_t before = MappedAlone();
  {
    const Bytes larger = Filled(4 << 20);
    ASSERT_GE(MappedAlone(), before + larger.size());
  }
  {
    const Bytes smaller = Filled(512 << 10);
    EXPECT_GE(MappedAlone(), before + smaller.size());
  }
  EXPECT_EQ(MappedAlone(), before);
}

}  // namespace
}  // namespace dravik
