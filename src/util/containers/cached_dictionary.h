#pragma once

#include "resource/cache/cache.h"

namespace dravik {

/// A small map that drops its least recently used entry when it is full. The cache manager keeps it.
template <class K, class V>
class CachedDictionary : public Object, public CountingCache {
 public:
  CachedDictionary(std::string name, int max_count) : CountingCache(std::move(name)), _max_count(max_count) {}

  int MaxCount() const { return _max_count; }
  int CurCount() const override { return _dict.size(); }
  void Optimize() override {}

  bool TryGetValue(const K& key, V& value) {
    if (!CountRequest(ContainsKey(key))) return false;
    value = _dict[key];
    Use(key);
    return true;
  }
  V Get(const K& key) {
    V value{};
    TryGetValue(key, value);
    return value;
  }
  /// Counts nothing, and leaves the order of use alone.
  bool ContainsKey(const K& key) const { return _dict.Contains(key); }
  void Use(K key) {
    if (_recent.Remove(key)) _recent.Insert(0, std::move(key));
  }

  /// A key that is already there keeps its value.
  void Add(const K& key, V value) {
    if (ContainsKey(key)) return;
    _dict.Add(key, std::move(value));
    _recent.Insert(0, key);
    if (CurCount() > _max_count) Remove(_recent.back());
  }
  void Remove(K key) {
    if (!_recent.Remove(key)) return;
    const V value = std::move(_dict[key]);
    _dict.Remove(key);
    OnRemoveEvent.Invoke(value);
  }
  void Clear() override {
    for (const V& value : GetAllValues()) OnRemoveEvent.Invoke(value);
    _recent.clear();
    _dict.clear();
  }

  /// The most recently used first.
  Array<K> GetAllKeys() const { return _recent; }
  Array<V> GetAllValues() const { return _dict.Values(); }

  /// Fired for each value that leaves.
  Multicast<const V&> OnRemoveEvent;

 private:
  void OnConstructed() override { CacheManager2::AddCache(this); }

  OrderedMap<K, V> _dict;
  Array<K> _recent;
  int _max_count;
};

}  // namespace dravik
