#include "util/text/string_utils.h"

#include "util/text/regex.h"

namespace dravik::StringUtils {

std::string Preview(std::string_view str, int len) {
  if (str.empty()) return "null";
  return Utf16Length(str) > len ? Limit(str, len) + "..." : std::string(str);
}

Optional<std::string> SubStringSafe(std::string_view text, int index, int num) {
  if (index >= Utf16Length(text)) return std::nullopt;
  return Utf16Substring(text, index, num);
}

std::string Slice(std::string_view src, std::string_view prefix, std::string_view tail) {
  const size_t start = src.find(prefix);
  const size_t end = src.find(tail);
  if (start == src.npos || end == src.npos || end < start + prefix.size()) {
    throw RangeError(dravik::Format("no text between \"{0}\" and \"{1}\"", prefix, tail));
  }
  return std::string(src.substr(0, end).substr(start + prefix.size()));
}

bool StartsWith(std::string_view str, const Array<std::string>& prefixs) {
  return prefixs.Any([&](const std::string& prefix) { return str.starts_with(prefix); });
}

void CopyToBuff(std::string_view str, std::u16string& buff, bool append_end) {
  std::u16string units = ToUtf16(str);
  if (append_end) units += u'\0';
  buff.replace(0, units.size(), units);
}

std::string EncodeRnt(std::string_view str) {
  return Replace(Replace(Replace(str, "\r", "\\r"), "\n", "\\n"), "\t", "\\t");
}

std::string DecodeRnt(std::string_view str) {
  return Replace(Replace(Replace(str, "\\r", "\r"), "\\n", "\n"), "\\t", "\t");
}

int32_t SplitInt(std::string_view str, std::string_view prefix) {
  return str.starts_with(prefix) ? TryParse<int32_t>(str.substr(prefix.size())).value_or(0) : 0;
}

int32_t SplitInt(std::string_view str, char split) {
  const size_t position = str.find(split);
  return TryParse<int32_t>(position == str.npos ? str : str.substr(position + 1)).value_or(0);
}

Array<std::string> ParseLines(std::string_view text) { return SplitAny(text, "\r\n", EmptyPieces::kDrop); }

Array<std::pair<std::string, std::string>> ParseKeyValuePairs(std::string_view str) {
  Array<std::pair<std::string, std::string>> pairs;
  for (const std::string_view piece : Split(str, ' ')) {
    const size_t equals = piece.find('=');
    if (equals == piece.npos) continue;
    const std::string_view key = Trim(piece.substr(0, equals));
    const std::string_view value = Trim(piece.substr(equals + 1));
    if (!key.empty() && !value.empty()) pairs.emplace_back(key, value);
  }
  return pairs;
}

Array<std::string> SplitWithPattern(std::string_view source, std::string_view pattern) {
  Array<std::string> tokens;
  size_t taken = 0;
  for (const Regex::Match& match : Regex(pattern).FindAll(source)) {
    if (match.position > taken) tokens.emplace_back(source.substr(taken, match.position - taken));
    tokens.emplace_back(match.Text());
    taken = match.End();
  }
  if (taken < source.size()) tokens.emplace_back(source.substr(taken));
  return tokens;
}

Array<std::string> ParseStringArr(const ValueList& ar) {
  Array<std::string> texts;
  for (const Value& item : ar) texts.push_back(item.ToString());
  return texts;
}

Array<std::string> ParseStringArr(std::string_view str, char split_ch) {
  return str.empty() ? Array<std::string>() : Split(str, split_ch);
}

Array<std::string> ParseStringArrayNoError(std::string_view str) {
  return StringUtils3::SplitArgs(dravik::Join(SplitAny(str, ",|"), " "));
}

std::string GetPercent(float rate, int places) {
  const int32_t scale = TruncToInt(std::pow(10.0, std::max(places, 0)));
  const int64_t value = TruncToInt(static_cast<float>(scale) * 100 * rate);
  const std::string fraction = ToText(std::abs(value % scale), dravik::Format("D{0}", std::max(places, 1)));
  return dravik::Format("{0}{1}.{2}%", value < 0 ? "-" : "", std::abs(value / scale), fraction);
}

std::string Format(const SharedArray<Ref<Object>>& arr) {
  if (!arr) return "null";
  Array<std::string_view> names;
  for (const Ref<Object>& item : arr) names.push_back(item ? item->TypeName() : "null");
  return "[" + FormatArray(names) + "]";
}

}  // namespace dravik::StringUtils
