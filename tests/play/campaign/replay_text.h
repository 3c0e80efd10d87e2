#pragma once

#include <string>

#include "base/text/format.h"

namespace dravik {

/// A saved replay's reply in the text of the replay file: two hex digits a byte.
inline std::string ToHexText(ByteView bytes) {
  std::string text;
  for (const uint8_t byte : bytes) text += Format("{0:x2}", int{byte});
  return text;
}

}  // namespace dravik
