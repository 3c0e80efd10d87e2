#pragma once

#include "platform/font/glyph_generator.h"

namespace dravik {

class RichTextInfo;
class Text;
class VertexHelper;

/// One line of a text, in pixels. Its characters run from `char_start` up to but without `char_end`.
struct MyLineInfo {
  bool ContainChar(int index) const { return index >= char_start && index < char_end; }
  float align_right() const { return align_left + width; }
  float align_bottom() const { return align_top - height; }

  int char_start = 0;
  int char_end = 0;
  /// Where it was generated.
  float left_x = 0;
  float top_y = 0;
  float width = 0;
  int height = 0;
  /// Its top once the lines are stacked: 0 for the first, and negative below.
  float vert_top_y = 0;
  /// Where it is in the text's rectangle.
  float align_left = 0;
  float align_top = 0;
  /// Takes a generated position there.
  Vector2 char_offset;
};

/// Breaks, stacks and aligns the lines of one `Text`; the font only supplies glyphs on unbroken lines. It works in
/// pixels, which are the text's units x `unit2pixel`, and redoes only the stages whose inputs have changed.
class TextWrapper2 {
 public:
  /// One for each UTF-16 unit of the displayed text, and a final one.
  struct Character {
    bool TakesRoom() const { return width > 0.01F; }

    Vector2 cursor;
    float width = 0;
    /// How far the faces before it on its line push it to the right.
    float shift = 0;
    bool is_face = false;
  };

  /// Lines break at spaces instead of at any character. It depends on the language.
  static inline bool WrapBySpace = false;

  explicit TextWrapper2(Text& target) : _target(target) {}

  // In the text's units.
  float GetPreferredWidth();
  float GetPreferredHeight();
  /// Also places the faces and the underlines of the rich text.
  void FillVBO(VertexHelper& vh);
  /// Ignored while glyphs are being generated, which may itself rebuild the font's texture.
  void Invalidate();
  /// Forgets the text's layout, keeping the room of its lists for the next.
  void ClearResults();
  /// The most characters that it has laid out, for which its lists keep room.
  int Room() const { return _room; }

  /// The finished lines; none when the glyphs could not be generated. What follows holds as of this call.
  const Array<MyLineInfo>& AlignedLines();
  const Array<Character>& characters() const { return _characters; }
  /// The left edge of a character of the line, or for `char_end` the line's right end.
  float LeftOf(const MyLineInfo& line, int index) const;
  float unit2pixel() const { return _inputs.glyphs.scale_factor; }
  /// Smaller than the text's own after best fit.
  int FontSizeUsed() const { return _generator.FontSizeUsed(); }

 private:
  /// How far the kept results go.
  enum class BuildState { None, Populate, Wrap, VertArray, Anchor };

  struct Inputs {
    GlyphSettings glyphs;
    int font_rebuilds = 0;
    bool shrinks_to_fit = false;
    int wrap_size = 0;
    float line_spacing = 0;
    TextAnchor anchor{};
    Rect rect;
  };

  Inputs ReadInputs() const;
  BuildState StateThatSurvives(const Inputs& next) const;
  bool Build(BuildState want);

  bool Populate(int font_size);
  void ReadLines();
  void ApplyFaceWidths(RichTextInfo& info);
  void WrapLines();
  Optional<int> FindWrapPos(const MyLineInfo& line, std::u16string_view text) const;
  MyLineInfo CalcLineInfo(const MyLineInfo& whole, int start, int end) const;
  void VertArray();
  void AlignAnchor();
  void PlaceRichText(RichTextInfo& info) const;
  Array<Rect> Underlines(int first, int last) const;

  /// It owns this object.
  Text& _target;
  Inputs _inputs;
  BuildState _state = BuildState::None;
  bool _is_populate = false;

  GlyphGenerator _generator;
  Array<Character> _characters;
  Array<MyLineInfo> _unbroken_lines;
  Array<MyLineInfo> _lines;
  float _max_line_width = 0;
  int _total_height = 0;
  int _room = 0;
};

}  // namespace dravik
