#pragma once

#include "base/base.h"

namespace dravik {

/// A map that hands out its keys and values as snapshots, which are reused until it changes.
template <class K, class V>
class ArrayDictionaryT {
 public:
  int Count() const { return _dict.size(); }
  bool ContainsKey(const K& key) const { return _dict.Contains(key); }
  const V* Find(const K& key) const { return _dict.Find(key); }
  const V& operator[](const K& key) const { return _dict[key]; }

  void Add(const K& key, V value) { Change().Add(key, std::move(value)); }
  void Set(const K& key, V value) { Change().Set(key, std::move(value)); }
  bool Remove(const K& key) { return ContainsKey(key) && Change().Remove(key); }
  void Clear() { Change().clear(); }

  SharedArray<K> Keys() {
    if (!_keys) _keys = _dict.Keys();
    return _keys;
  }
  SharedArray<V> Values() {
    if (!_values) OnValuesChangeEvent.Invoke(_values = _dict.Values());
    return _values;
  }

  /// Fired when the values are first read after a change.
  Multicast<SharedArray<V>> OnValuesChangeEvent;

 private:
  OrderedMap<K, V>& Change() {
    _keys = nullptr;
    _values = nullptr;
    return _dict;
  }

  OrderedMap<K, V> _dict;
  SharedArray<K> _keys;
  SharedArray<V> _values;
};

}  // namespace dravik
