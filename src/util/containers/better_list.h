#pragma once

#include "base/base.h"

namespace dravik {

/// A list over an array that is longer than its items, which forgives a bad index where there is an obvious thing
/// to do instead. Arrays that a list releases or outgrows wait, by length, in one pool for each item type, so that
/// lists that come and go allocate little. Main thread only.
template <class T>
class BetterList {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  BetterList() = default;
  BetterList(std::initializer_list<T> items) {
    for (const T& item : items) Add(item);
  }
  BetterList(const BetterList&) = default;
  BetterList& operator=(const BetterList&) = default;
  BetterList(BetterList&& other) noexcept
      : _buffer(std::exchange(other._buffer, {})), _size(std::exchange(other._size, 0)) {}
  BetterList& operator=(BetterList&& other) noexcept {
    _buffer = std::exchange(other._buffer, {});
    _size = std::exchange(other._size, 0);
    return *this;
  }

  int size() const { return _size; }
  /// The whole array, items and spare slots; empty when the list has none.
  std::span<T> buffer() { return _buffer; }
  std::span<const T> buffer() const { return _buffer; }
  /// Bounded by the array rather than the items.
  T& operator[](int index) { return _buffer[CheckedSlot(index)]; }
  const T& operator[](int index) const { return _buffer[CheckedSlot(index)]; }
  iterator begin() { return _buffer.begin(); }
  iterator end() { return _buffer.begin() + _size; }
  const_iterator begin() const { return _buffer.begin(); }
  const_iterator end() const { return _buffer.begin() + _size; }

  /// Keeps the array and what it holds.
  void Clear() { _size = 0; }
  /// Gives the array back to the pool.
  void Release() {
    _size = 0;
    RecycleBuffer(std::exchange(_buffer, {}));
  }

  void Add(T item) {
    if (_size == std::ssize(_buffer)) AllocateMore(1, false);
    _buffer[_size++] = std::move(item);
  }
  void AddRange(const Array<T>& collection, int range_count) { InsertRange(_size, 0, collection, range_count); }
  /// Grows the array to exactly what both lists hold.
  void AddRange(const BetterList& other) {
    if (std::ssize(_buffer) < _size + other._size) _buffer.resize(_size + other._size);
    std::copy(other.begin(), other.end(), _buffer.begin() + _size);
    _size += other._size;
  }
  /// An index outside the items appends.
  void Insert(int index, T item) {
    if (_size == std::ssize(_buffer)) AllocateMore(1, false);
    if (index >= 0 && index < _size) {
      std::move_backward(_buffer.begin() + index, end(), end() + 1);
      _buffer[index] = std::move(item);
    } else {
      _buffer[_size] = std::move(item);
    }
    ++_size;
  }
  void InsertRange(int index, const Array<T>& collection, int range_count) {
    InsertRange(index, 0, collection, range_count);
  }
  /// Inserts the collection's items from `start`: `range_count` of them, or as many as it has if that is fewer.
  /// `index` and `start` may not pass the list's items.
  void InsertRange(int index, int start, const Array<T>& collection, int range_count) {
    if (static_cast<uint32_t>(index) > static_cast<uint32_t>(_size)) ThrowBadIndex(index, _size);
    if (static_cast<uint32_t>(start) > static_cast<uint32_t>(_size)) ThrowBadIndex(start, _size);
    const int count = std::min(collection.size(), range_count);
    if (count < 1) return;
    // Checked before anything moves, so that a bad range leaves the list as it was.
    if (start + count > collection.size()) ThrowBadIndex(start + count - 1, collection.size());
    if (std::ssize(_buffer) < _size + count) AllocateMore(_size + count, false);
    if (index < _size) std::move_backward(_buffer.begin() + index, end(), end() + count);
    const std::span<const T> items = collection.span().subspan(start, count);
    std::copy(items.begin(), items.end(), _buffer.begin() + index);
    _size += count;
  }

  int IndexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }
  /// An index outside the items does nothing.
  void RemoveAt(int index) {
    if (index < 0 || index >= _size) return;
    std::move(_buffer.begin() + index + 1, end(), _buffer.begin() + index);
    _buffer[--_size] = T{};
  }
  /// A default item for an empty list.
  T Pop() {
    if (_size == 0) return T{};
    return std::exchange(_buffer[--_size], T{});
  }

  /// Fits the array to the items; an empty list gives its array back.
  void Trim() {
    if (_size == 0) return Release();
    if (std::ssize(_buffer) == _size) return;
    std::vector<T> fitted(std::make_move_iterator(_buffer.begin()), std::make_move_iterator(end()));
    RecycleBuffer(std::exchange(_buffer, std::move(fitted)));
  }
  /// The items after a `Trim`; absent for an empty list.
  SharedArray<T> ToArray() {
    Trim();
    if (_size == 0) return nullptr;
    return SharedArray<T>(Array<T>(_buffer.begin(), _buffer.end()));
  }

  /// Sorts the items by a comparison that returns more than 0 where the left one belongs after the right one. Equal
  /// items keep their order, and a list that is nearly in order takes few passes.
  template <class Compare>
  void Sort(Compare compare) {
    int start = 0;
    for (bool swapped = true; swapped;) {
      swapped = false;
      for (int i = start; i < _size - 1; ++i) {
        if (compare(_buffer[i], _buffer[i + 1]) > 0) {
          std::swap(_buffer[i], _buffer[i + 1]);
          swapped = true;
        } else if (!swapped) {
          // The next pass starts just before the first disorder.
          start = std::max(i - 1, 0);
        }
      }
    }
  }

  /// Gives the list a longer array: exactly `min` slots or 32 when `precise`, else twice its length, at least 32,
  /// and when that is still short, 64 for every 32 that `min` asks. A pooled array of that length or more is taken
  /// where there is one.
  void AllocateMore(int min, bool precise) {
    int wanted = precise ? std::max(min, kMinLength) : std::max(2 * static_cast<int>(_buffer.size()), kMinLength);
    if (!precise && wanted < min) wanted = std::max(kMinLength, min) / kMinLength * 2 * kMinLength;
    // Only a precise request can ask for less than the items take.
    if (wanted < _size) ThrowBadIndex(_size - 1, wanted);
    auto& free = FreeArrays();
    auto node = free.lower_bound(wanted);
    if (node == free.end()) node = free.try_emplace(wanted).first;
    // A pooled array replaces this one, which is dropped; a new one sends this one to the pool.
    const bool pooled = !node->second.empty();
    std::vector<T> next;
    if (pooled) {
      next = std::move(node->second.front());
      node->second.pop_front();
    } else {
      next.resize(wanted);
    }
    std::move(_buffer.begin(), end(), next.begin());
    std::vector<T> previous = std::exchange(_buffer, std::move(next));
    if (!pooled) RecycleBuffer(std::move(previous));
  }

 private:
  static constexpr int kMinLength = 32;

  /// By length, in ascending order. Arrays keep what they held.
  static std::map<int, std::deque<std::vector<T>>>& FreeArrays() {
    static std::map<int, std::deque<std::vector<T>>> free;
    return free;
  }
  static void RecycleBuffer(std::vector<T> array) {
    if (array.empty()) return;
    const int length = static_cast<int>(array.size());
    FreeArrays()[length].push_back(std::move(array));
  }

  size_t CheckedSlot(int index) const {
    if (index < 0 || index >= std::ssize(_buffer)) ThrowBadIndex(index, std::ssize(_buffer));
    return static_cast<size_t>(index);
  }

  std::vector<T> _buffer;
  int _size = 0;
};

}  // namespace dravik
