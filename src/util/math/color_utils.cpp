#include "util/math/color_utils.h"

#include <charconv>

namespace dravik::ColorUtils {
namespace {

constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;

Optional<Color> ParseHex(std::string_view text) {
  if (text.size() < kRgbDigits) return std::nullopt;
  const bool has_alpha = text.size() >= kRgbaDigits;
  const char* end = text.data() + (has_alpha ? kRgbaDigits : kRgbDigits);
  uint32_t value = 0;
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  return HexToColor(has_alpha ? value : value << 8 | 0xFF);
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
  const auto byte = [](float channel) { return TruncToInt<uint8_t>(channel * 255); };
  return Format("{0:x2}{1:x2}{2:x2}", byte(color.r), byte(color.g), byte(color.b));
}

bool TryParseColor(std::string_view text, Color& color) {
  const Optional<Color> parsed = text.starts_with('#') ? ParseHex(text.substr(1)) : ParseDecimal(text);
  color = parsed.value_or(Color::White());
  return parsed.has_value();
}

}  // namespace dravik::ColorUtils
