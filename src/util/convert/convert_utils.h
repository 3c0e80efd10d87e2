#pragma once

#include "base/base.h"

/// Conversions of texts, decoded data and records into typed values and other records.
namespace dravik::ConvertUtils {

// Text to number, with a fallback for what does not parse.

inline int32_t ToInt(std::string_view str, int32_t default_value = 0) {
  return TryParse<int32_t>(str).value_or(default_value);
}
inline float ToFloat(std::string_view str, float default_value = 0) {
  return TryParse<float>(str).value_or(default_value);
}
inline int64_t ToLong(std::string_view str) { return TryParse<int64_t>(str).value_or(0); }
inline uint64_t ToULong(std::string_view str) { return TryParse<uint64_t>(str).value_or(0); }
/// The number as a format such as "f2" prints it. A text that is not a number throws.
float ToFloat(std::string_view str, std::string_view format);
/// Cut down, toward minus infinity, to `num` decimals.
float ToFloatNoFourFive(float source_value, int32_t num);
void splitGuid(int64_t guid, int32_t& aid, int64_t& uid);

// Table cells.

/// Every empty list or table cell is one of these two, so nothing may change them.
const ValueList& s_array_list();
const ValueTable& s_hashtable();

/// Stores a cell in the variable of type `type` at `field`. A bad cell or type throws. Any thread may call.
void ChangeType4Csv(std::string_view value, const FieldType& type, void* field);
template <class T>
T ChangeType4Csv(std::string_view value) {
  T result{};
  ChangeType4Csv(value, FieldTypeOf<T>(), &result);
  return result;
}

// Decoded data.

/// Stores a value in the variable of type `type` at `field`; tables and JSON texts become new records. A value of
/// the wrong shape is logged and leaves the variable absent or zero; a number that does not parse or fit throws.
void ChangeType4Hashtable(const Value& value, const FieldType& type, void* field);
template <class T>
T ChangeType4Hashtable(const Value& value) {
  T result{};
  ChangeType4Hashtable(value, FieldTypeOf<T>(), &result);
  return result;
}
/// What this thread converted last, for the log line of a failure.
std::string GetLastConvertInfo();

/// A list gives the keys 1, 2, 3 and so on; what is neither a table nor a list gives an empty map.
template <class K, class V>
OrderedMap<K, V> ConvertHashtable(const Value& obj) {
  OrderedMap<K, V> result;
  for (const auto& [key, item] : obj.AsTable()) result.Add(Value(key).To<K>(), ChangeType4Hashtable<V>(item));
  for (const Value& item : obj.AsList()) result.Add(Value(result.size() + 1).To<K>(), ChangeType4Hashtable<V>(item));
  return result;
}

/// Appends the converted items to `list`, or to a new one. Absent for an absent `arr`.
template <class T>
SharedArray<T> ArrayListToList(const ValueList& arr, SharedArray<T> list = nullptr) {
  if (!arr) return nullptr;
  Array<T>& items = list.Ensure();
  for (const Value& item : arr) items.push_back(ChangeType4Hashtable<T>(item));
  return list;
}
template <class T>
SharedArray<T> ArrayToList(const ValueList& al) {
  return ArrayListToList<T>(al);
}
template <class T>
Array<T> ToArray(const ValueList& list) {
  return ArrayListToList<T>(list).Copy();
}

template <class List, class KeyOf>
auto List2Dict(const List& list, KeyOf key_of) {
  using Item = std::remove_cvref_t<decltype(list[0])>;
  OrderedMap<std::remove_cvref_t<decltype(key_of(list[0]))>, Item> result;
  for (const Item& item : list) result.Add(key_of(item), item);
  return result;
}

// Records from tables, and back. Keys without a field of exactly their name, and nulls, are skipped.

/// `diff` receives, by name, new minus old for each number that changed, and true for every other field that is set.
void SetProperty(const Ref<Record>& obj, const ValueTable& ht, const ValueTable& diff = nullptr,
                 const Array<std::string>& ignore_keys = {});
/// Multiplies the table's numbers first: per-level attributes become totals.
void SetProperty(const Ref<Record>& obj, const ValueTable& ht, int32_t zoom_multi);

/// The fields that are present; nested records become tables.
ValueTable Object2Hashtable(const Ref<Record>& obj);
/// The fields that are present, as they are. With `is_0_no_add` all must be numbers, and zeros are left out.
ValueTable Object2Hashtable(const Ref<Record>& from, bool is_0_no_add);

// Records from records, by field name.

/// Merges `data` into `obj`, nested records too. Negative numbers and absent values change nothing. `diff` receives
/// new minus old for each number that changes, and the new value of every other field.
void SetProperty(const Ref<Record>& obj, const Ref<Record>& data, const ValueTable& diff = nullptr);
/// The same for records of one class, without descending into nested records.
void UpdateEntity(const Ref<Record>& obj, const Ref<Record>& data);

/// Copies the fields that have the same name and type, absent ones too.
void CopyFields(const Record& from, Record& to);
/// Copies the fields that are present. Numbers are converted, a record of another class is copied into the target's
/// current one, and a collection of another type is left alone.
void CopyProbufFields(const Record& from, Record& to);

template <class From, class To>
Ref<To> CopyFields(const Ref<From>& from, const Ref<To>& to) {
  CopyFields(*from, *to);
  return to;
}
template <class From, class To>
Ref<To> CopyProbufFields(const Ref<From>& from, const Ref<To>& to) {
  CopyProbufFields(*from, *to);
  return to;
}
/// `CopyProbufFields` into a new record of class `To`.
template <class To, class From>
Ref<To> CopyProbufFieldsAs(const Ref<From>& from) {
  const Ref<To> to = New<To>();
  CopyProbufFields(*from, *to);
  return to;
}

}  // namespace dravik::ConvertUtils
