/*
 * Serves buffers from one pair of pools, built at first use and replaced as a whole when Config
 * names other sizes.
 */
#include "core/pool/memory_pool.h"

namespace dravik::MemoryPool {
namespace {

constexpr int kKb = 1024;

struct SharedPools {
  // Both sizes must stay declared above the pools, whose initializers read them.
  int min_size_kb;
  int max_size_kb;
  MemoryPoolT<uint8_t> bytes{"MemoryPool._bytes", uint32_t(min_size_kb* kKb), uint32_t(max_size_kb* kKb)};
  // The bounds count units, not bytes: 64 allows 65536 units, which take 128 KiB.
  MemoryPoolT<char16_t> chars{"MemoryPool._chars", uint32_t(min_size_kb* kKb), uint32_t(max_size_kb* kKb)};
};

std::unique_ptr<SharedPools>& Pools() {
  static auto pools = std::make_unique<SharedPools>(1, 64);
  return pools;
}

}  // namespace

void Config(int min_size_kb, int max_size_kb) {
  if (Pools()->min_size_kb == min_size_kb && Pools()->max_size_kb == max_size_kb) return;
  Pools() = std::make_unique<SharedPools>(min_size_kb, max_size_kb);
}

Bytes AllocBytes(size_t size) { return Pools()->bytes.Alloc(size); }

Chars AllocChars(size_t size) { return Pools()->chars.Alloc(size); }

Chars GetCharArray(std::string_view text) {
  // The 0 is counted in the request: "abc" needs 4 units and, with the default sizes, gets a
  // buffer of 1024 whose rest is stale.
  const std::u16string units = ToUtf16(text) + u'\0';
  Chars chars = AllocChars(units.size());
  std::ranges::copy(units, chars.begin());
  return chars;
}

void Free(Bytes& bytes) { Pools()->bytes.Free(bytes); }

void Free(Chars& chars) { Pools()->chars.Free(chars); }

}  // namespace dravik::MemoryPool
