#pragma once

#include "core/pool/pool.h"

namespace dravik {

/// Reuses buffers whose lengths are powers of two between two bounds. Any thread may take and give back.
template <class T>
class MemoryPoolT : public IPool {
 public:
  using Buffer = std::vector<T>;

  /// Both bounds are raised to a power of two. With the maximum below the minimum nothing is pooled, and every buffer
  /// is made of the size asked for: a pool of no buckets hands out no empty ones.
  MemoryPoolT(std::string name, uint32_t min_size, uint32_t max_size) : IPool(std::move(name)) {
    for (uint64_t size = std::bit_ceil(min_size); size <= std::bit_ceil(max_size); size *= 2) _buckets[size];
  }

  /// As long as its bucket and with stale content, or of exactly `size` above the largest bucket.
  Buffer Alloc(size_t size) {
    std::unique_lock lock(_mutex);
    const auto bucket = _buckets.lower_bound(size);
    if (bucket != _buckets.end()) {
      auto& [length, free] = *bucket;
      NoteGet(free.empty());
      if (!free.empty()) return free.RemoveAt(free.size() - 1);
      size = length;
    }
    lock.unlock();
    return Buffer(size);
  }

  /// Keeps a buffer of a bucket's length. Leaves the caller's empty.
  void Free(Buffer& buffer) {
    Buffer taken = std::exchange(buffer, {});
    const std::lock_guard lock(_mutex);
    const auto bucket = _buckets.find(taken.size());
    if (bucket != _buckets.end()) bucket->second.push_back(std::move(taken));
  }

  int Count() const override {
    const std::lock_guard lock(_mutex);
    int count = 0;
    for (const auto& [length, free] : _buckets) count += free.size();
    return count;
  }

 private:
  void DropFree() override {
    const std::lock_guard lock(_mutex);
    for (auto& [length, free] : _buckets) free.clear();
  }

  mutable std::mutex _mutex;
  std::map<size_t, Array<Buffer>> _buckets;
};

/// The shared pools of bytes and of UTF-16 units, from 1 to 64 KiB unless configured.
namespace MemoryPool {

using Chars = std::vector<char16_t>;

/// Other sizes replace both pools. Call it before other threads use them.
void Config(int min_size_kb, int max_size_kb);

Bytes AllocBytes(size_t size);
Chars AllocChars(size_t size);
/// The text, followed by a 0.
Chars GetCharArray(std::string_view text);
void Free(Bytes& bytes);
void Free(Chars& chars);

}  // namespace MemoryPool
}  // namespace dravik
