#pragma once

#include "base/base.h"

/// Colours to and from text.
namespace dravik::ColorUtils {

/// "rrggbb" or "rrggbbaa", without "#". A shorter text gives white; a bad digit throws `FormatError`.
Color HexToColor(std::string_view text);
/// From 0xrrggbbaa.
Color HexToColor(uint32_t value);
/// "rrggbb", always six digits.
std::string ColorToHex(Color color);
/// "#rrggbb", "#rrggbbaa" or "255,128,0". Anything else gives white and false.
bool TryParseColor(std::string_view text, Color& color);

}  // namespace dravik::ColorUtils
