/*
 * Finds prefixes, edit distances and similarity, and cuts, formats and fills in text.
 * CompareLikeString builds on LevenshteinDistance and measures length in the same UTF-16 units.
 * Where there is no answer, GetPrefix and ReplaceBrace return an empty Optional, while
 * FarmatNumberStr hands its input back.
 */
#include "core/log/log.h"
#include "util/text/regex.h"
#include "util/text/string_utils.h"

namespace dravik::StringUtils2 {

Optional<std::string> GetPrefix(std::string_view str) {
  const size_t end = str.find('_');
  // An underscore at the start would leave an empty prefix, so it counts as none; "ab_c_d" gives
  // "ab".
  if (end == 0 || end == str.npos) return std::nullopt;
  return std::string(str.substr(0, end));
}

int LevenshteinDistance(std::string_view str1, std::string_view str2) {
  const std::u16string target = ToUtf16(str2);
  // The distances from the part of `str1` seen so far to each prefix of `str2`.
  std::vector<int> row(target.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char16_t unit : ToUtf16(str1)) {
    // One row stands for the whole table, so the old value up and to the left is saved before it
    // is overwritten. From "ab" to "ac" the row goes 0 1 2, then 1 0 1, then 2 1 1: distance 1.
    int diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const int substituted = diagonal + (unit == target[i - 1] ? 0 : 1);
      diagonal = std::exchange(row[i], std::min({substituted, row[i] + 1, row[i - 1] + 1}));
    }
  }
  return row.back();
}

float CompareLikeString(std::string_view str1, std::string_view str2) {
  const int distance = LevenshteinDistance(str1, str2);
  // Two empty texts end here, which keeps 0 / 0 out of the division below.
  if (distance == 0) return 1;
  return 1 - static_cast<float>(distance) / static_cast<float>(std::max(Utf16Length(str1), Utf16Length(str2)));
}

std::string FormatEquipQualityColorStr(std::string_view title, int /*quality*/) {
  return Format("<color=#11111>{0}</color>", title);
}

std::string CutStringOnBytesByUTF8(std::string_view str, int bytes) {
  // A cut inside a character moves on to its end: 4 bytes of three-byte characters become 6.
  size_t end = std::max(bytes, 1);
  while (end < str.size() && (str[end] & 0xC0) == 0x80) ++end;
  return end < str.size() ? Format("{0}...", str.substr(0, end)) : std::string(str);
}

std::string FarmatNumberStr(std::string_view number_str, bool is_only_m) {
  constexpr int kThousand = 1000;
  constexpr int kMillion = 1'000'000;
  const Optional<int64_t> number = TryParse<int64_t>(number_str);
  if (!number) return std::string(number_str);
  // Millions are tested first, or 2500000 would come out in K. Negative numbers fall through to
  // plain digits.
  if (*number >= kMillion) return Format("{0:0.#}M", static_cast<float>(*number) / kMillion);
  if (*number >= kThousand && !is_only_m) return Format("{0:0.#}K", static_cast<float>(*number) / kThousand);
  return ToText(*number);
}

Optional<std::string> ReplaceBrace(std::string_view str,
                                   const std::function<Optional<std::string>(const std::string&)>& handler) {
  static const Regex kPlaceholder("{([^}]+)}");
  try {
    bool complete = true;
    std::string text = kPlaceholder.Replace(str, [&](const Regex::Match& match) {
      const Optional<std::string> answer = handler(std::string(match.groups[1]));
      // One missing answer voids the whole result, though the handler is still asked about the
      // remaining placeholders.
      complete &= answer.has_value();
      return answer.value_or_default();
    });
    if (complete) return text;
  } catch (const std::exception& error) {
    Log::LogError(error.what());
  }
  return std::nullopt;
}

}  // namespace dravik::StringUtils2
