#pragma once

#include "base/base.h"

namespace dravik {

/// Splitting, joining, escapes and lines. Lengths count UTF-16 units, and no cut splits a character.
namespace StringUtils {

/// The start of a text followed by "..."; "null" for an empty one.
std::string Preview(std::string_view str, int len);
inline std::string Limit(std::string_view str, int max_chars) { return Utf16Substring(str, 0, max_chars); }
/// Absent when `index` is at or past the end.
Optional<std::string> SubStringSafe(std::string_view text, int index, int num);
/// Between the first `prefix` and the first `tail`. A missing marker throws `RangeError`.
std::string Slice(std::string_view src, std::string_view prefix, std::string_view tail);
bool StartsWith(std::string_view str, const Array<std::string>& prefixs);
/// Grows `buff` when it is too small; `append_end` puts a 0 after the text.
void CopyToBuff(std::string_view str, std::u16string& buff, bool append_end);

// CR, LF and TAB to and from a backslash and a letter. A backslash itself is not escaped.
std::string EncodeRnt(std::string_view str);
std::string DecodeRnt(std::string_view str);

/// The number after the prefix, as in "item_12"; 0 when there is none.
int32_t SplitInt(std::string_view str, std::string_view prefix);
/// The number after the first `split`, or the whole text when it has none; 0 when that is not a number.
int32_t SplitInt(std::string_view str, char split);
/// Empty lines are left out.
Array<std::string> ParseLines(std::string_view text);
/// From "a=1 b=2".
Array<std::pair<std::string, std::string>> ParseKeyValuePairs(std::string_view str);
/// The matches of a regular expression and the texts between them, in order.
Array<std::string> SplitWithPattern(std::string_view source, std::string_view pattern);
Array<std::string> ParseStringArr(const ValueList& ar);
/// No pieces for an empty text; otherwise empty pieces are kept.
Array<std::string> ParseStringArr(std::string_view str, char split_ch);
/// The trimmed pieces between commas, blanks and bars that are not empty.
Array<std::string> ParseStringArrayNoError(std::string_view str);

/// 0.12345 with two places is "12.34%": cut, not rounded.
std::string GetPercent(float rate, int places);

/// Without arguments the text is taken as it stands, braces and all.
template <class... Args>
std::string FormatSafe(std::string_view fmt, const Args&... args) {
  return sizeof...(args) == 0 ? std::string(fmt) : dravik::Format(fmt, args...);
}

/// Unlike `dravik::Join`, leading empty items leave no separator.
template <class List>
std::string Join(const List& list, std::string_view spit) {
  std::string text;
  for (const auto& item : list) {
    if (!text.empty()) text += spit;
    FormatArg(item).AppendTo(text, {});
  }
  return text;
}
inline std::string ToLines(const Array<std::string>& list) { return StringUtils::Join(list, "\r\n"); }
template <class List>
std::string FormatArray(const List& arr) {
  return dravik::Join(arr, ",");
}
template <class List>
std::string FormatList(const List& arr) {
  return dravik::Join(arr, ", ");
}
/// The objects' class names in brackets.
std::string Format(const SharedArray<Ref<Object>>& arr);

}  // namespace StringUtils

/// Texts for display.
namespace StringUtils2 {

/// What stands before the first "_", if anything does.
Optional<std::string> GetPrefix(std::string_view str);
int LevenshteinDistance(std::string_view str1, std::string_view str2);
/// From 0 (nothing in common) to 1 (equal).
float CompareLikeString(std::string_view str1, std::string_view str2);
std::string FormatEquipQualityColorStr(std::string_view title, int quality);
/// Keeps the character that reaches the limit, and marks a cut with "...".
std::string CutStringOnBytesByUTF8(std::string_view str, int bytes);
/// "1500" is "1.5K", or stays with `is_only_m`; "2345678" is "2.3M". What is not a whole number stays.
std::string FarmatNumberStr(std::string_view number_str, bool is_only_m = false);
/// Replaces each "{name}" by the handler's answer. Absent when an answer is, or when the handler throws.
Optional<std::string> ReplaceBrace(std::string_view str,
                                   const std::function<Optional<std::string>(const std::string&)>& handler);

}  // namespace StringUtils2

/// Number lists, arguments and debug texts.
namespace StringUtils3 {

inline bool StartsWithEx(std::string_view str, std::string_view prefix) { return str.starts_with(prefix); }
inline bool EndsWithEx(std::string_view str, std::string_view postfix) {
  return !str.empty() && str.ends_with(postfix);
}
using StringUtils::Join;

/// Every integer in the text, whatever stands between them.
Array<int32_t> SplitIntArray(std::string_view str);
// In these three a piece that is not a number throws.
Array<int32_t> SplitIntArray(std::string_view str, char split);
inline Array<int32_t> GetIntArr(std::string_view line, char split) { return SplitIntArray(line, split); }
Array<float> ParseFloatArr_WithSpace(std::string_view str);
/// With ranges: "1,3-5". A bad piece is logged and ends the list.
Array<int32_t> ParseIntArray(std::string_view line, char split);

/// The trimmed pieces that are not empty.
Array<std::string> SplitArgs(std::string_view cmd, char ch = ' ');
/// One of the forms that "|" separates. A text with one form answers every index.
Optional<std::string> SplitAndGet(std::string_view str, int idx);
/// From "male form|female form"; gender 1 is male.
std::string SplitByGender(int gender, std::string_view str);
void RemoveQuote(Array<std::string>& arr);
void ParseUrlLine(std::string_view text,
                  const std::function<void(std::string_view key, std::string_view value)>& callback);

std::string LastLines(std::string_view str, int num_line);
/// The last lines that contain `filter`.
std::string GetLastLines(const Array<std::string>& list, std::string_view filter, int max_line);

/// Appends "time/frame text".
void Append_WithTime(std::string& sb, std::string_view text);
template <class... Args>
void AppendFormat_WithTime(std::string& sb, std::string_view fmt, const Args&... args) {
  Append_WithTime(sb, Format(fmt, args...));
}
std::string FormatArray(const Array<float>& arr);
/// Pairs of coordinates as "(1.0,2.0) (3.0,4.0)".
std::string FormatPosArr(const Array<float>& pos);
/// A record and its fields, for logs.
std::string GetStructStr(const Ref<Record>& info);
template <class List>
std::string GetListStruct(const List& info) {
  std::string text;
  for (const auto& item : info) text += Format("[{0}]\n", GetStructStr(item));
  return text;
}

}  // namespace StringUtils3
}  // namespace dravik
