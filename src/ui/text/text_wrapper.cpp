/*
 * Lays a text out in stages, each resting on the one before: glyphs in unbroken lines, broken
 * lines, stacked lines, and lines aligned in the rectangle. `Build` compares the present inputs
 * with the last ones, falls back to the latest stage that still holds, and runs on to the one
 * wanted. Positions are kept in pixels and divided by `unit2pixel()` on their way out. Filling the
 * vertices needs the last stage, and also places the faces and underlines that the render draws
 * later.
 */
#include "ui/text/text_wrapper.h"

#include "core/log/log.h"
#include "ui/text/rich/rich_text_info.h"
#include "ui/text/text.h"

namespace dravik {
namespace {

constexpr int kBestFitStep = 2;
// A size of 13 may still go down to 11, but 12 may not. Even sizes therefore stop at 12 and odd
// ones at 11.
constexpr int kSmallestSizeToShrink = 13;
/// Pixels that a text may be too high without shrinking.
constexpr int kBestFitTolerance = 4;
/// Keeps a rounding error from adding a pixel to a whole number.
constexpr float kRoundingSlack = 0.001F;

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\u3000'; }

int IndexOfLineWith(const Array<MyLineInfo>& lines, int character) {
  return lines.FindIndex([&](const MyLineInfo& line) { return line.ContainChar(character); });
}

}  // namespace

// Only the first stage is asked for, so the width can be read without breaking or stacking lines.
// A layout that fails gives 0.
float TextWrapper2::GetPreferredWidth() { return Build(BuildState::Populate) ? _max_line_width / unit2pixel() : 0; }
float TextWrapper2::GetPreferredHeight() { return Build(BuildState::VertArray) ? _total_height / unit2pixel() : 0; }

const Array<MyLineInfo>& TextWrapper2::AlignedLines() {
  Build(BuildState::Anchor);
  return _lines;
}

float TextWrapper2::LeftOf(const MyLineInfo& line, int index) const {
  // The cursor is the generator's own position, the shift is what faces earlier in the unbroken
  // line have added, and the offset moves the broken line into place. The offset is set by the
  // last stage, which has to have run.
  return _characters[index].cursor.x + _characters[index].shift + line.char_offset.x;
}

void TextWrapper2::Invalidate() {
  // While the glyphs are being made, a change of the font's texture may lead back here. Clearing
  // then would take the characters from the stage that is filling them.
  if (!_is_populate) ClearResults();
}

// The generator keeps its glyphs: it lays the text out again itself unless the text, its settings and the font's
// texture are those of its last layout, as they are for a pooled label built again with its own text.
void TextWrapper2::ClearResults() {
  _state = BuildState::None;
  _characters.clear();
  _unbroken_lines.clear();
  _lines.clear();
}

TextWrapper2::Inputs TextWrapper2::ReadInputs() const {
  // Whatever the layout depends on has to be read here and compared in `StateThatSurvives`;
  // otherwise an old layout would outlive a change of it.
  const Rect rect = _target.rectTransform()->LocalRect();
  const GlyphSettings settings = _target.GetGenerationSettings(rect.size());
  const float scale = settings.scale_factor;
  // A width of 100.2 at scale 2 wraps at 201 pixels. Without wrapping the limit is the largest
  // integer, so that breaking needs no case of its own.
  const bool wraps = settings.horizontal_overflow == HorizontalOverflow::Wrap;
  // Only what shapes the glyphs goes to the generator. Wrapping, spacing and alignment are done
  // here, so a change of them needs no new glyphs unless the text shrinks to fit.
  return {.glyphs = {.font = settings.font,
                     .color = settings.color,
                     .font_size = settings.font_size,
                     .font_style = settings.font_style,
                     .rich_text = settings.rich_text,
                     .scale_factor = scale,
                     .line_spacing = 0},
          .font_rebuilds = Font::RebuildCount(),
          .shrinks_to_fit = settings.best_fit && settings.vertical_overflow == VerticalOverflow::Truncate,
          .wrap_size = wraps ? std::max(0, CeilToInt(rect.width * scale)) : std::numeric_limits<int>::max(),
          .line_spacing = settings.line_spacing,
          .anchor = settings.anchor,
          .rect = Rect::FromMinMax(glm::floor(rect.min() * scale), glm::ceil(rect.max() * scale))};
}

TextWrapper2::BuildState TextWrapper2::StateThatSurvives(const Inputs& next) const {
  const bool other_glyphs = next.glyphs != _inputs.glyphs || next.font_rebuilds != _inputs.font_rebuilds;
  const bool other_wrap = next.wrap_size != _inputs.wrap_size;
  const bool other_spacing = next.line_spacing != _inputs.line_spacing;
  const bool other_rect = next.rect != _inputs.rect;
  if (other_glyphs || next.shrinks_to_fit != _inputs.shrinks_to_fit) return BuildState::None;
  // The size that fits was found for one width, spacing and height, so a change of any of them
  // starts the search again from the text's own size.
  if (next.shrinks_to_fit && (other_wrap || other_spacing || other_rect)) return BuildState::None;
  // The tests run from the earliest stage to the latest, and the first difference decides: a new
  // wrap size keeps the glyphs, a new spacing the broken lines, and a new rectangle or anchor the
  // stacked ones.
  if (other_wrap) return BuildState::Populate;
  if (other_spacing) return BuildState::Wrap;
  return other_rect || next.anchor != _inputs.anchor ? BuildState::VertArray : BuildState::Anchor;
}

bool TextWrapper2::Build(BuildState want) {
  // A new displayed text invalidates this layout as it is computed.
  _target.DisplayText();
  Inputs next = ReadInputs();
  // The minimum can only lower the state: equal inputs do not vouch for stages that never ran.
  _state = std::min(_state, StateThatSurvives(next));
  _inputs = std::move(next);

  // The shrunk size lives in this loop alone. `_inputs` keeps the text's own size, so the next
  // call finds it unchanged and reuses the shrunk layout.
  for (int font_size = _inputs.glyphs.font_size; _state < want;) {
    switch (_state) {
      case BuildState::None:
        if (!Populate(font_size)) return false;
        _state = BuildState::Populate;
        break;
      case BuildState::Populate:
        WrapLines();
        _state = BuildState::Wrap;
        break;
      case BuildState::Wrap:
        VertArray();
        _state = BuildState::VertArray;
        // With a rectangle 30 high, a text of size 20 may be up to 34 high. At 36 it goes back to
        // the first stage with size 18, and so on until it fits or is too small to shrink.
        if (_inputs.shrinks_to_fit && font_size >= kSmallestSizeToShrink &&
            _total_height > _inputs.rect.height + kBestFitTolerance) {
          font_size -= kBestFitStep;
          _state = BuildState::None;
        }
        break;
      default: AlignAnchor(); _state = BuildState::Anchor;
    }
  }
  return true;
}

bool TextWrapper2::Populate(int font_size) {
  ClearResults();
  GlyphSettings settings = _inputs.glyphs;
  settings.font_size = font_size;
  const ScopedValue populating(_is_populate, true);
  if (!_generator.Populate(_target.DisplayText(), settings)) {
    Log::LogError("Build, call Populate failed!");
    return false;
  }
  // Making the glyphs may itself rebuild the font's texture. Taking the count again keeps the next
  // call from seeing that as a change and starting over.
  _inputs.font_rebuilds = Font::RebuildCount();
  ReadLines();
  if (const Ref<RichTextInfo> info = _target.richTextInfo()) ApplyFaceWidths(*info);
  // The generator has to give at least one line, as the maximum of an empty range is undefined.
  // `VertArray` relies on the same for its first and last line.
  _max_line_width = std::ranges::max(_unbroken_lines.span(), {}, &MyLineInfo::width).width;
  return true;
}

void TextWrapper2::ReadLines() {
  _characters.reserve(_characters.size() + _generator.characters().size());
  // This is the largest count so far; clearing the results does not lower it.
  _room = std::max(_room, _characters.size() + _generator.characters().size());
  _unbroken_lines.reserve(_unbroken_lines.size() + _generator.lines().size());
  for (const CharacterInfo& character : _generator.characters().span()) {
    _characters.push_back({character.cursor, character.width});
  }
  const Array<LineInfo>& generated = _generator.lines();
  // If the second line starts at 4, the first gets an end of 3, its line break, and holds the
  // characters 0 to 2. The end is exclusive from here on.
  for (int i = 0; i < generated.size(); ++i) {
    // The line break, or the final entry, belongs to no line.
    const int end = (generated.HasIndex(i + 1) ? generated[i + 1].first_character : _characters.size()) - 1;
    const float left = _characters[generated[i].first_character].cursor.x;
    _unbroken_lines.push_back({.char_start = generated[i].first_character,
                               .char_end = end,
                               .left_x = left,
                               .top_y = generated[i].top,
                               .width = std::ceil(_characters[end].cursor.x + _characters[end].width - left),
                               .height = generated[i].height});
  }
}

void TextWrapper2::ApplyFaceWidths(RichTextInfo& info) {
  for (TagInfo& tag : info.TagList()) {
    const int index = tag.type == TagType::Face ? IndexOfLineWith(_unbroken_lines, tag.disp_idx) : -1;
    if (index < 0) continue;
    Character& placeholder = _characters[tag.disp_idx];
    // Marked before the sprite is looked up, so the placeholder letter stays undrawn even when
    // there is no sprite; it then keeps the letter's width.
    placeholder.is_face = true;
    const Ref<Sprite> sprite = info.GetSprite(tag);
    if (!sprite || sprite->rect.height <= 0) continue;

    MyLineInfo& line = _unbroken_lines[index];
    const float width = sprite->rect.width / sprite->rect.height * line.height;
    const float growth = width - std::exchange(placeholder.width, width);
    tag.vert_rc.width = width / unit2pixel();
    tag.vert_rc.height = line.height / unit2pixel();
    line.width += growth;
    // Shifts add up over the faces of a line. The cursors stay as the generator gave them, since
    // its vertices are in the same positions and take the shift when they are filled.
    for (int i = tag.disp_idx + 1; i <= line.char_end; ++i) _characters[i].shift += growth;
  }
}

void TextWrapper2::WrapLines() {
  const std::u16string_view text = _target.DisplayText();
  // Breaking starts from the unbroken lines each time and leaves them as they are, so a new width
  // needs no new glyphs.
  _lines.clear();
  for (MyLineInfo rest : _unbroken_lines.span()) {
    // Each round cuts one line off the front. The position found is always behind the start of the
    // rest, so the loop ends.
    while (const Optional<int> next_start = FindWrapPos(rest, text)) {
      _lines.push_back(CalcLineInfo(rest, rest.char_start, *next_start));
      rest = CalcLineInfo(rest, *next_start, rest.char_end);
    }
    _lines.push_back(rest);
  }
}

/// The first character of the next line; absent when the line stays whole.
Optional<int> TextWrapper2::FindWrapPos(const MyLineInfo& line, std::u16string_view text) const {
  const auto wrap_size = static_cast<float>(_inputs.wrap_size);
  // A line of exactly the wrap size stays whole, though within a wider one a character that ends
  // exactly there moves on.
  if (line.width <= wrap_size) return std::nullopt;
  float x = 0;
  bool has_placed = false;
  int last_blank = -1;
  for (int i = line.char_start; i < line.char_end; ++i) {
    if (!_characters[i].TakesRoom()) continue;
    x += _characters[i].width;
    if (IsBlank(text[i])) {
      // Blanks add to the width but never cause a break, so those beyond the edge stay on the line
      // before it.
      last_blank = i;
    } else if (x < wrap_size) {
      has_placed = true;
    } else if (has_placed) {
      // If "one two" overruns inside "two", breaking by space resumes at 4, behind the blank at 3.
      // Otherwise the character that overran begins the next line.
      return WrapBySpace && last_blank >= 1 ? last_blank + 1 : i;
    } else {
      // A line keeps at least one character, with the markup or the second half of a pair that follows it.
      do ++i;
      while (i < line.char_end && !_characters[i].TakesRoom());
      // When nothing follows the single wide character, there is no next line to begin.
      return i < line.char_end ? Optional<int>(i) : std::nullopt;
    }
  }
  return std::nullopt;
}

MyLineInfo TextWrapper2::CalcLineInfo(const MyLineInfo& whole, int start, int end) const {
  // The base line is that of the unbroken line, and the piece is measured upwards from it. A piece
  // that holds only smaller glyphs thus becomes lower than the line it came from.
  const float base_line = whole.top_y - Font::kAscentRate * whole.height;
  float width = 0;
  float top = base_line;
  for (const Character& character : _characters.span().subspan(start, end - start)) {
    if (!character.TakesRoom()) continue;
    width += character.width;
    // A face is as high as the line was before it was broken.
    top = std::max(top, character.is_face ? whole.top_y : character.cursor.y);
  }
  // Dividing the ascent by the rate gives the full height back: a piece as tall as its 20 pixel
  // line gets 20 again, and the slack keeps a result just above 20 from becoming 21.
  return {.char_start = start,
          .char_end = end,
          .left_x = _characters[start].cursor.x,
          .top_y = top,
          .width = std::ceil(width),
          .height = CeilToInt((top - base_line) / Font::kAscentRate - kRoundingSlack)};
}

void TextWrapper2::VertArray() {
  float y = 0;
  for (MyLineInfo& line : _lines.span()) {
    // Spacing 1 puts each line right under the one before, and larger values go beyond that, which
    // is why the blend is unclamped. With a top of -2 and a `y` of -20, spacing 1 gives -20 and
    // 1.5 gives -29.
    line.vert_top_y = LerpUnclamped(line.top_y, y, _inputs.line_spacing);
    y -= line.height;
  }
  // If the first line sticks out above 0, the whole stack moves down by as much; it is never moved
  // up.
  const float excess = std::max(0.0F, _lines.front().vert_top_y);
  for (MyLineInfo& line : _lines.span()) line.vert_top_y -= excess;
  // Two lines of 20 with tops at 0 and -20 make a height of 40.
  _total_height = CeilToInt(_lines.back().height - _lines.back().vert_top_y);
}

void TextWrapper2::AlignAnchor() {
  const Vector2 pivot = AnchorPivot(_inputs.anchor);
  const Rect& rect = _inputs.rect;
  // For a rectangle from 0 to 100 and a text 40 high, the top lies at 100 with an upper anchor, at
  // 70 with a middle one and at 40 with a lower one.
  const float top = rect.yMax() + Lerp(_total_height - rect.height, 0.0F, pivot.y);
  for (MyLineInfo& line : _lines.span()) {
    line.align_left = rect.xMin() + Lerp(0.0F, rect.width - line.width, pivot.x);
    line.align_top = top + line.vert_top_y;
    // A line broken off behind a face begins with a character that is already shifted. Taking that
    // shift away keeps the line from being indented by it.
    line.char_offset = {line.align_left - line.left_x - _characters[line.char_start].shift,
                        line.align_top - line.top_y};
  }
}

void TextWrapper2::PlaceRichText(RichTextInfo& info) const {
  Array<TagInfo>& tags = info.TagList();
  for (int i = 0; i < tags.size(); ++i) {
    TagInfo& tag = tags[i];
    if (tag.type == TagType::LinkStart) {
      const TagInfo* end = info.FindLinkEnd(i);
      // A link without an end gets an empty list, which also clears the rectangles of an earlier
      // layout.
      tag.underlines = end ? Underlines(tag.disp_idx, end->disp_idx) : Array<Rect>();
    } else if (const int index = tag.type == TagType::Face ? IndexOfLineWith(_lines, tag.disp_idx) : -1; index >= 0) {
      const MyLineInfo& line = _lines[index];
      tag.vert_rc.x = LeftOf(line, tag.disp_idx) / unit2pixel();
      tag.vert_rc.y = line.align_bottom() / unit2pixel();
    }
  }
}

Array<Rect> TextWrapper2::Underlines(int first, int last) const {
  Array<Rect> underlines;
  for (const MyLineInfo& line : _lines.span()) {
    // Skips a line that shares no character with the link.
    if (std::max(first, line.char_start) > std::min(last, line.char_end - 1)) continue;
    // For a link from 3 to 12 over lines of eight characters, the first underline runs from
    // character 3 to the line's right edge, and the second from the next line's left edge to the
    // end of character 12.
    const float left = line.ContainChar(first) ? LeftOf(line, first) : line.align_left;
    const float right = line.ContainChar(last) ? LeftOf(line, last) + _characters[last].width : line.align_right();
    const Vector2 min(left, line.align_bottom());
    const Vector2 max(right, min.y + RichTextInfo::UNDER_LINE_SIZE);
    underlines.push_back(Rect::FromMinMax(min / unit2pixel(), max / unit2pixel()));
  }
  return underlines;
}

void TextWrapper2::FillVBO(VertexHelper& vh) {
  if (!Build(BuildState::Anchor)) return;
  if (const Ref<RichTextInfo> info = _target.richTextInfo()) PlaceRichText(*info);

  constexpr int kCorners = 4;
  // The text gives the offset in its own units, while everything is added up in pixels here.
  const Vector2 snap = _target.GetPixelAdjustedOffset() * unit2pixel();
  for (const MyLineInfo& line : _lines.span()) {
    for (int i = line.char_start; i < line.char_end; ++i) {
      const Character& character = _characters[i];
      // The generator has four vertices for each character, in the same order: character 5 has
      // those from 20 to 23.
      const std::span<const Vertex> glyph = _generator.vertices().span().subspan(kCorners * i, kCorners);
      // A face's placeholder is left out, as the render draws the sprite in its place.
      if (!character.TakesRoom() || character.is_face || glyph[0].color.a == 0) continue;

      const Vector3 offset(snap + line.char_offset + Vector2(character.shift, 0), 0);
      // The indices go in first, because the present vertex count is the index that the first of
      // the four corners is about to get.
      vh.AddTriangleQuad(vh.currentVertexCount());
      // Glyphs begin at the upper left, and the helper's quads at the lower left.
      for (const int corner : {3, 0, 1, 2}) {
        vh.AddVert((glyph[corner].position + offset) / unit2pixel(), glyph[corner].color, glyph[corner].uv);
      }
    }
  }
}

}  // namespace dravik
