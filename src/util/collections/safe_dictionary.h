#pragma once

#include "core/log/log.h"

namespace dravik {

/// How the table loader fills a dictionary whose types it does not know.
class ISafeDictionary {
 public:
  virtual ~ISafeDictionary() = default;
  virtual void Add(const Value& key, const Value& value) = 0;
  virtual void Clear() = 0;
};

/// Rows by key. Reading a missing key logs an error and gives null, so a bad id in a table degrades to an empty
/// result. `Row` is a class derived from `Object`, and need only be complete where the dictionary is made.
template <class K, class Row>
class SafeDictionary final : public ISafeDictionary {
 public:
  /// The reference is valid until the dictionary changes.
  const Ref<Row>& operator[](const K& key) const {
    const auto entry = _dict.find(key);
    return entry != _dict.end() ? entry->second : Missing(key);
  }
  /// The row, or null for a key that is not there, which is not logged: for ids that may name no row.
  const Ref<Row>& Find(const K& key) const {
    const auto entry = _dict.find(key);
    return entry != _dict.end() ? entry->second : None();
  }
  bool HasKey(const K& key) const { return _dict.contains(key); }
  int Count() const { return static_cast<int>(_dict.size()); }

  /// Inserts or replaces.
  void Set(const K& key, Ref<Row> row) { _dict[key] = std::move(row); }
  /// Converts the key; one that is already there is logged and keeps its row.
  void Add(const Value& key, const Value& value) override {
    const K converted = key.To<K>();
    if (HasKey(converted)) {
      return Log::LogError("Key aleardy exist, key:{0}, type:{1}, value:{2}", converted, TypeNameOf<Row>(), value);
    }
    Set(converted, value.Cast<Row>());
  }
  void Clear() override { _dict.clear(); }

 private:
  /// Kept out of the look-up, which is then small enough to be inlined into every caller.
  [[gnu::cold, gnu::noinline]] static const Ref<Row>& Missing(const K& key) {
    Log::LogError("Key not exist, key:{0}, type:{1}", key, TypeNameOf<Row>());
    return None();
  }
  static const Ref<Row>& None() {
    static const Ref<Row> none;
    return none;
  }

  std::unordered_map<K, Ref<Row>> _dict;
};

}  // namespace dravik
