#pragma once

#include <string>
#include <string_view>

#include "base/collections/array.h"

/// Text is UTF-8 in `std::string`. Comparisons are ordinal, and case means ASCII case.
namespace dravik {

/// Invalid sequences become U+FFFD in all three.
std::u16string ToUtf16(std::string_view text);
/// Replaces the units with those of the text, in the string's own memory.
void AssignUtf16(std::u16string& units, std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ValidUtf8(std::string_view text);

/// The length as players' limits and the servers count it.
int Utf16Length(std::string_view text);
/// The characters that lie wholly within `count` UTF-16 units from `start`; the range is cut to the text.
std::string Utf16Substring(std::string_view text, int start, int count = std::numeric_limits<int>::max());

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { kKeep, kDrop };

/// With empty pieces kept, n separators give n + 1 pieces.
Array<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::kKeep);
Array<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty = EmptyPieces::kKeep);
/// Splits at each of the given ASCII characters.
Array<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty = EmptyPieces::kKeep);

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace dravik
