#include "base/objects/arena.h"

#include <sys/mman.h>

#include <mutex>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVIK_ARENA_OFF 1
#endif
#endif

namespace dravik::RecordArena {

std::atomic<uintptr_t> detail::g_first = 0;
std::atomic<uintptr_t> detail::g_last = 0;
constinit thread_local detail::PendingFrees detail::t_pending;

namespace {

// Address space only: a chunk's pages are the system's once touched, and go back when enough chunks stand free.
constexpr size_t kRangeBytes = size_t{1} << 30;
constexpr size_t kCommitStep = size_t{2} << 20;
// Chunks kept with their pages for the next replies; a chunk freed beyond them gives its pages back.
constexpr size_t kKeptFreeChunks = 32;
// Every piece is aligned as the C library's are; the chunk's head takes the first such step.
constexpr size_t kAlignment = alignof(std::max_align_t);
// Added to a chunk's count while a thread fills it, so that frees on other threads never see it empty meanwhile.
constexpr int32_t kFilling = 1 << 30;

struct Chunk {
  /// Pieces not freed yet, plus `kFilling` while a thread takes pieces from it.
  std::atomic<int32_t> live;
};
static_assert(sizeof(Chunk) <= kAlignment);

struct Chunks {
  std::mutex mutex;
  uintptr_t first = 0;
  uintptr_t unused = 0;
  uintptr_t writable = 0;
  std::vector<Chunk*> free;
  int in_use = 0;
  bool failed = false;
};

// Never destroyed: pieces may be freed by the static objects' destructors, after this file's would have run.
Chunks& Pool() {
  static auto* const pool = new Chunks;
  return *pool;
}

bool Reserve(Chunks& pool) {
  void* range = mmap(nullptr, kRangeBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (range == MAP_FAILED) return false;
  pool.first = pool.unused = pool.writable = reinterpret_cast<uintptr_t>(range);
  detail::g_first.store(pool.first, std::memory_order_relaxed);
  detail::g_last.store(pool.first + kRangeBytes, std::memory_order_relaxed);
  return true;
}

/// A chunk to fill, or null once the range is used up or could not be had: the pieces then come from the C library.
Chunk* TakeChunk() {
  Chunks& pool = Pool();
  const std::lock_guard lock(pool.mutex);
  Chunk* chunk = nullptr;
  if (!pool.free.empty()) {
    chunk = pool.free.back();
    pool.free.pop_back();
  } else {
    if (!pool.first && !pool.failed) pool.failed = !Reserve(pool);
    if (pool.failed) return nullptr;
    if (pool.unused + kChunkBytes > pool.first + kRangeBytes) return nullptr;
    if (pool.unused == pool.writable) {
      if (mprotect(reinterpret_cast<void*>(pool.writable), kCommitStep, PROT_READ | PROT_WRITE) != 0) return nullptr;
      pool.writable += kCommitStep;
    }
    chunk = reinterpret_cast<Chunk*>(pool.unused);
    pool.unused += kChunkBytes;
  }
  ++pool.in_use;
  chunk->live.store(kFilling, std::memory_order_relaxed);
  return chunk;
}

void ReturnChunk(Chunk* chunk) {
  Chunks& pool = Pool();
  const std::lock_guard lock(pool.mutex);
  --pool.in_use;
  if (pool.free.size() >= kKeptFreeChunks) madvise(chunk, kChunkBytes, MADV_DONTNEED);
  pool.free.push_back(chunk);
}

/// The chunk that this thread takes pieces from. Of a trivial type, so that taking a piece tests no guard of the
/// thread-local's own; `ThreadEnd` gives the chunk up when the thread ends.
struct Filling {
  Chunk* chunk = nullptr;
  char* next = nullptr;
  char* end = nullptr;
  int32_t pieces = 0;

  bool Start();

  void Retire() {
    if (!chunk) return;
    const int32_t unfilled = kFilling - pieces;
    if (chunk->live.fetch_sub(unfilled, std::memory_order_acq_rel) == unfilled) ReturnChunk(chunk);
    chunk = nullptr;
    next = end = nullptr;
  }
};

constinit thread_local int t_depth = 0;
constinit thread_local Filling t_filling;

struct ThreadEnd {
  bool armed = false;
  ~ThreadEnd() { t_filling.Retire(); }
};
// A thread that ends gives its chunk up, though the build leaves out other static objects' destructors.
[[clang::always_destroy]] thread_local ThreadEnd t_thread_end;

bool Filling::Start() {
  // Armed here, where a thread takes a chunk, so that the usual piece pays nothing for it.
  t_thread_end.armed = true;
  chunk = TakeChunk();
  if (!chunk) return false;
  next = reinterpret_cast<char*>(chunk) + kAlignment;
  end = reinterpret_cast<char*>(chunk) + kChunkBytes;
  pieces = 0;
  return true;
}

size_t PieceSize(size_t bytes) { return bytes == 0 ? kAlignment : (bytes + kAlignment - 1) & ~(kAlignment - 1); }

/// A piece once the thread's chunk is full, or outside a scope: out of line, so that the usual piece saves no
/// registers.
[[gnu::noinline]] void* AllocateElsewhere(size_t bytes) {
  if (t_depth > 0 && bytes <= kLargestPiece) {
    Filling& filling = t_filling;
    filling.Retire();
    if (filling.Start()) {
      void* piece = filling.next;
      filling.next += PieceSize(bytes);
      ++filling.pieces;
      return piece;
    }
  }
  return ::operator new(bytes);
}

}  // namespace

#ifdef DRAVIK_ARENA_OFF
Scope::Scope() = default;
Scope::~Scope() = default;
bool IsOn() { return false; }
#else
Scope::Scope() { ++t_depth; }
Scope::~Scope() { --t_depth; }
bool IsOn() { return true; }
#endif

void* Allocate(size_t bytes) {
  Filling& filling = t_filling;
  const size_t size = PieceSize(bytes);
  if (t_depth > 0 && bytes <= kLargestPiece && size <= static_cast<size_t>(filling.end - filling.next)) {
    void* piece = filling.next;
    filling.next += size;
    ++filling.pieces;
    return piece;
  }
  return AllocateElsewhere(bytes);
}

namespace {

/// Takes `count` pieces off the chunk's count, and returns the chunk if they were the last.
void Release(Chunk* chunk, int32_t count) {
  if (chunk->live.fetch_sub(count, std::memory_order_acq_rel) == count) ReturnChunk(chunk);
}

}  // namespace

void detail::FreeElsewhere(uintptr_t chunk) noexcept {
  PendingFrees& pending = t_pending;
  if (pending.runs == 0) return Release(reinterpret_cast<Chunk*>(chunk), 1);
  if (pending.count != 0) Settle();
  pending.chunk = chunk;
  pending.count = 1;
}

void detail::Settle() noexcept {
  PendingFrees& pending = t_pending;
  // A chunk with pending frees holds pieces not yet counted off, so no other thread returns it meanwhile.
  Release(reinterpret_cast<Chunk*>(pending.chunk), std::exchange(pending.count, 0));
  pending.chunk = 0;
}

int ChunksInUse() {
  Chunks& pool = Pool();
  const std::lock_guard lock(pool.mutex);
  return pool.in_use;
}

}  // namespace dravik::RecordArena
