#pragma once

#include "base/base.h"

/// The two key/value text forms: ini (a pair a line) and url (pairs joined by '&'). Nothing is trimmed or
/// percent-decoded, a later pair replaces an earlier one, and a malformed line is skipped in silence.
namespace dravik::TextParser {

using Dict = OrderedMap<std::string, std::string>;

/// Empty, or starting with # or with two slashes.
bool IsCommentLine(std::string_view line);

/// Only # starts a comment, and a key may be empty. In values \n, \r and \t stand for those characters.
Dict ParseIni(std::string_view text, char separator = '=');
Dict& ParseIni(std::string_view text, Dict& dict, char separator = '=');
/// Spreads a long text over frames. It skips comment lines and empty keys.
Routine ParseIniAsync(std::string text, Shared<Dict> dict);
/// Sorted "key=value" lines without a final line break.
std::string SaveIni(const Dict& dict);

/// Skips comment lines and empty keys.
Dict ParseUrl(std::string_view text, char pair_separator = '&', char key_separator = '=');
Dict& ParseUrl(std::string_view text, Dict& dict, char pair_separator = '&', char key_separator = '=');

}  // namespace dravik::TextParser

/// Comma-separated lists stored as one ini value.
namespace dravik::IniDictUtils {

/// Padded with empty texts to `min_size`; absent when the key is.
Optional<Array<std::string>> GetStrings(const TextParser::Dict& dict, std::string_view key, int min_size = 0);
void SetStrings(TextParser::Dict& dict, std::string_view key, const Array<std::string>& values);

/// An empty piece gives `T`'s default; one that is no `T` throws.
template <class T>
Optional<Array<T>> GetValues(const TextParser::Dict& dict, std::string_view key, int min_size = 0) {
  const Optional<Array<std::string>> pieces = GetStrings(dict, key, min_size);
  if (!pieces) return std::nullopt;
  Array<T> values;
  for (const std::string& piece : *pieces) values.push_back(piece.empty() ? T{} : Value(piece).To<T>());
  return values;
}

}  // namespace dravik::IniDictUtils
