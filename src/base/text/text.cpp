/*
 * Converts between UTF-8 and UTF-16 and offers trimming, case, replace and split helpers.
 * `ValidPrefixLength` is the gate for UTF-8 input: the unchecked utf8cpp conversion to UTF-16 runs
 * only on text that passed it, and `ValidUtf8` first replaces what did not. Positions and lengths
 * in the `Utf16` functions count UTF-16 units, not bytes.
 */
#include "base/text/text.h"

#include <utf8cpp/utf8.h>

#include <cstring>

#include "base/text/surrogates.h"

namespace dravik {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Changes ASCII letters only, whatever the locale. The bytes of longer UTF-8 sequences lie outside
// both ranges and stay intact.
char LowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class FindSeparator>
Array<std::string> SplitBy(std::string_view text, size_t width, EmptyPieces empty, FindSeparator find) {
  Array<std::string> pieces;
  while (true) {
    // An empty separator would match at 0 and consume nothing, so the loop would not end; the
    // whole text becomes one piece instead.
    const size_t end = width == 0 ? text.npos : find(text);
    const std::string_view piece = text.substr(0, end);
    // With `kKeep`, "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
    if (!piece.empty() || empty == EmptyPieces::kKeep) pieces.emplace_back(piece);
    if (end == text.npos) return pieces;
    text.remove_prefix(end + width);
  }
}

/// The length of the longest start of the text that is well-formed UTF-8: no overlong form, surrogate, code point
/// above U+10FFFF or cut sequence. Runs of ASCII go eight bytes at a time.
size_t ValidPrefixLength(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const size_t size = text.size();
  size_t i = 0;
  while (i < size) {
    uint64_t word = 0;
    if (size - i >= sizeof word) {
      std::memcpy(&word, bytes + i, sizeof word);
      // No byte has its top bit set, so all eight are ASCII. `memcpy` lets the word start at an
      // unaligned address.
      if ((word & 0x8080808080808080U) == 0) {
        i += sizeof word;
        continue;
      }
    }
    const uint8_t lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The lead byte gives the length, and for some leads a narrower range of the second byte, which excludes the
    // overlong forms, the surrogates and what lies beyond U+10FFFF.
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // Continuation bytes, C0, C1 and those from F5 up cannot start a sequence.
      return i;
    }
    // The length is tested first, so a cut sequence at the end is not read past.
    if (size - i < length || bytes[i + 1] < low || bytes[i + 1] > high) return i;
    for (size_t k = 2; k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return i;
    }
    i += length;
  }
  return size;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  size_t good = ValidPrefixLength(text);
  if (good == text.size()) return std::string(text);
  std::string valid;
  // The replacement takes three bytes in place of one, so the reserve covers a single bad byte;
  // more may make the string grow.
  valid.reserve(text.size() + 2);
  while (true) {
    valid += text.substr(0, good);
    if (good == text.size()) return valid;
    utf8::unchecked::append(kReplacement, std::back_inserter(valid));
    // Skips one byte and scans again, so a sequence cut after two of its three bytes gives two
    // replacements.
    text.remove_prefix(good + 1);
    good = ValidPrefixLength(text);
  }
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  AssignUtf16(units, text);
  return units;
}

void AssignUtf16(std::u16string& units, std::string_view text) {
  // Recurses once at most, since the repaired text passes the check.
  if (ValidPrefixLength(text) != text.size()) return AssignUtf16(units, ValidUtf8(text));
  units.clear();
  utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(units));
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    // D83D followed by DE00 joins to U+1F600, and `++i` consumes the trail. A surrogate without
    // its partner becomes U+FFFD.
    if (IsLeadSurrogate(code) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
      code = JoinSurrogates(code, text[++i]);
    } else if (IsLeadSurrogate(code) || IsTrailSurrogate(code)) {
      code = kReplacement;
    }
    utf8::unchecked::append(code, std::back_inserter(bytes));
  }
  return bytes;
}

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string Utf16Substring(std::string_view text, int start, int count) {
  const std::u16string units = ToUtf16(text);
  const auto length = static_cast<int64_t>(units.size());
  int64_t first = std::clamp<int64_t>(start, 0, length);
  // The end is counted from the unclamped start: start -2 with count 5 gives the first three
  // units. The sum is 64-bit so that it cannot overflow, and a negative count gives empty text.
  int64_t last = std::clamp<int64_t>(int64_t{start} + count, first, length);
  // A cut through a surrogate pair drops the half inside the range, which `ToUtf8` would otherwise
  // turn into a replacement character.
  if (first < last && IsTrailSurrogate(units[first])) ++first;
  if (first < last && IsLeadSurrogate(units[last - 1])) --last;
  return ToUtf8(std::u16string_view(units).substr(first, last - first));
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  // Returns a view into the caller's text. If all of it is trimmed, npos is limited to the size
  // and the view is empty.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  // When nothing is left, npos + 1 wraps to 0 and gives an empty view.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), LowerOf);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), UpperOf);
  return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, LowerOf, LowerOf); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Searches only the text still ahead, so a replacement that contains `from` is not replaced
  // again. "aaa" with "aa" to "b" gives "ba"; an empty `from` changes nothing.
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

Array<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

Array<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  return SplitBy(text, separator.size(), empty, [&](std::string_view rest) { return rest.find(separator); });
}

Array<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
  // Each separator character ends a piece by itself, so "a, b" split at ", " has an empty piece in
  // the middle unless empty ones are dropped.
  return SplitBy(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

}  // namespace dravik
