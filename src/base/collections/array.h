#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

#include "base/objects/ref.h"

namespace dravik {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

namespace detail {

/// Walks a container by index, so it stays valid while the container changes. `Read` fetches one item.
template <class Container, class Read>
class IndexIterator {
 public:
  using reference = decltype(Read()(std::declval<Container&>(), 0));
  using value_type = std::remove_cvref_t<reference>;
  using pointer = void;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::forward_iterator_tag;

  static constexpr int kEnd = std::numeric_limits<int>::max();

  IndexIterator() = default;
  IndexIterator(Container* container, int index, Ref<Object> pin = nullptr)
      : _container(container), _index(index), _pin(std::move(pin)) {}

  reference operator*() const { return Read()(*_container, _index); }
  IndexIterator& operator++() {
    ++_index;
    return *this;
  }
  IndexIterator operator++(int) { return {_container, _index++, _pin}; }
  bool operator==(const IndexIterator& other) const { return Position() == other.Position(); }

 private:
  int Position() const { return _container && _index < _container->size() ? _index : kEnd; }

  Container* _container = nullptr;
  int _index = 0;
  Ref<Object> _pin;
};

/// References are handed out as copies, so a loop's variable outlives a change of the container.
struct ReadItem {
  template <class Container>
  decltype(auto) operator()(Container& container, int index) const {
    using Item = typename Container::value_type;
    if constexpr (kIsHandle<Item>) {
      return static_cast<const Item>(container[index]);
    } else {
      return container[index];
    }
  }
};

/// The stable order of `count` items as their indices; `before(a, b)` compares two indices.
std::vector<int> StableOrder(int count, const std::function<bool(int, int)>& before);

}  // namespace detail

/// A vector with a signed size whose every access is checked (`RangeError`), and whose range-for survives
/// changes and suspensions: it walks by index up to the current size.
template <class T>
class Array {
 public:
  using value_type = T;
  using iterator = detail::IndexIterator<Array, detail::ReadItem>;
  using const_iterator = detail::IndexIterator<const Array, detail::ReadItem>;

  Array() = default;
  Array(std::initializer_list<T> items) : _items(items) {}
  explicit Array(int count) { resize(count); }
  Array(int count, const T& fill) { resize(count, fill); }
  template <std::input_iterator Iterator>
  Array(Iterator first, Iterator last) : _items(first, last) {}

  int size() const { return static_cast<int>(_items.size()); }
  bool empty() const { return _items.empty(); }
  bool HasIndex(int64_t index) const { return static_cast<uint64_t>(index) < _items.size(); }
  T& operator[](int64_t index) { return _items[Checked(index)]; }
  const T& operator[](int64_t index) const { return _items[Checked(index)]; }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[size() - 1]; }
  const T& back() const { return (*this)[size() - 1]; }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, iterator::kEnd}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, const_iterator::kEnd}; }
  /// Unchecked access for hot loops and standard algorithms; invalid once the size changes.
  std::span<T> span() { return _items; }
  std::span<const T> span() const { return _items; }

  void push_back(T item) { _items.push_back(std::move(item)); }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    return _items.emplace_back(std::forward<Args>(args)...);
  }
  void pop_back() { RemoveAt(size() - 1); }
  void clear() { _items.clear(); }
  void resize(int count) { _items.resize(CheckedCount(count)); }
  void resize(int count, const T& fill) { _items.resize(CheckedCount(count), fill); }
  void reserve(int count) {
    if constexpr (!std::is_same_v<T, bool>) _items.reserve(CheckedCount(count));
  }

  void Insert(int index, T item) {
    if (index != size()) Checked(index);
    _items.insert(_items.begin() + index, std::move(item));
  }
  template <class Range = Array>
  void Append(const Range& items) {
    // Counted first, so an array may be appended to itself.
    auto next = std::begin(items);
    for (auto left = std::distance(next, std::end(items)); left > 0; --left, ++next) push_back(*next);
  }
  /// Removes the item at the index and returns it.
  T RemoveAt(int index) {
    T item = std::move((*this)[index]);
    _items.erase(_items.begin() + index);
    return item;
  }
  /// Removes the first equal item, if there is one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  template <class Test>
  int RemoveIf(Test test) {
    return static_cast<int>(std::erase_if(_items, test));
  }

  /// The index of the first item that passes the test, or -1.
  template <class Test>
  int FindIndex(Test test) const {
    for (int i = 0; i < size(); ++i) {
      if (test(_items[i])) return i;
    }
    return -1;
  }
  /// The first item that passes the test, or a default `T`.
  template <class Test>
  T Find(Test test) const {
    const int index = FindIndex(test);
    return index < 0 ? T{} : _items[index];
  }
  template <class Test>
  bool Any(Test test) const {
    return FindIndex(test) >= 0;
  }
  template <class Test>
  Array Where(Test test) const {
    Array result;
    for (const auto& item : *this) {
      if (test(item)) result.push_back(item);
    }
    return result;
  }
  int IndexOf(const T& item) const {
    return FindIndex([&](const T& candidate) { return candidate == item; });
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void Reverse() { std::reverse(_items.begin(), _items.end()); }
  /// A stable sort that is safe with any comparator. It returns either a bool ("a comes before b") or a
  /// number (negative: a comes before b). If it throws, the array is unchanged.
  template <class Compare = std::less<>>
  void Sort(Compare compare = {}) {
    const std::vector<int> order = detail::StableOrder(size(), [&](int a, int b) {
      const auto answer = compare((*this)[a], (*this)[b]);
      if constexpr (std::is_same_v<decltype(answer), const bool>) {
        return answer;
      } else {
        return answer < 0;
      }
    });
    Storage sorted;
    for (const int index : order) sorted.push_back(std::move((*this)[index]));
    _items = std::move(sorted);
  }

  bool operator==(const Array& other) const { return _items == other._items; }

 private:
  // std::vector<bool> cannot hand out references.
  using Storage =
      std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T, RecordArena::ItemAllocator<T>>>;

  size_t Checked(int64_t index) const {
    if (!HasIndex(index)) ThrowBadIndex(index, size());
    return static_cast<size_t>(index);
  }
  static size_t CheckedCount(int count) {
    if (count < 0) ThrowBadIndex(count, 0);
    return static_cast<size_t>(count);
  }

  Storage _items;
};

}  // namespace dravik
