#pragma once

#include "ui/widgets/graphic/vertex_helper.h"

namespace dravik {

NAMED_ENUM(FillMethod, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4);

// What a fill's origin means for each method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

/// The ways to lay one sprite over a rectangle. Every `Vector4` is (left, bottom, right, top).
struct SpriteGeometry {
  struct Fill {
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
  };

  void GenerateSimpleSprite(VertexHelper& vh, bool preserve_aspect) const;
  void GenerateSlicedSprite(VertexHelper& vh, bool fill_center) const;
  /// Like sliced, but the middle of each edge keeps its size and the spaces beside it stretch.
  void GenerateSlicedSprite25(VertexHelper& vh) const;
  void GenerateTiledSprite(VertexHelper& vh, bool fill_center) const;
  void GenerateFilledSprite(VertexHelper& vh, bool preserve_aspect, const Fill& fill) const;

  Vector4 GetDrawingDimensions(bool preserve_aspect) const;
  /// The border in units, shrunk where two opposite sides do not fit into the rectangle.
  Vector4 GetAdjustedBorders() const;
  bool HasBorder() const { return border != Vector4(0); }

  Rect rect;
  Vector2 pivot;
  Color32 color;
  Vector4 outer_uv;
  Vector4 inner_uv;
  // In the sprite's pixels.
  Vector2 size;
  Vector4 border;
  Vector4 padding;
  float pixels_per_unit = 1;
};

}  // namespace dravik
