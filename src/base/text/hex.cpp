/*
 * Reads pairs of hexadecimal digits into bytes, and three or four such bytes into a colour. Empty
 * text gives an empty byte list, but no colour.
 */
#include "base/text/hex.h"

#include <charconv>

namespace dravik {

Optional<Bytes> TryParseHex(std::string_view digits) {
  if (digits.size() % 2 != 0) return std::nullopt;
  Bytes bytes(digits.size() / 2);
  const char* pair = digits.data();
  for (uint8_t& byte : bytes) {
    // Both characters must be consumed: "4g" stops after the first and is rejected.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
    pair += 2;
  }
  return bytes;
}

Optional<Color> TryParseHexColor(std::string_view digits) {
  const Bytes channels = TryParseHex(digits).value_or(Bytes());
  if (channels.size() == 3) return Color32(channels[0], channels[1], channels[2]).ToColor();
  if (channels.size() == 4) return Color32(channels[0], channels[1], channels[2], channels[3]).ToColor();
  return std::nullopt;
}

}  // namespace dravik
