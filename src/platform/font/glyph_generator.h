#pragma once

#include "platform/font/font.h"
#include "platform/font/text_anchor.h"
#include "platform/render/geometry_buffer.h"

namespace dravik {

NAMED_ENUM(HorizontalOverflow, Wrap = 0, Overflow = 1);
NAMED_ENUM(VerticalOverflow, Truncate = 0, Overflow = 1);

/// Sizes and extents are in the text's units; the results are in pixels, which are units x `scale_factor`.
struct GlyphSettings {
  Ref<Font> font;
  Color color = Color::White();
  /// 0 stands for the font's own size.
  int font_size = 0;
  FontStyle font_style = FontStyle::Normal;
  /// Interprets the tags b, i, size=N and color=#rrggbb, #rrggbbaa or a name.
  bool rich_text = false;
  float scale_factor = 1;
  /// Scales the distance from one line's top to the next; with 0 all lines lie on top of each other.
  float line_spacing = 1;

  /// The box that the text is aligned in; the origin of the results is its pivot.
  Vector2 extents;
  Vector2 pivot;
  TextAnchor anchor = TextAnchor::UpperLeft;
  HorizontalOverflow horizontal_overflow = HorizontalOverflow::Overflow;
  VerticalOverflow vertical_overflow = VerticalOverflow::Overflow;

  /// Uses the largest size between the two at which the text fits the box.
  bool best_fit = false;
  int best_fit_min_size = 0;
  int best_fit_max_size = 0;

  bool operator==(const GlyphSettings&) const = default;
};

struct CharacterInfo {
  /// The pen's x, and the top of a line that would hold only this character.
  Vector2 cursor;
  /// 0 for markup, line breaks and the second half of a surrogate pair.
  float width = 0;
};

struct LineInfo {
  int first_character = 0;
  int height = 0;
  float top = 0;
};

/// Lays a string out as glyph quads. There is one character entry for each UTF-16 unit, markup included, and a final
/// one without width; four vertices for each entry (upper left, upper right, lower right, lower left), transparent
/// and without area where nothing shows; and at least one line.
class GlyphGenerator {
 public:
  /// False, with empty results, when there is no font or the glyphs do not fit its texture. Does nothing when the
  /// results of the last call still hold.
  bool Populate(std::u16string_view text, const GlyphSettings& settings);
  void Invalidate() { _valid = false; }

  const Array<CharacterInfo>& characters() const { return _characters; }
  const Array<LineInfo>& lines() const { return _lines; }
  const Array<Vertex>& vertices() const { return _vertices; }
  /// The entries on the lines that were not truncated, without the final one.
  int VisibleCharacterCount() const { return std::max(_characters.size() - 1, 0); }
  /// The widest line and the height of all lines, in pixels.
  Vector2 size() const { return _size; }
  int FontSizeUsed() const { return _font_size_used; }

 private:
  void Generate();
  void ClearResults();
  int BestFitSize() const;

  std::u16string _text;
  GlyphSettings _settings;
  bool _valid = false;
  int _rebuild_count = 0;

  Array<CharacterInfo> _characters;
  Array<LineInfo> _lines;
  Array<Vertex> _vertices;
  Vector2 _size;
  int _font_size_used = 0;
};

}  // namespace dravik
