#pragma once

#include "base/base.h"

namespace dravik {

/// An `Array` that forgives a bad index where there is an obvious thing to do instead.
template <class T>
class BetterList : public Array<T> {
 public:
  using Array<T>::Array;

  void Add(T item) { this->push_back(std::move(item)); }
  void AddRange(const Array<T>& collection) { this->Append(collection); }
  void AddRange(const Array<T>& collection, int range_count) { InsertRange(this->size(), 0, collection, range_count); }

  /// An index outside the list appends.
  void Insert(int index, T item) { Array<T>::Insert(this->HasIndex(index) ? index : this->size(), std::move(item)); }
  /// Inserts the collection's items from `start`: `range_count` of them, or as many as it has if that is fewer.
  void InsertRange(int index, int start, Array<T> collection, int range_count) {
    const int count = std::min(collection.size(), range_count);
    if (count > 0 && start + count > collection.size()) ThrowBadIndex(start + count - 1, collection.size());
    for (int i = 0; i < count; ++i) Array<T>::Insert(index + i, std::move(collection[start + i]));
  }

  /// An index outside the list does nothing.
  void RemoveAt(int index) {
    if (this->HasIndex(index)) Array<T>::RemoveAt(index);
  }
  /// A default item for an empty list.
  T Pop() { return this->empty() ? T{} : Array<T>::RemoveAt(this->size() - 1); }

  /// Unlike `clear`, frees the memory too.
  void Release() { *this = BetterList(); }
  /// Absent for an empty list.
  SharedArray<T> ToArray() const { return this->empty() ? SharedArray<T>() : SharedArray<T>(*this); }
};

}  // namespace dravik
