#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

/// Memory for the records of a reply, taken in runs from chunks of one reserved range instead of one call of the C
/// library each. While a `Scope` lives, the objects that `New` makes on its thread and the items of their arrays come
/// from the thread's current chunk; each is freed on its own as before, on any thread, and a chunk returns once the
/// last thing in it is gone. A record kept from a reply keeps its chunk, never more.
namespace dravik::RecordArena {

/// The largest piece taken from a chunk; larger ones come from the C library.
inline constexpr size_t kLargestPiece = 4096;
inline constexpr size_t kChunkBytes = 32 * 1024;

class Scope {
 public:
  Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();
};

/// From the thread's chunk while a scope lives and the piece is small, else from the C library.
void* Allocate(size_t bytes);
/// Chunks that hold something, or are being filled.
int ChunksInUse();
/// Whether this build takes records from chunks: not under the address sanitizer, which then sees each record's use
/// after its end.
bool IsOn();

namespace detail {

extern std::atomic<uintptr_t> g_first;
extern std::atomic<uintptr_t> g_last;

inline bool Holds(const void* memory) {
  const auto address = reinterpret_cast<uintptr_t>(memory);
  return address >= g_first.load(std::memory_order_relaxed) && address < g_last.load(std::memory_order_relaxed);
}

void FreeHeld(void* memory) noexcept;

}  // namespace detail

/// Frees what `Allocate` gave.
inline void Free(void* memory) noexcept {
  if (detail::Holds(memory)) return detail::FreeHeld(memory);
  ::operator delete(memory);
}

/// The allocator of `Array`'s items.
template <class T>
struct ItemAllocator {
  using value_type = T;

  ItemAllocator() = default;
  template <class U>
  ItemAllocator(const ItemAllocator<U>& /*other*/) {}

  T* allocate(size_t count) {
    if constexpr (alignof(T) > alignof(std::max_align_t)) {
      return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
    } else {
      return static_cast<T*>(Allocate(count * sizeof(T)));
    }
  }
  void deallocate(T* items, size_t /*count*/) noexcept {
    if constexpr (alignof(T) > alignof(std::max_align_t)) {
      ::operator delete(items, std::align_val_t(alignof(T)));
    } else {
      Free(items);
    }
  }

  template <class U>
  bool operator==(const ItemAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace dravik::RecordArena
