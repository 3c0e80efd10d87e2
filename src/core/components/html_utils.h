#pragma once

#include "base/base.h"

/// The markup of rich text.
namespace dravik::HtmlUtils {

inline std::string SetColor(std::string_view str, std::string_view color) {
  return Format("<color={0}>{1}</color>", color, str);
}

inline std::string MakeLink(std::string_view id, std::string_view text) {
  return Format("<link id={0} text={1}>", id, text);
}

/// An empty colour gives the bare link.
inline std::string MakeLinkAndColor(std::string_view id, std::string_view text, std::string_view color) {
  return color.empty() ? MakeLink(id, text) : SetColor(MakeLink(id, text), color);
}

}  // namespace dravik::HtmlUtils
