/*
 * Cuts each line, or each piece of a url line, at its first separator and stores the halves in a
 * dictionary. The overloads that return a dictionary pass an empty one to those that fill the
 * caller's. Ini values are decoded on reading and encoded on saving, while url values are stored
 * as they stand.
 */
#include "data/text/text_parser.h"

#include "core/time/frame_time.h"
#include "data/csv/csv.h"
#include "util/text/string_utils.h"

namespace dravik::TextParser {
namespace {

struct Pair {
  std::string_view key;
  std::string_view value;
};

// Only the first separator counts: a=b=c gives the key a and the value b=c. Both views point into
// `text`.
Optional<Pair> SplitPair(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == text.npos) return std::nullopt;
  return Pair{text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

bool IsCommentLine(std::string_view line) { return line.empty() || line.starts_with('#') || line.starts_with("//"); }

Dict ParseIni(std::string_view text, char separator) {
  Dict dict;
  ParseIni(text, dict, separator);
  return dict;
}

Dict& ParseIni(std::string_view text, Dict& dict, char separator) {
  for (const std::string_view line : CSV::ParseFile(text)) {
    // A line such as //x=1 is data here, with the key //x.
    if (line.starts_with('#')) continue;
    if (const auto pair = SplitPair(line, separator)) dict.Set(pair->key, StringUtils::DecodeRnt(pair->value));
  }
  return dict;
}

// The routine holds the text and a share of the dictionary itself, because a view could dangle
// while it is suspended between frames.
Routine ParseIniAsync(std::string text, Shared<Dict> dict) {
  for (const std::string_view line : CSV::ParseFile(text)) {
    if (IsCommentLine(line)) continue;
    const auto pair = SplitPair(line, '=');
    if (pair && !pair->key.empty()) dict->Set(pair->key, StringUtils::DecodeRnt(pair->value));
    if (FrameTime::IsFrameTimeout()) co_yield 0;
  }
}

std::string SaveIni(const Dict& dict) {
  Array<std::string> lines;
  for (const auto& [key, value] : dict) lines.push_back(Format("{0}={1}", key, StringUtils::EncodeRnt(value)));
  // Whole lines are compared, so a1=x comes before a=x, as 1 sorts before the equals sign.
  lines.Sort();
  return Join(lines, "\n");
}

Dict ParseUrl(std::string_view text, char pair_separator, char key_separator) {
  Dict dict;
  ParseUrl(text, dict, pair_separator, key_separator);
  return dict;
}

Dict& ParseUrl(std::string_view text, Dict& dict, char pair_separator, char key_separator) {
  for (const std::string_view line : CSV::ParseFile(text)) {
    if (IsCommentLine(line)) continue;
    for (const std::string& piece : Split(line, pair_separator)) {
      const auto pair = SplitPair(piece, key_separator);
      if (pair && !pair->key.empty()) dict.Set(pair->key, std::string(pair->value));
    }
  }
  return dict;
}

}  // namespace dravik::TextParser

namespace dravik::IniDictUtils {

Optional<Array<std::string>> GetStrings(const TextParser::Dict& dict, std::string_view key, int min_size) {
  const std::string* value = dict.Find(key);
  if (!value) return std::nullopt;
  Array<std::string> pieces = Split(*value, ',');
  // The list only ever grows: with `min_size` 3, "a,b" gains one empty text, while four pieces all
  // stay.
  if (pieces.size() < min_size) pieces.resize(min_size);
  return pieces;
}

void SetStrings(TextParser::Dict& dict, std::string_view key, const Array<std::string>& values) {
  dict.Set(key, Join(values, ","));
}

}  // namespace dravik::IniDictUtils
