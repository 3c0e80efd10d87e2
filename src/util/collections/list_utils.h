#pragma once

#include <bit>

#include "base/base.h"

/// Operations on lists beyond those of `Array`. A `List` that is only read is an `Array` or a `SharedArray`, and an
/// absent one counts as empty.
namespace dravik {

template <class List>
using ItemOfList = std::remove_cvref_t<decltype(std::declval<const List&>()[0])>;

namespace ListUtils {

/// The fallback for an index outside the list.
template <class List>
ItemOfList<List> SafeGet(const List& list, int index, ItemOfList<List> def_value = {}) {
  return index >= 0 && index < list.size() ? list[index] : def_value;
}

/// The first item from `start` on that passes the test, or a default one.
template <class List, class Test>
ItemOfList<List> Find(const List& list, int start, Test test) {
  for (int i = start; i < list.size(); ++i) {
    if (test(list[i])) return list[i];
  }
  return {};
}

/// A default item for an empty list.
template <class List>
ItemOfList<List> GetRandom(const List& list) {
  return SafeGet(list, Random::Range(0, list.size()));
}

/// The items from `start` up to `end`.
template <class List>
Array<ItemOfList<List>> Slice(const List& list, int start, int end) {
  Array<ItemOfList<List>> slice;
  for (int i = start; i < end; ++i) slice.push_back(list[i]);
  return slice;
}

template <class List, class Converter>
auto ToArray(const List& list, Converter converter) {
  Array<std::remove_cvref_t<decltype(converter(list[0]))>> result;
  for (const auto& item : list) result.push_back(converter(item));
  return result;
}

/// Replaces the content of `to`. An object of another class throws `CastError`.
template <class T>
Array<Ref<T>>& ToMyList(const ValueList& from, Array<Ref<T>>& to) {
  return to = ToArray(from, [](const Value& item) { return item.Cast<T>(); });
}

/// Removes the item at `index` itself, not an earlier one equal to it, so the order of the others stays as it was.
template <class T>
T GetAndRemoveAt(Array<T>& list, int index) {
  return list.RemoveAt(index);
}

template <class T>
void KeepCount(Array<T>& list, int count) {
  if (list.size() > count) list.resize(count);
}

/// Appends what the list does not hold yet.
template <class T>
void Merge(Array<T>& list, const std::type_identity_t<T>& obj) {
  if (!list.Contains(obj)) list.push_back(obj);
}
template <class T>
void Merge(Array<T>& list, const Array<T>& other) {
  for (const T& item : other) Merge(list, item);
}

/// Fills each gap with the last item, which is not tested again.
template <class T>
void RemoveFast(Array<T>& list, std::type_identity_t<T> obj) {
  for (int i = 0; i < list.size(); ++i) {
    if (list[i] != obj) continue;
    std::swap(list[i], list.back());
    list.pop_back();
  }
}

/// Replaces the first item for which `compare(item, value)` is 0.
template <class T, class Compare>
void ReplaceOrAdd(Array<T>& list, const std::type_identity_t<T>& value, Compare compare) {
  const int index = list.FindIndex([&](const T& item) { return compare(item, value) == 0; });
  if (index < 0) return list.push_back(value);
  list[index] = value;
}

/// The index of the replaced item, or -1.
template <class T>
int ReplaceFirst(Array<T>& list, const std::type_identity_t<T>& from, const std::type_identity_t<T>& to) {
  const int index = list.IndexOf(from);
  if (index >= 0) list[index] = to;
  return index;
}

template <class T>
void SortAndRemoveDuplicate(Array<T>& list) {
  list.Sort();
  const std::span<T> items = list.span();
  list.resize(static_cast<int>(std::unique(items.begin(), items.end()) - items.begin()));
}

template <glm::length_t N>
void Set_Vector_Comp(Array<glm::vec<N, float>>& list, int index, int axis, float value) {
  if (axis < 0 || axis >= N) ThrowBadIndex(axis, N);
  list[index][axis] = value;
}

template <class List>
bool IsEmpty(const List& list) {
  return list.size() == 0;
}
template <class List>
int SafeGetCount(const List& list) {
  return list.size();
}

/// Reserves room for `capacity` items, or for the next power of two at or above it. Never shrinks.
template <class T>
void ExpandCapacity(Array<T>& list, int capacity, bool pow_of_two) {
  list.reserve(pow_of_two && capacity > 0 ? static_cast<int>(std::bit_ceil(static_cast<uint32_t>(capacity)))
                                          : capacity);
}
/// Empties the list, making it first if it is absent.
template <class T>
void Init(SharedArray<T>& list, int capacity) {
  list.Ensure().clear();
  ExpandCapacity(*list, capacity, false);
}
template <class T>
void SafeAdd(SharedArray<T>& list, std::type_identity_t<T> obj) {
  list.Ensure().push_back(std::move(obj));
}
template <class T>
void Swap(Array<T>& list, int idx1, int idx2) {
  std::swap(list[idx1], list[idx2]);
}

}  // namespace ListUtils

namespace ArrayUtils {

using ListUtils::GetRandom;
using ListUtils::SafeGet;

/// The item of an untyped list as a number or text; zero outside the list.
template <class T>
T SafeGet(const ValueList& list, int index) {
  return ListUtils::SafeGet(list, index).To<T>();
}

template <class List>
bool Contains(const List& arr, const ItemOfList<List>& value) {
  return std::find(arr.begin(), arr.end(), value) != arr.end();
}

/// False for an index outside the list.
template <class List>
bool IsEqual(const List& arr, int index, const ItemOfList<List>& value) {
  return index >= 0 && index < arr.size() && arr[index] == value;
}

/// False for an index outside the list, and for a null reference in it.
template <class List>
bool TryGetValue(const List& arr, int index, ItemOfList<List>& item) {
  item = ListUtils::SafeGet(arr, index);
  if constexpr (kIsHandle<ItemOfList<List>>) return static_cast<bool>(item);
  return index >= 0 && index < arr.size();
}

/// The first object that is a `T`.
template <class T, class List>
auto FindFirst(const List& objects) {
  return As<T>(ListUtils::Find(objects, 0, [](const auto& object) { return static_cast<bool>(As<T>(object)); }));
}

template <class List>
Array<ItemOfList<List>> SubArray(const List& arr, int start, int count) {
  return ListUtils::Slice(arr, start, start + count);
}

/// Grows an array that is shorter than `size`.
template <class T>
Array<T>& CheckSize(Array<T>& arr, int size, bool copy_values) {
  if (arr.size() >= size) return arr;
  if (!copy_values) arr.clear();
  arr.resize(size);
  return arr;
}

template <class T>
void Fill(Array<T>& arr, const std::type_identity_t<T>& value) {
  for (T& item : arr.span()) item = value;
}

/// Appends what the list does not hold yet.
template <class T, class Values>
void AddToList(Array<T>& list, const Values& values) {
  ListUtils::Merge(list, values);
}

/// Stops at the first item that fails; true for an empty list.
template <class List, class Test>
bool TrueForAll(const List& arr, Test fn) {
  return std::all_of(arr.begin(), arr.end(), fn);
}

using ListUtils::IsEmpty;

template <class List>
Array<ItemOfList<List>> MakeClone(const List& arr) {
  return ListUtils::Slice(arr, 0, arr.size());
}

/// The first of the largest items; -1 for an empty array.
int MaxIndex(const Array<int32_t>& arr);
/// Cut toward zero; 0 for an empty list.
int32_t GetAvg(const Array<int32_t>& list);

}  // namespace ArrayUtils

namespace ArrayUtils2 {

template <class List>
Array<ItemOfList<List>> ToList(const List& arr) {
  return ArrayUtils::MakeClone(arr);
}

template <class List>
int Length(const List& arr) {
  return arr.size();
}

/// Replaces the array by a longer copy, so that those who hold the old one keep it unchanged.
template <class T>
void Add(SharedArray<T>& arr, std::type_identity_t<T> value) {
  Array<T> longer = arr.Copy();
  longer.push_back(std::move(value));
  arr = std::move(longer);
}

/// The same objects at the same places; equal but distinct objects differ.
template <class T>
bool IsSameElements(const SharedArray<Ref<T>>& arr1, const SharedArray<Ref<T>>& arr2) {
  if (arr1 == arr2) return true;
  if (!arr1 || !arr2 || arr1.size() != arr2.size()) return false;
  return std::ranges::equal(*arr1, *arr2, [](const Ref<T>& a, const Ref<T>& b) { return a.get() == b.get(); });
}

/// The array holds pairs of bounds, both included.
bool RangeArrayContains(const Array<int32_t>& range_arr, int32_t value);
/// An empty text counts as missing.
std::string SafeGet(const Array<std::string>& arr, int index, std::string_view dft_value);
/// Whether the two have an item in common.
bool ArrInArr(const Array<int32_t>& arr1, const Array<int32_t>& arr2);

}  // namespace ArrayUtils2

namespace SortUtils {

/// Negative, zero or positive as `a` comes before, beside or after `b`, for the sorts that take a number; never a
/// difference, which could overflow.
constexpr int Compare(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

/// Sorts the first `num` items, stably and without allocating: for lists that are short or nearly in order.
template <class T, class Compare>
void InsertionSort(Array<T>& arr, int num, Compare comp) {
  for (int i = 1; i < num; ++i) {
    for (int j = i; j > 0 && comp(arr[j - 1], arr[j]) > 0; --j) std::swap(arr[j - 1], arr[j]);
  }
}
template <class T, class Compare>
void InsertionSort(Array<T>& list, Compare comp) {
  InsertionSort(list, list.size(), comp);
}

}  // namespace SortUtils
}  // namespace dravik
