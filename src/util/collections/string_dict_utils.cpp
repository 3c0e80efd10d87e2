/*
 * Looks up, prints and merges text pairs, changing only the destination of a merge.
 */
#include "util/collections/string_dict_utils.h"

#include "util/text/string_utils.h"

namespace dravik::StringDictUtils {

std::string GetString(const StringDict& dict, std::string_view key, std::string_view def_value) {
  // A key stored with an empty text gives that empty text; only a missing key gives the default.
  const std::string* text = dict.Find(key);
  return text ? *text : std::string(def_value);
}

std::string Dump(const StringDict& dict) {
  std::string text = "config:\r\n";
  for (const auto& [key, value] : dict) text += Format("  {0} = {1}\r\n", key, StringUtils::EncodeRnt(value));
  return text;
}

void Merge(StringDict& dst, const StringDict& src) {
  for (const auto& [key, value] : src) dst.Set(key, value);
}

}  // namespace dravik::StringDictUtils
