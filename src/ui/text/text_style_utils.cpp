/*
 * Keeps the style colours, their names and the font adjustments in globals that all texts share,
 * and rewrites markup from them. Both translators run on one scanner, which swaps the value of an
 * opening tag and copies the rest unchanged. A colour name leads to an id and the id to a colour,
 * so the enumeration and the colours have to be registered before a text is translated.
 */
#include "ui/text/text_style_utils.h"

#include "platform/font/font.h"

namespace dravik::TextStyleUtils {
namespace {

constexpr std::string_view kWordCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

const EnumInfo* g_color_type = nullptr;
OrderedMap<int, Color32> g_colors;
OrderedMap<std::string, FontAdjust> g_font_adjusts;

Color32 ColorOf(int id) { return g_colors.Get(id, {255, 255, 255}); }

/// Passes the value of each such tag through `translate`, if it is a word of two characters or more that ends in a
/// digit.
std::string TranslateTags(std::string_view text, std::string_view opening, const auto& translate) {
  std::string result;
  for (size_t at = text.find(opening); at != text.npos; at = text.find(opening)) {
    // The text is copied up to and including the opening and then cut from the view, so each
    // search starts behind the last tag.
    result += text.substr(0, at + opening.size());
    text.remove_prefix(at + opening.size());
    const size_t end = text.find_first_not_of(kWordCharacters);
    // In "<color=gold2>" the word ends at 5, before the '>' and after a digit, so it is
    // translated. "<color=red>" ends in a letter, "<size=8>" has one character, and
    // "<color=#ff0000>" has no word before the '#'; these stay, and the next round copies them.
    if (end == text.npos || end < 2 || text[end] != '>' || text[end - 1] < '0' || text[end - 1] > '9') continue;
    result += translate(text.substr(0, end));
    text.remove_prefix(end);
  }
  return result += text;
}

}  // namespace

// Only the address is kept, so the enumeration's description has to outlive its use here.
void SetColorType(const EnumInfo& type) { g_color_type = &type; }
const EnumInfo* color_type() { return g_color_type; }

void AddColor(int id, uint8_t r, uint8_t g, uint8_t b) { g_colors.Set(id, {r, g, b}); }
Color GetColor(int color_id) { return ColorOf(color_id).ToColor(); }

std::string GetColorStr(int color_id) {
  const Color32 color = ColorOf(color_id);
  return Format("#{0:x2}{1:x2}{2:x2}", color.r, color.g, color.b);
}

std::string FormatColor(const FormatArg& text, int color_id) {
  return Format("<color={0}>{1}</color>", GetColorStr(color_id), text);
}

std::string FormatColorSize(const FormatArg& text, int color_id, TextSizeId size_id) {
  return Format("<color={0}><size={1}>{2}</size></color>", GetColorStr(color_id), GetSize(size_id), text);
}

std::string GetFontName(std::string_view name) {
  const size_t separator = name.find_first_of("_-");
  // Without a separator the position is `npos`, and `substr` gives the whole name: "ab-c" becomes
  // "ab", while "_ab" and "ab" stay.
  return std::string(separator == 0 ? name : name.substr(0, separator));
}

std::string GetFontName(const Ref<Font>& font) { return font ? GetFontName(font->name) : ""; }

void SetFontAdjust(std::string_view font_name, bool blod, int add_font_size) {
  g_font_adjusts.Add(font_name, {std::string(font_name), blod, add_font_size});
}

// The lookup takes the font's full name, not the one shortened by `GetFontName`.
const FontAdjust* GetFontAdjust(const Ref<Font>& font) { return font ? g_font_adjusts.Find(font->name) : nullptr; }

bool HasFontAdjust(std::string_view font_name) { return g_font_adjusts.Contains(font_name); }

void ForgetAll() {
  g_color_type = nullptr;
  g_colors.clear();
  g_font_adjusts.clear();
}

std::string TranslateRichTextColorId(std::string_view text) {
  if (!g_color_type) return std::string(text);
  return TranslateTags(text, "<color=", [](std::string_view name) {
    for (const EnumInfo::Member& style : g_color_type->Members()) {
      // Case is ignored and the first match wins, so "GOLD2" works as "gold2" does. A name that
      // matches nothing stays as written.
      if (EqualsIgnoreCase(style.name, name)) return GetColorStr(style.value);
    }
    return std::string(name);
  });
}

std::string TranslateRichTextSize(std::string_view text, float pixels_per_unit) {
  return TranslateTags(text, "<size=", [&](std::string_view value) {
    const Optional<int32_t> size = TryParse<int32_t>(value);
    // A word such as "a12" passes the scanner but is no number, and is kept.
    return size ? ToText(TranslateFontSize(*size, pixels_per_unit)) : std::string(value);
  });
}

// By the factor that it is given, not by that of the last translated text, which a caller of its own would not expect.
int TranslateFontSize(int font_size, float pixels_per_unit) { return FloorToInt(pixels_per_unit * font_size); }

}  // namespace dravik::TextStyleUtils
