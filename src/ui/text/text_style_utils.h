#pragma once

#include <string_view>

namespace dravik::TextStyleUtils {

// TODO(ui/text): keep the adjustment for the texts that use the font.
inline void SetFontAdjust(std::string_view font_name, bool blod, int add_font_size) {}

}  // namespace dravik::TextStyleUtils
