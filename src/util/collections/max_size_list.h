#pragma once

#include "base/base.h"

namespace dravik {

/// A bounded list: an item added at one end pushes one out at the other when the list is full.
template <class T>
class MaxSizeList {
 public:
  explicit MaxSizeList(int max_count) : _max_count(max_count) {}

  int MaxCount() const { return _max_count; }
  /// Drops items from the front until the rest fits.
  void SetMaxCount(int max_count) {
    _max_count = max_count;
    while (!_list.empty() && CurCount() > _max_count) _list.pop_front();
  }

  const std::deque<T>& List() const { return _list; }
  int CurCount() const { return static_cast<int>(_list.size()); }
  /// The items ever accepted.
  int TotalCount() const { return _total_count; }

  void Add(T value) { AddLast(std::move(value)); }
  void AddLast(T value) {
    if (_max_count < 1) return;
    _list.push_back(std::move(value));
    ++_total_count;
    if (CurCount() > _max_count) _list.pop_front();
  }
  void AddFirst(T value) {
    if (_max_count < 1) return;
    _list.push_front(std::move(value));
    ++_total_count;
    if (CurCount() > _max_count) _list.pop_back();
  }
  void Clear() { _list.clear(); }

 private:
  std::deque<T> _list;
  int _max_count;
  int _total_count = 0;
};

}  // namespace dravik
