/*
 * Turns a sprite's rectangle, borders and uvs into quads that are appended to a vertex helper. The
 * sliced and tiled forms treat each axis on its own: an axis becomes a row of bands, each pairing
 * a stretch of space with a stretch of texture, and crossing columns with rows gives the cells.
 * The filled form works in unit coordinates of the picture and maps them to positions and uvs at
 * the very end.
 */
#include "ui/widgets/image/sprite_geometry.h"

namespace dravik {
namespace {

// A fill or a quarter's share below this draws nothing; one above `kCompleteFill` counts as whole.
constexpr float kEmptyFill = 0.001F;
constexpr float kCompleteFill = 0.999F;
/// Tiles grow beyond their natural size rather than exceed this number along one axis.
constexpr float kMaxTilesPerAxis = 120;

/// A stretch of one axis and the part of the texture that covers it.
struct Band {
  float from;
  float to;
  float uv_from;
  float uv_to;
};

void AddCell(VertexHelper& vh, const Band& x, const Band& y, Color32 color) {
  vh.AddQuad(Vector4(x.from, y.from, x.to, y.to), Vector4(x.uv_from, y.uv_from, x.uv_to, y.uv_to), color);
}

/// The first border, the middle and the second border.
std::array<Band, 3> Slices(const SpriteGeometry& sprite, int axis) {
  const Vector4 border = sprite.GetAdjustedBorders();
  const Vector4 padding = sprite.padding / sprite.pixels_per_unit;
  const float min = sprite.rect.min()[axis];
  const float max = sprite.rect.max()[axis];
  // In a (left, bottom, right, top) vector the far side of an axis lies two places after its near
  // side.
  const int far = axis + 2;
  // The outer bands begin at the padding, not at the rectangle's edge. With a rectangle from 0 to
  // 100, borders of 10, a near padding of 2 and one pixel per unit, the bands are 2 to 10, 10 to
  // 90 and 90 to 100.
  return {{{min + padding[axis], min + border[axis], sprite.outer_uv[axis], sprite.inner_uv[axis]},
           {min + border[axis], max - border[far], sprite.inner_uv[axis], sprite.inner_uv[far]},
           {max - border[far], max - padding[far], sprite.inner_uv[far], sprite.outer_uv[far]}}};
}

std::array<Band, 5> Slices25(const SpriteGeometry& sprite, int axis) {
  const auto [first, middle, last] = Slices(sprite, axis);
  const Vector4 border = sprite.GetAdjustedBorders();
  const float borders = border[axis] + border[axis + 2];
  if (borders <= 0) {
    // Without borders on this axis the picture stretches as one band; the other four have no width
    // and just keep the count at five.
    const Band nothing{first.from, first.from, first.uv_from, first.uv_from};
    return {nothing, nothing, nothing, nothing, Band{first.from, last.to, first.uv_from, last.uv_to}};
  }
  // At one pixel per unit, a length of 200 with borders of 20 and a sprite of 100 gives `inner`
  // 160, `center` 60 and `half` 50, so the bands meet at 20, 70, 130 and 180. If `inner` is the
  // smaller, `half` is 0 and the centre shrinks.
  const float inner = std::max(0.0F, middle.to - middle.from);
  const float center = std::max(0.0F, sprite.size[axis] - borders);
  const float half = std::max(0.0F, (inner - center) / 2);
  // The second and fourth bands start and end at the same uv, so they smear one line of the
  // texture over the gap.
  return {first, Band{middle.from, middle.from + half, middle.uv_from, middle.uv_from},
          Band{middle.from + half, middle.to - half, middle.uv_from, middle.uv_to},
          Band{middle.to - half, middle.to, middle.uv_to, middle.uv_to}, last};
}

/// Calls `visit(band, is_middle)` for the two borders, where they exist, and for each tile between them.
template <class Visit>
void ForEachTile(const SpriteGeometry& sprite, int axis, Visit visit) {
  const auto [first, middle, last] = Slices(sprite, axis);
  const float length = middle.to - middle.from;
  float tile = (sprite.size[axis] - sprite.border[axis] - sprite.border[axis + 2]) / sprite.pixels_per_unit;
  // A middle of 6000 with tiles of 30 would need 200 of them, so the tile grows to 50. A sprite
  // with no pixels between its borders gets one tile over the whole length.
  tile = tile > 0 ? std::max(tile, length / kMaxTilesPerAxis) : length;

  if (first.to > first.from) visit(first, false);
  // The test on `length` also keeps a zero tile from being a divisor.
  const int count = length > 0 ? CeilToInt(length / tile) : 0;
  for (int i = 0; i < count; ++i) {
    const float from = middle.from + i * tile;
    const float to = std::min(from + tile, middle.to);
    // The last tile is cut along with its uvs: for a length of 100 and tiles of 30, the fourth
    // covers 10 and shows a third of the texture's middle.
    visit(Band{from, to, middle.uv_from, Lerp(middle.uv_from, middle.uv_to, (to - from) / tile)}, true);
  }
  if (last.to > last.from) visit(last, false);
}

/// Corners of the unit square, clockwise from the bottom left.
Vector2 Corner(int index) {
  static const std::array<Vector2, 4> kCorners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  // The mask wraps the index, so callers may pass sums beyond 3.
  return kCorners[index & 3];
}

/// The part of the unit square that a hand turning about `corner` has swept after `amount` of its right angle.
std::array<Vector2, 4> RadialCut(int corner, float amount, bool clockwise) {
  std::array<Vector2, 4> points = {Corner(0), Corner(1), Corner(2), Corner(3)};
  if (amount > kCompleteFill) return points;

  // Three steps forward equal one step back, as corner indices wrap at four.
  const int turn = clockwise ? 1 : 3;
  const Vector2 hub = Corner(corner);
  const Vector2 start = Corner(corner + turn) - hub;
  const Vector2 end = Corner(corner + 3 * turn) - hub;
  const float angle = amount * kPi / 2;
  const Vector2 hand = start * std::cos(angle) + end * std::sin(angle);
  // Dividing by the larger part pushes the hand from the circle out to the square's edge. From
  // corner 0, clockwise, an amount of 0.25 gives the tip (0.41, 1), and 0.75 gives (1, 0.41).
  const Vector2 tip = hub + hand / std::max(std::cos(angle), std::sin(angle));

  points[(corner + 3 * turn) & 3] = tip;
  // Before the diagonal the hand has not reached the opposite corner, so two points coincide at
  // the tip and the quad becomes a triangle.
  if (amount < 0.5F) points[(corner + 2) & 3] = tip;
  return points;
}

/// A sweep is a run of right angles about one hub, all in unit coordinates of the picture.
struct Sweep {
  Vector2 hub;
  int quarters;
  /// Which corner of its cell the hub is in the quarter where a clockwise sweep starts.
  int first_corner;
};

Sweep SweepOf(const SpriteGeometry::Fill& fill) {
  const int origin = fill.origin & 3;
  if (fill.method == FillMethod::Radial90) return {Corner(origin), 1, origin};
  // The hub is the middle of a side. For the bottom it is (0.5, 0), and a clockwise sweep starts
  // in the left half, where the hub is the bottom right corner, number 3.
  if (fill.method == FillMethod::Radial180) return {(Corner(origin + 3) + Corner(origin)) / 2.0F, 2, origin + 3};
  // Origins run counterclockwise here and corners clockwise, hence the subtraction. Bottom gives
  // 6, which wraps to 2: the sweep starts in the bottom left cell, whose top right corner is the
  // centre.
  return {Vector2(0.5F), 4, 6 - origin};
}

}  // namespace

Vector4 SpriteGeometry::GetDrawingDimensions(bool preserve_aspect) const {
  Vector2 min = rect.min();
  Vector2 extent = rect.size();
  if (size.x <= 0 || size.y <= 0) return {min, min + extent};

  if (preserve_aspect) {
    // The smaller ratio makes the whole sprite fit: 50 by 50 in 200 by 100 becomes 100 by 100, and
    // a pivot of 0.5 then moves it 50 to the right.
    const Vector2 fitted = size * std::min(extent.x / size.x, extent.y / size.y);
    min += (extent - fitted) * pivot;
    extent = fitted;
  }
  const Vector2 scale = extent / size;
  return {min + Vector2(padding.x, padding.y) * scale, min + extent - Vector2(padding.z, padding.w) * scale};
}

Vector4 SpriteGeometry::GetAdjustedBorders() const {
  Vector4 adjusted = border / pixels_per_unit;
  for (const int axis : {0, 1}) {
    const float both = adjusted[axis] + adjusted[axis + 2];
    // The zero test matters for a rectangle of negative size, where the division below would
    // otherwise be by zero.
    if (both <= rect.size()[axis] || both == 0) continue;
    // Both sides shrink by one factor and keep their ratio: borders of 30 and 10 on a width of 20
    // become 15 and 5.
    adjusted[axis] *= rect.size()[axis] / both;
    adjusted[axis + 2] *= rect.size()[axis] / both;
  }
  return adjusted;
}

void SpriteGeometry::GenerateSimpleSprite(VertexHelper& vh, bool preserve_aspect) const {
  vh.AddQuad(GetDrawingDimensions(preserve_aspect), outer_uv, color);
}

void SpriteGeometry::GenerateSlicedSprite(VertexHelper& vh, bool fill_center) const {
  if (!HasBorder()) return GenerateSimpleSprite(vh, false);
  const auto columns = Slices(*this, 0);
  const auto rows = Slices(*this, 1);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (fill_center || x != 1 || y != 1) AddCell(vh, columns[x], rows[y], color);
    }
  }
}

void SpriteGeometry::GenerateSlicedSprite25(VertexHelper& vh) const {
  if (!HasBorder()) return GenerateSimpleSprite(vh, false);
  const auto rows = Slices25(*this, 1);
  for (const Band& column : Slices25(*this, 0)) {
    for (const Band& row : rows) AddCell(vh, column, row, color);
  }
}

void SpriteGeometry::GenerateTiledSprite(VertexHelper& vh, bool fill_center) const {
  // A sprite without borders consists of centre only, so leaving that out would draw nothing.
  const bool draws_center = fill_center || !HasBorder();
  ForEachTile(*this, 0, [&](const Band& column, bool middle_column) {
    ForEachTile(*this, 1, [&](const Band& row, bool middle_row) {
      if (draws_center || !middle_column || !middle_row) AddCell(vh, column, row, color);
    });
  });
}

void SpriteGeometry::GenerateFilledSprite(VertexHelper& vh, bool preserve_aspect, const Fill& fill) const {
  if (fill.amount < kEmptyFill) return;
  const Vector4 area = GetDrawingDimensions(preserve_aspect);
  // Draws `points` of the cell from `min` to `max`, which are unit coordinates of the picture.
  const auto add = [&](Vector2 min, Vector2 max, std::array<Vector2, 4> points) {
    std::array<Vector2, 4> uvs;
    for (int i = 0; i < 4; ++i) {
      // Positions and uvs come from the same unit point, so a partial fill cuts the picture
      // instead of squeezing it.
      const Vector2 unit = glm::mix(min, max, points[i]);
      points[i] = glm::mix(Vector2(area.x, area.y), Vector2(area.z, area.w), unit);
      uvs[i] = glm::mix(Vector2(outer_uv.x, outer_uv.y), Vector2(outer_uv.z, outer_uv.w), unit);
    }
    vh.AddQuad(points, uvs, color);
  };

  const bool is_straight = fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical;
  if (is_straight) {
    const int axis = fill.method == FillMethod::Vertical;
    Vector2 min(0);
    Vector2 max(1);
    // Origin 1 is the right or the top, so 0.3 fills from 0.7 to 1.
    if (fill.origin == 1) min[axis] = 1 - fill.amount;
    else max[axis] = fill.amount;
    return add(min, max, {Corner(0), Corner(1), Corner(2), Corner(3)});
  }
  if (fill.amount > kCompleteFill) return vh.AddQuad(area, outer_uv, color);

  const Sweep sweep = SweepOf(fill);
  for (int step = 0; step < sweep.quarters; ++step) {
    // Each quarter takes its part of the total: 0.6 of a full circle is 2.4 quarters, giving
    // shares of 1, 1 and 0.4, and the fourth ends the loop.
    const float share = Clamp01(fill.amount * sweep.quarters - step);
    if (share < kEmptyFill) break;
    const int corner = sweep.first_corner + (fill.clockwise ? step : sweep.quarters - 1 - step);
    const Vector2 opposite = Corner(corner + 2);
    // The cell lies between the hub and the picture's corner opposite it; which of them is lower
    // depends on the quarter, hence the minimum and maximum.
    add(glm::min(sweep.hub, opposite), glm::max(sweep.hub, opposite), RadialCut(corner, share, fill.clockwise));
  }
}

}  // namespace dravik
