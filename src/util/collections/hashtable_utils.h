#pragma once

#include "base/base.h"

/// Typed reads from the tables of JSON answers and configuration cells. A missing key or a null gives zero, an empty
/// text or an absent collection; a value that does not convert throws, and so does an absent table.
namespace dravik::HashtableUtils {

using Entry = std::pair<std::string, Value>;

inline int32_t GetInt(const ValueTable& ht, std::string_view key) { return ht->Get(key).To<int32_t>(); }
/// A table holds a numeric key as its decimal text.
inline int32_t GetInt(const ValueTable& ht, int32_t key) { return GetInt(ht, std::to_string(key)); }
inline uint32_t GetUInt(const ValueTable& ht, std::string_view key) { return ht->Get(key).To<uint32_t>(); }
inline int64_t GetLong(const ValueTable& ht, std::string_view key) { return ht->Get(key).To<int64_t>(); }
inline float GetFloat(const ValueTable& ht, std::string_view key) { return ht->Get(key).To<float>(); }
inline double GetDouble(const ValueTable& ht, std::string_view key) { return ht->Get(key).To<double>(); }
inline bool GetBool(const ValueTable& ht, std::string_view key) { return ht->Get(key).To<bool>(); }
inline std::string GetString(const ValueTable& ht, std::string_view key) { return ht->Get(key).ToString(); }
inline ValueTable GetHashtable(const ValueTable& ht, std::string_view key) { return ht->Get(key).AsTable(); }
inline ValueList GetArrayList(const ValueTable& ht, std::string_view key) { return ht->Get(key).AsList(); }
/// True for an absent table too.
inline bool IsEmpty(const ValueTable& ht) { return ht.empty(); }

/// The order of keys for the player's eye: punctuation, digits, then letters; case decides only a tie, lower first.
int SortAsString(const Entry& a, const Entry& b);
Array<Entry> SortedItems(const ValueTable& ht, const std::function<int(const Entry&, const Entry&)>& compare = {});

/// A new table with the same keys, each mapped to `fix_value`.
ValueTable CopyHtForFixValue(const ValueTable& ht, const Value& fix_value);
// Of the first entry; 0 for an empty table.
int32_t GetOneIntKey(const ValueTable& ht);
int32_t GetOneIntValue(const ValueTable& ht);

}  // namespace dravik::HashtableUtils
