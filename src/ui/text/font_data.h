#pragma once

#include "platform/font/glyph_generator.h"
#include "ui/widgets/core/fast_comp.h"

namespace dravik {

/// The font settings of a `Text` as one value, and their part of its record.
struct FontData {
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const;
  /// Without best fit, the record has no smallest and largest size, and they stay as they are.
  void Load(IResourceLoaderEx& loader, BinaryReader& reader);
  bool operator==(const FontData&) const = default;

  Ref<Font> font;
  int32_t font_size = 14;
  FontStyle font_style = FontStyle::Normal;
  bool best_fit = false;
  int32_t min_size = 10;
  int32_t max_size = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool rich_text = false;
  HorizontalOverflow horizontal_overflow = HorizontalOverflow::Overflow;
  VerticalOverflow vertical_overflow = VerticalOverflow::Overflow;
  float line_spacing = 1;
};

}  // namespace dravik
