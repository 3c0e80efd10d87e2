/*
 * Gives the chat colours as compile-time constants, written as 8-bit red, green and blue and
 * converted to Color; CHAT_YELLOW, for instance, is 255, 227, 36.
 */
#pragma once

#include "base/base.h"

namespace dravik::ColorDefs {

inline constexpr Color CHAT_YELLOW = Color32(0xff, 0xe3, 0x24).ToColor();
inline constexpr Color CHAT_GREEN = Color32(0x65, 0xe8, 0x44).ToColor();
inline constexpr Color CHAT_WHITE = Color32(0xff, 0xff, 0xdc).ToColor();
inline constexpr Color CHAT_BLUE = Color32(0x2d, 0xd3, 0xf7).ToColor();
inline constexpr Color CHAT_PURPLE = Color32(0xc1, 0x3d, 0xe7).ToColor();
inline constexpr Color COLOR_ALPHA = Color::Gray();

}  // namespace dravik::ColorDefs
