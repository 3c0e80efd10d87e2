#include "platform/font/glyph_generator.h"

#include "base/text/surrogates.h"
#include "platform/font/markup.h"

namespace dravik {
namespace {

/// The first try may find the texture nearly full, and the second one too small.
constexpr int kTriesToFitTexture = 3;
constexpr int kBlanksPerTab = 4;
/// How many pixels of the font's texture one text may take for the glyphs that its markup enlarges.
constexpr int kEnlargedGlyphsArea = 512 * 256;
constexpr int kAlwaysSharpSize = 64;
/// Rich texts put one after a quoted "<" or "#", so that it starts no tag or face: it takes no room and is never drawn,
/// whatever the font has for it.
constexpr char32_t kZeroWidthSpace = U'\u200B';

struct Unit {
  Glyph glyph;
  Color32 color;
  int line_height = 0;
  bool is_blank = false;
  bool ends_line = false;
};

/// The units from `first` up to but without `end`.
struct Line {
  int first = 0;
  int end = 0;
  float width = 0;
  int height = 0;
  float top = 0;
};

/// 0 where the unit only continues a character.
char32_t CharacterAt(std::u16string_view text, size_t index) {
  const char32_t unit = text[index];
  if (IsTrailSurrogate(unit)) return 0;
  if (!IsLeadSurrogate(unit)) return unit;
  const char32_t low = index + 1 < text.size() ? text[index + 1] : 0;
  return IsTrailSurrogate(low) ? JoinSurrogates(unit, low) : U'\uFFFD';
}

int PixelSize(int font_size, const GlyphSettings& settings) {
  return Clamp(RoundToInt(font_size * settings.scale_factor), 1, Font::kMaxPixelSize);
}

/// Above `sharp_size`, a stretched glyph of that size.
Glyph GetGlyph(Font& font, char32_t character, int pixel_size, int sharp_size, FontStyle style) {
  if (pixel_size <= sharp_size) return font.GetGlyph(character, pixel_size, style);
  const auto [advance, bounds, uv] = font.GetGlyph(character, sharp_size, style);
  const float stretch = static_cast<float>(pixel_size) / sharp_size;
  return {std::round(advance * stretch), Rect::FromMinMax(bounds.min() * stretch, bounds.max() * stretch), uv};
}

/// The text's units, with the final one, on lines whose first top is 0.
class Layout {
 public:
  void Build(std::u16string_view text, const GlyphSettings& settings, int font_size) {
    Shape(text, settings, font_size);
    const bool wraps = settings.horizontal_overflow == HorizontalOverflow::Wrap;
    BreakLines(wraps ? settings.extents.x * settings.scale_factor : std::numeric_limits<float>::max());
    for (size_t i = 1; i < lines.size(); ++i) {
      lines[i].top = lines[i - 1].top - std::round(lines[i - 1].height * settings.line_spacing);
    }
  }

  /// Drops the lines below the height; the first always stays.
  void Truncate(float height) {
    while (lines.size() > 1 && lines.back().height - lines.back().top > height) lines.pop_back();
  }

  Vector2 Size() const {
    return {std::ranges::max(lines, {}, &Line::width).width, lines.back().height - lines.back().top};
  }

  std::vector<Unit> units;
  std::vector<Line> lines;

 private:
  void Shape(std::u16string_view text, const GlyphSettings& settings, int font_size) {
    const UnitStyle base{settings.color, font_size, settings.font_style};
    _styles.assign(text.size() + 1, base);
    if (settings.rich_text) ApplyMarkup(text, base, _styles);

    const int sharp_size = std::max(PixelSize(font_size, settings), SharpSizeOfEnlarged(font_size));
    units.assign(_styles.size(), {});
    for (size_t i = 0; i < units.size(); ++i) {
      const UnitStyle& style = _styles[i];
      const int pixel_size = PixelSize(style.size, settings);
      const char32_t character = i < text.size() && !style.is_markup ? CharacterAt(text, i) : 0;
      Unit& unit = units[i];
      unit.color = style.color;
      unit.line_height = Font::LineHeight(pixel_size);
      unit.ends_line = character == U'\n';
      unit.is_blank = character == U' ' || character == U'\t' || character == U'\u3000';
      if (character == U'\t') {
        unit.glyph.advance =
            kBlanksPerTab * GetGlyph(*settings.font, U' ', pixel_size, sharp_size, style.style).advance;
      } else if (character >= U' ' && character != kZeroWidthSpace) {
        unit.glyph = GetGlyph(*settings.font, character, pixel_size, sharp_size, style.style);
      }
    }
  }

  /// Markup comes from other players too. Twenty huge glyphs would overflow the texture, which would then be rebuilt in
  /// every frame, so the more a text enlarges, the coarser they are drawn.
  int SharpSizeOfEnlarged(int font_size) const {
    const int64_t enlarged = std::ranges::count_if(
        _styles, [&](const UnitStyle& style) { return style.size > font_size && !style.is_markup; });
    int size = kAlwaysSharpSize;
    while (size < Font::kMaxPixelSize && enlarged * (2 * size) * (2 * size) <= kEnlargedGlyphsArea) size *= 2;
    return size;
  }

  void BreakLines(float max_width) {
    lines.clear();
    for (int first = 0; first < std::ssize(units); first = lines.back().end) {
      Line line{first, EndOfLine(first, max_width)};
      for (int i = first; i < line.end; ++i) {
        line.width += units[i].glyph.advance;
        if (units[i].glyph.advance > 0) line.height = std::max(line.height, units[i].line_height);
      }
      if (line.height == 0) line.height = units[line.end - 1].line_height;
      lines.push_back(line);
    }
  }

  int EndOfLine(int first, float max_width) const {
    float width = 0;
    int after_blank = 0;
    for (int i = first; i < std::ssize(units); ++i) {
      const Unit& unit = units[i];
      if (unit.ends_line) return i + 1;
      if (unit.is_blank) {
        after_blank = i + 1;
      } else if (width > 0 && unit.glyph.advance > 0 && width + unit.glyph.advance > max_width) {
        return after_blank > 0 ? after_blank : i;
      }
      width += unit.glyph.advance;
    }
    return static_cast<int>(units.size());
  }

  std::vector<UnitStyle> _styles;
};

int Ascent(int line_height) { return RoundToInt(line_height * Font::kAscentRate); }

void AddQuad(Array<Vertex>& vertices, const Unit& unit, Vector2 pen) {
  const auto& [advance, bounds, uv] = unit.glyph;
  const Color32 color = bounds.width > 0 ? unit.color : Color32();
  vertices.push_back({{pen.x + bounds.xMin(), pen.y + bounds.yMax(), 0}, color, {uv.xMin(), uv.yMax()}});
  vertices.push_back({{pen + bounds.max(), 0}, color, uv.max()});
  vertices.push_back({{pen.x + bounds.xMax(), pen.y + bounds.yMin(), 0}, color, {uv.xMax(), uv.yMin()}});
  vertices.push_back({{pen + bounds.min(), 0}, color, uv.min()});
}

}  // namespace

Vector2 AnchorPivot(TextAnchor anchor) { return {ToInt(anchor) % 3 / 2.0F, 1 - ToInt(anchor) / 3 / 2.0F}; }

bool GlyphGenerator::Populate(std::u16string_view text, const GlyphSettings& settings) {
  if (_valid && _rebuild_count == Font::RebuildCount() && text == _text && settings == _settings) return true;
  _text = text;
  _settings = settings;
  _valid = false;
  for (int i = 0; i < kTriesToFitTexture && settings.font; ++i) {
    _rebuild_count = Font::RebuildCount();
    Generate();
    _valid = _rebuild_count == Font::RebuildCount();
    if (_valid) return true;
  }
  if (settings.font) HostLog::Error(Format("Failed to update dynamic font ({0}) texture", settings.font->name));
  ClearResults();
  return false;
}

void GlyphGenerator::ClearResults() {
  _characters.clear();
  _lines.clear();
  _vertices.clear();
  _size = {};
}

void GlyphGenerator::Generate() {
  const Vector2 box = _settings.extents * _settings.scale_factor;
  _font_size_used = _settings.font_size > 0 ? _settings.font_size : _settings.font->font_size;
  if (_settings.best_fit) _font_size_used = BestFitSize();
  // Its lists keep their memory from text to text, so that a text that changes each second allocates nothing.
  thread_local Layout layout;
  layout.Build(_text, _settings, _font_size_used);
  if (_settings.vertical_overflow == VerticalOverflow::Truncate) layout.Truncate(box.y);

  ClearResults();
  // Each list grows once, to its size, rather than by doubling.
  _characters.reserve(static_cast<int>(layout.units.size()));
  _vertices.reserve(4 * static_cast<int>(layout.units.size()));
  _lines.reserve(static_cast<int>(layout.lines.size()));
  _size = layout.Size();
  const Vector2 anchor = AnchorPivot(_settings.anchor);
  const Vector2 anchor_point = (anchor - _settings.pivot) * box;
  const float top = std::round(anchor_point.y + (1 - anchor.y) * _size.y);
  Vector2 pen;
  const auto add = [&](const Unit& unit) {
    _characters.push_back({{pen.x, pen.y + Ascent(unit.line_height)}, unit.glyph.advance});
    AddQuad(_vertices, unit, pen);
    pen.x += unit.glyph.advance;
  };
  for (const Line& line : layout.lines) {
    _lines.push_back({line.first, line.height, top + line.top});
    pen = {std::round(anchor_point.x - anchor.x * line.width), top + line.top - Ascent(line.height)};
    for (int i = line.first; i < line.end; ++i) add(layout.units[i]);
  }
  if (_characters.size() < std::ssize(layout.units)) add(layout.units.back());
}

int GlyphGenerator::BestFitSize() const {
  const Vector2 box = _settings.extents * _settings.scale_factor;
  int low = Clamp(_settings.best_fit_min_size, 1, Font::kMaxPixelSize);
  int high = Clamp(_settings.best_fit_max_size, low, Font::kMaxPixelSize);
  thread_local Layout layout;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    layout.Build(_text, _settings, middle);
    if (layout.Size().x <= box.x && layout.Size().y <= box.y) low = middle;
    else high = middle - 1;
  }
  return low;
}

}  // namespace dravik
