#include "util/collections/hashtable_utils.h"

namespace dravik::HashtableUtils {
namespace {

std::vector<int> CollationKey(std::string_view text) {
  constexpr int kAfterPunctuation = 256;
  std::vector<int> key;
  for (const uint8_t byte : ToLower(text)) {
    const bool is_punctuation = byte < 0x80 && !std::isalnum(byte);
    key.push_back(is_punctuation ? byte : kAfterPunctuation + byte);
  }
  return key;
}

}  // namespace

int SortAsString(const Entry& a, const Entry& b) {
  const auto order = CollationKey(a.first) <=> CollationKey(b.first);
  if (order != 0) return order < 0 ? -1 : 1;
  return b.first.compare(a.first);
}

Array<Entry> SortedItems(const ValueTable& ht, const std::function<int(const Entry&, const Entry&)>& compare) {
  Array<Entry> entries;
  for (const auto& [key, value] : *ht) entries.emplace_back(key, value);
  entries.Sort(compare ? compare : SortAsString);
  return entries;
}

ValueTable CopyHtForFixValue(const ValueTable& ht, const Value& fix_value) {
  const auto copy = ValueTable::Make();
  for (const auto& [key, value] : *ht) copy->Set(key, fix_value);
  return copy;
}

int32_t GetOneIntKey(const ValueTable& ht) { return ht->empty() ? 0 : Parse<int32_t>(ht->KeyAt(0)); }

int32_t GetOneIntValue(const ValueTable& ht) { return ht->empty() ? 0 : ht->ValueAt(0).To<int32_t>(); }

}  // namespace dravik::HashtableUtils
