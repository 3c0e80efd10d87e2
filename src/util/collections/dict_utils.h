#pragma once

#include "util/collections/string_dict_utils.h"

namespace dravik {

/// Operations on maps beyond those of `OrderedMap`.
namespace DictUtils {

/// Removes the entries that pass the test, which takes the value, or the key and the value.
template <class K, class V, class Test>
void RemoveAll(OrderedMap<K, V>& dict, Test test) {
  OrderedMap<K, V> kept;
  for (const auto& [key, value] : dict) {
    if constexpr (std::is_invocable_v<Test, const K&, V&>) {
      if (!test(key, value)) kept.Add(key, value);
    } else {
      if (!test(value)) kept.Add(key, value);
    }
  }
  dict = std::move(kept);
}

template <class K, class V, class Compare>
Array<K> DebugGetSortedKeys(const OrderedMap<K, V>& dict, Compare compare) {
  Array<K> keys = dict.Keys();
  keys.Sort(compare);
  return keys;
}

template <class K, class V, class Compare>
Array<V> DebugGetSortedValues(const OrderedMap<K, V>& dict, Compare compare) {
  Array<V> values = dict.Values();
  values.Sort(compare);
  return values;
}

template <class K, class V, class Compare>
Array<std::pair<K, V>> DebugSortedItems(const OrderedMap<K, V>& dict, Compare compare_keys) {
  Array<std::pair<K, V>> items;
  for (const K& key : DebugGetSortedKeys(dict, compare_keys)) items.emplace_back(key, dict[key]);
  return items;
}

/// Unlike `TextParser::ParseIni` it skips "//" comments and empty keys, and knows only the escapes \n and \t.
StringDict ParseIni(std::string_view text, char split, StringDict dict = {});

}  // namespace DictUtils

namespace HashSetUtils {

template <class Set>
void AddOrRemove(Set& set, const typename Set::key_type& key, bool is_add) {
  if (is_add) {
    set.insert(key);
  } else {
    set.erase(key);
  }
}

template <class Set, class Values>
void AddRange(Set& set, const Values& list) {
  set.insert(std::begin(list), std::end(list));
}

/// In the set's own order.
template <class Set>
Array<typename Set::key_type> ToArray(const Set& set) {
  Array<typename Set::key_type> items;
  for (const auto& item : set) items.push_back(item);
  return items;
}

}  // namespace HashSetUtils
}  // namespace dravik
