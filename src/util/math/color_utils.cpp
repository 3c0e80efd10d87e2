#include "util/math/color_utils.h"

#include "base/text/hex.h"

namespace dravik::ColorUtils {
namespace {

constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;

/// What follows the digits is ignored.
Optional<Color> ParseHex(std::string_view text) {
  return TryParseHexColor(text.substr(0, text.size() >= kRgbaDigits ? kRgbaDigits : kRgbDigits));
}

Optional<Color> ParseDecimal(std::string_view text) {
  const Array<std::string> parts = Split(text, ',');
  if (parts.size() != 3 || parts.Any([](const std::string& part) { return !TryParse<uint8_t>(part); }))
    return std::nullopt;
  return Color32(Parse<uint8_t>(parts[0]), Parse<uint8_t>(parts[1]), Parse<uint8_t>(parts[2])).ToColor();
}

}  // namespace

Color HexToColor(std::string_view text) {
  if (text.size() < kRgbDigits) return Color::White();
  const Optional<Color> color = ParseHex(text);
  if (!color) throw FormatError(Format("\"{0}\" is not a colour", text));
  return *color;
}

Color HexToColor(uint32_t value) { return Color32(value >> 24, value >> 16, value >> 8, value).ToColor(); }

std::string ColorToHex(Color color) {
  // A channel beyond 0..1 is clamped: unclamped it would give more or fewer than six digits, which no reader of
  // the text takes for a colour.
  const auto byte = [](float channel) { return TruncToInt<uint8_t>(channel * 255); };
  return Format("{0:x2}{1:x2}{2:x2}", byte(color.r), byte(color.g), byte(color.b));
}

bool TryParseColor(std::string_view text, Color& color) {
  // A bad digit, a number outside 0..255 and a "#" text too short for a colour all answer false, rather than
  // throwing or calling white a colour: callers keep what they had when a row's colour is missing or wrong.
  const Optional<Color> parsed = text.starts_with('#') ? ParseHex(text.substr(1)) : ParseDecimal(text);
  color = parsed.value_or(Color::White());
  return parsed.has_value();
}

}  // namespace dravik::ColorUtils
