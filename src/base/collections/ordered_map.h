#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>

#include "base/collections/array.h"
#include "base/text/format.h"

namespace dravik {
namespace detail {

struct ReadEntry {
  template <class Map>
  using Entry = std::pair<const typename Map::key_type&, decltype(std::declval<Map&>().ValueAt(0))>;

  /// Const, so that `for (auto& [key, value] : map)` binds to it as it would to a stored entry.
  template <class Map>
  const Entry<Map> operator()(Map& map, int index) const {
    return Entry<Map>(map.KeyAt(index), map.ValueAt(index));
  }
};

[[noreturn]] void ThrowBadKey(std::string_view problem, const FormatArg& key);

}  // namespace detail

/// A hash map that keeps insertion order. `[]` never inserts: a missing key throws `KeyError`. Range-for
/// gives `[key, value]` pairs of references and walks by index. `Remove` takes time linear in the size.
template <class K, class V>
class OrderedMap {
  static constexpr bool kHasTextKeys = std::is_same_v<K, std::string>;

 public:
  using key_type = K;
  using mapped_type = V;
  using KeyView = std::conditional_t<kHasTextKeys, std::string_view, const K&>;
  using iterator = detail::IndexIterator<OrderedMap, detail::ReadEntry>;
  using const_iterator = detail::IndexIterator<const OrderedMap, detail::ReadEntry>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<K, V>> entries) : _entries(entries) {}

  int size() const { return static_cast<int>(_entries.size()); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }
  void reserve(int count) { _entries.reserve(count); }

  /// Null when the key is missing. The pointer is valid until the map changes.
  const V* Find(KeyView key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second;
  }
  V* Find(KeyView key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool Contains(KeyView key) const { return Find(key) != nullptr; }
  V Get(KeyView key, V fallback = {}) const {
    const V* value = Find(key);
    return value ? *value : std::move(fallback);
  }
  const V& operator[](KeyView key) const {
    const V* value = Find(key);
    if (!value) Refuse("is missing", key);
    return *value;
  }
  V& operator[](KeyView key) { return const_cast<V&>(std::as_const(*this)[key]); }

  /// Inserts or replaces; a replaced entry keeps its place.
  /// Makes a key only when it is new.
  void Set(KeyView key, V value) {
    if (V* found = Find(key)) *found = std::move(value);
    else _entries.try_emplace(K(key), std::move(value));
  }
  /// Inserts; a key that is already there throws `KeyError`.
  void Add(KeyView key, V value) {
    if (!_entries.try_emplace(K(key), std::move(value)).second) Refuse("is already there", key);
  }
  V& GetOrAdd(KeyView key) {
    V* value = Find(key);
    return value ? *value : _entries.try_emplace(K(key)).first.value();
  }
  bool Remove(KeyView key) { return _entries.erase(key) > 0; }

  const K& KeyAt(int index) const { return EntryAt(index).first; }
  const V& ValueAt(int index) const { return EntryAt(index).second; }
  V& ValueAt(int index) { return const_cast<V&>(EntryAt(index).second); }
  Array<K> Keys() const {
    Array<K> keys;
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
  }
  Array<V> Values() const {
    Array<V> values;
    for (const auto& entry : _entries) values.push_back(entry.second);
    return values;
  }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, iterator::kEnd}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, const_iterator::kEnd}; }

 private:
  using Entry = std::pair<K, V>;
  using Hash = std::hash<std::remove_cvref_t<KeyView>>;

  const Entry& EntryAt(int index) const {
    if (index < 0 || index >= size()) ThrowBadIndex(index, size());
    return _entries.values_container()[index];
  }
  [[noreturn]] static void Refuse(std::string_view problem, KeyView key) {
    if constexpr (kHasTextKeys || std::is_arithmetic_v<K> || std::is_enum_v<K>) {
      detail::ThrowBadKey(problem, key);
    } else {
      detail::ThrowBadKey(problem, TypeNameOf<K>());
    }
  }

  tsl::ordered_map<K, V, Hash, std::equal_to<>, std::allocator<Entry>, std::vector<Entry>> _entries;
};

}  // namespace dravik
