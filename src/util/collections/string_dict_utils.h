#pragma once

#include "base/base.h"

namespace dravik {

/// The pairs of an ini text, a query or the settings store.
using StringDict = OrderedMap<std::string, std::string>;

/// Typed reads. The default stands in for a missing key and for a text that does not parse.
namespace StringDictUtils {

template <class T>
T Get(const StringDict& dict, std::string_view key, T def_value) {
  const std::string* text = dict.Find(key);
  return text ? TryParse<T>(*text).value_or(def_value) : def_value;
}

std::string GetString(const StringDict& dict, std::string_view key, std::string_view def_value = {});
inline int32_t GetInt(const StringDict& dict, std::string_view key, int32_t def_value = 0) {
  return Get(dict, key, def_value);
}
inline int64_t GetLong(const StringDict& dict, std::string_view key, int64_t def_value = 0) {
  return Get(dict, key, def_value);
}
inline uint64_t GetULong(const StringDict& dict, std::string_view key, uint64_t def_value = 0) {
  return Get(dict, key, def_value);
}
inline float GetFloat(const StringDict& dict, std::string_view key, float def_value = 0) {
  return Get(dict, key, def_value);
}
inline double GetDouble(const StringDict& dict, std::string_view key, double def_value = 0) {
  return Get(dict, key, def_value);
}

std::string Dump(const StringDict& dict);
/// Values of `src` replace those of `dst`.
void Merge(StringDict& dst, const StringDict& src);

}  // namespace StringDictUtils
}  // namespace dravik
