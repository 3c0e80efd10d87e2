#pragma once

#include "platform/font/font.h"

namespace dravik {

/// How one UTF-16 unit of a text is drawn.
struct UnitStyle {
  Color color;
  /// In the text's units.
  int size = 0;
  FontStyle style = FontStyle::Normal;
  /// Part of a tag, and so not drawn.
  bool is_markup = false;
};

/// Gives every unit of `text` its style by the tags b, i, size and color. A tag without its partner, or with a value
/// that cannot be read, is ordinary text. A colour tag keeps the alpha of `base`, times its own.
void ApplyMarkup(std::u16string_view text, const UnitStyle& base, std::span<UnitStyle> styles);

}  // namespace dravik
