/*
 * Packs glyphs side by side on shelves in a square buffer and brings the GL texture up to date
 * from it. Add copies a glyph in and widens the range of changed rows, which Upload later sends
 * and resets. StartAfresh voids all rectangles given out before, so the owner has to forget its
 * glyphs along with it.
 */
#include "platform/font/glyph_atlas.h"

#include <GLES3/gl3.h>

namespace dravik {
namespace {

/// Shelves come in steps of this height, so that glyphs of nearly one size share them.
constexpr int kShelfStep = 8;

}  // namespace

Optional<Rect> GlyphAtlas::Add(const GlyphImage& image) {
  const int width = image.width + 2 * kRim;
  const int height = image.height + 2 * kRim;
  Shelf* shelf = FindShelf(width, height);
  if (!shelf) return std::nullopt;
  // The old width is the glyph's left edge.
  const int x = std::exchange(shelf->used_width, shelf->used_width + width);

  for (int row = 0; row < image.height; ++row) {
    // Images start with their top row, the atlas with its bottom one. On a shelf at 8, a glyph 10
    // high puts its first row at 18 and its last at 9; the rim keeps its zeros.
    const int y = shelf->y + kRim + image.height - 1 - row;
    std::copy_n(image.pixels + row * image.row_bytes, image.width, &_coverage[y * _side + x + kRim]);
  }
  _changed_from_row = std::min(_changed_from_row, shelf->y);
  _changed_to_row = std::max(_changed_to_row, shelf->y + height);
  MarkChanged();
  return Rect::FromMinMax({x, shelf->y}, {x + width, shelf->y + height});
}

void GlyphAtlas::StartAfresh() {
  _side = std::min(_side * 2, kLargestSide);
  _coverage.assign(_side * _side, 0);
  _shelves.clear();
  // Forces a full upload even when the side was already at its largest and did not change.
  _uploaded_side = 0;
  MarkChanged();
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
  // Rounds up to the step: 18 becomes 24. Only shelves of exactly that height are considered.
  const int shelf_height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height == shelf_height && shelf.used_width + width <= _side) return &shelf;
  }
  const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  if (width > _side || y + shelf_height > _side) return nullptr;
  return &_shelves.emplace_back(Shelf{y, shelf_height, 0});
}

void GlyphAtlas::Upload(bool is_new) {
  if (is_new || _uploaded_side != _side) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _side, _side, 0, GL_RED, GL_UNSIGNED_BYTE, _coverage.data());
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    // Sampling yields white, with the single stored channel as alpha.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  } else if (_changed_from_row < _changed_to_row) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changed_from_row, _side, _changed_to_row - _changed_from_row, GL_RED,
                    GL_UNSIGNED_BYTE, &_coverage[_changed_from_row * _side]);
  }
  // An empty range, from above to, which the next Add's min and max replace with its own rows.
  _uploaded_side = _changed_from_row = _side;
  _changed_to_row = 0;
}

}  // namespace dravik
