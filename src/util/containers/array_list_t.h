#pragma once

#include "base/base.h"

namespace dravik {

/// A list that notes its changes and hands out a snapshot, which is reused until the next change.
template <class T>
class ArrayListT {
 public:
  explicit ArrayListT(Action<> added = nullptr) { on_added.Add(std::move(added)); }

  int Count() const { return _list.size(); }
  bool Contains(const T& value) const { return _list.Contains(value); }
  const T& operator[](int index) const { return _list[index]; }
  SharedArray<T> GetArray() {
    if (!_array) _array = _list;
    return _array;
  }

  /// For direct changes; asking counts as one.
  Array<T>& List() {
    _changed = true;
    _array = nullptr;
    return _list;
  }
  void Add(T value) { Insert(Count(), std::move(value)); }
  void Insert(int index, T item) {
    List().Insert(index, std::move(item));
    on_added.Invoke();
  }
  bool Remove(const T& value) { return List().Remove(value); }
  void RemoveAt(int index) { List().RemoveAt(index); }
  void Clear() { List().clear(); }

  bool IsChanged() const { return _changed; }
  void ClearChange() { _changed = false; }

  Multicast<> on_added;

 private:
  Array<T> _list;
  SharedArray<T> _array;
  bool _changed = false;
};

}  // namespace dravik
