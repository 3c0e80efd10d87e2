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

/// The chunk of a piece that the range holds.
inline uintptr_t ChunkOf(const void* memory) {
  const uintptr_t first = g_first.load(std::memory_order_relaxed);
  return first + ((reinterpret_cast<uintptr_t>(memory) - first) & ~(kChunkBytes - 1));
}

/// The frees that a thread's `FreeRun`s have counted and not yet taken off their chunk, which is 0 outside a run.
struct PendingFrees {
  uintptr_t chunk = 0;
  int32_t count = 0;
  int32_t runs = 0;
};
extern constinit thread_local PendingFrees t_pending;

/// Frees a piece of another chunk than the pending frees', or outside a run.
void FreeElsewhere(uintptr_t chunk) noexcept;
/// Takes the pending frees off their chunk.
void Settle() noexcept;

inline void FreeHeld(void* memory) noexcept {
  const uintptr_t chunk = ChunkOf(memory);
  PendingFrees& pending = t_pending;
  // The pieces of a record and its parts mostly lie together, so a run moves on to another chunk seldom.
  if (chunk == pending.chunk) {
    ++pending.count;
    return;
  }
  FreeElsewhere(chunk);
}

}  // namespace detail

/// While one lives on a thread, the pieces freed there are counted a chunk at a time and taken off the chunk's count
/// together, rather than each with a locked decrement of the count that the chunk shares with other threads. A chunk
/// so freed returns once the run moves on to another chunk, or when the outermost run ends. `Object` frees a record,
/// and the records and arrays that it holds, within one.
class FreeRun {
 public:
  FreeRun() noexcept { ++detail::t_pending.runs; }
  FreeRun(const FreeRun&) = delete;
  FreeRun& operator=(const FreeRun&) = delete;
  ~FreeRun() {
    if (--detail::t_pending.runs == 0 && detail::t_pending.count != 0) detail::Settle();
  }
};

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
