#pragma once

#include "base/base.h"

namespace dravik {

/// Two hexadecimal digits a byte, in either case. Absent when the text holds anything else.
Optional<Bytes> TryParseHex(std::string_view digits);
/// "rrggbb" or "rrggbbaa".
Optional<Color> TryParseHexColor(std::string_view digits);

}  // namespace dravik
