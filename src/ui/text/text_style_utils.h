#pragma once

#include "base/base.h"

/// The colours of the text styles, and the names of fonts.
namespace dravik::TextStyleUtils {

// TODO(ui/text): the registered colours.
inline Color GetColor(int color_id) { return Color::White(); }

// TODO(ui/text): keep the adjustment for the texts that use the font.
inline void SetFontAdjust(std::string_view font_name, bool blod, int add_font_size) {}

/// Up to the first '_' or '-', unless the name begins with that.
inline std::string GetFontName(std::string_view name) {
  const size_t separator = name.find_first_of("_-");
  return std::string(separator == 0 ? name : name.substr(0, separator));
}

}  // namespace dravik::TextStyleUtils
