#pragma once

#include "base/base.h"

namespace dravik {

class Font;

/// The value is the font size; `Custom` leaves a text's own.
NAMED_ENUM(TextSizeId, Custom = 0, Size18 = 18, Size20 = 20, Size22 = 22, Size24 = 24, Size26 = 26, Size28 = 28,
           Size32 = 32);

/// The named text colours. Markup may use the names that end in a digit: "<color=gold2>".
NAMED_ENUM(TextStyleId, custom = 0, common = 1, common2 = 2, value = 3, purple1 = 101, purple2 = 102, red1 = 201,
           red2 = 202, white1 = 301, white2 = 302, blue1 = 401, blue2 = 402, green1 = 501, green2 = 502, gray1 = 601,
           gray2 = 602, gold1 = 701, gold2 = 702, gold8 = 708, yellow1 = 801, yellow2 = 802);

/// Applies to every text that is drawn with the font of this name.
struct FontAdjust {
  std::string name;
  bool blod = false;
  int add_font_size = 0;
};

/// The colours of the text styles, the adjustments of fonts, and the markup that names them.
namespace TextStyleUtils {

/// The enumeration whose names colour markup may use: `SetColorType(DescribeEnum(TextStyleId{}))`.
void SetColorType(const EnumInfo& type);
const EnumInfo* color_type();

void AddColor(int id, uint8_t r, uint8_t g, uint8_t b);
/// White for an unknown id.
Color GetColor(int color_id);
/// "#rrggbb".
std::string GetColorStr(int color_id);
std::string FormatColor(const FormatArg& text, int color_id);
std::string FormatColorSize(const FormatArg& text, int color_id, TextSizeId size_id);
inline int GetSize(TextSizeId id) { return ToInt(id); }

/// Up to the first '_' or '-', unless the name begins with that.
std::string GetFontName(std::string_view name);
/// Empty for no font.
std::string GetFontName(const Ref<Font>& font);
/// Throws `KeyError` for a font that has an adjustment already.
void SetFontAdjust(std::string_view font_name, bool blod, int add_font_size);
/// Null when there is none.
const FontAdjust* GetFontAdjust(const Ref<Font>& font);
bool HasFontAdjust(std::string_view font_name);
/// Drops the colour type, the colours and the font adjustments, which a new process has none of.
void ForgetAll();

/// Turns the style names in colour tags into hexadecimal colours.
std::string TranslateRichTextColorId(std::string_view text);
/// Scales the size tags of two digits or more.
std::string TranslateRichTextSize(std::string_view text, float pixels_per_unit);
int TranslateFontSize(int font_size, float pixels_per_unit);

}  // namespace TextStyleUtils
}  // namespace dravik
