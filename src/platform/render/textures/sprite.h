#pragma once

#include "base/records/record_tables.h"
#include "platform/render/textures/texture.h"

namespace dravik {

/// A named rectangle of a texture. Vectors of four edges run left, bottom, right, top.
class Sprite final : public Asset {
 public:
  RECORD(Sprite, Asset);
  MEMBER(Ref<Texture>, texture);
  /// In pixels of the texture, from its lower left corner, with the padding.
  MEMBER(Rect, rect);
  /// The edges that do not stretch when it is sliced, in pixels.
  MEMBER(Vector4, border);
  /// The transparent margin of `rect` that was trimmed away and is not in the texture, in pixels.
  MEMBER(Vector4, padding);
  MEMBER(Vector2, pivot, 0.5F, 0.5F);
  MEMBER(float, pixels_per_unit, 100);

  Sprite() = default;
  /// Of the whole texture.
  explicit Sprite(Ref<Texture> whole);
  Sprite(Ref<Texture> atlas, const Rect& area, Vector4 edges = {});

  /// Texture coordinates (min u, min v, max u, max v) of what is drawn, and of the part within the border.
  Vector4 OuterUv() const;
  Vector4 InnerUv() const;
  /// `OuterUv` as a rectangle.
  Rect UvRect() const;
  /// What is drawn, in pixels from the pivot.
  Rect DrawnRect() const;
  /// The sum of the borders on each axis.
  Vector2 MinSize() const { return {border.x + border.z, border.y + border.w}; }

 private:
  Vector4 UvWithin(Vector4 edges) const;
};

}  // namespace dravik

// The field table of this record is built once, in sprite.cpp.
// clang-format off
#define DRAVIK_SPRITE_RECORDS(R) \
  R(dravik::Sprite)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SPRITE_RECORDS);
