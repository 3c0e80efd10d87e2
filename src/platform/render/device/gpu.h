#pragma once

#include "platform/render/geometry_buffer.h"
#include "platform/render/materials/material.h"
#include "platform/render/textures/render_texture.h"

/// The renderer's use of OpenGL ES, apart from the uploads of textures. Clearing, drawing and reading need
/// `Graphics::IsRasterising`.
namespace dravik::Gpu {

/// Whole pixels from the lower left corner.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static PixelBox Around(const Rect& rect);
  PixelBox Intersect(const PixelBox& other) const;
  Rect ToRect() const { return Rect::FromMinMax({x, y}, {x + width, y + height}); }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelBox&) const = default;
};

/// A vertex after projection.
struct ClipVertex {
  Vector4 position;
  Color32 color;
  Vector2 uv;
  /// In the world; read only with a light map's direction.
  Vector3 normal{0};
};

/// What the triangles of one draw call share.
struct DrawState {
  Material* material = nullptr;
  Texture* texture = nullptr;
  PixelBox scissor;
  /// Multiplies the colour, read at the texture coordinates scaled by `xy` and moved by `zw` of the transform.
  Texture* light_map = nullptr;
  Vector4 light_transform{1, 1, 0, 0};
  /// With the light map, its direction map: the vertices' normals then decide how much of the light falls on them.
  Texture* light_direction = nullptr;

  bool operator==(const DrawState&) const = default;
};

/// Counts the host's contexts from 1. Whatever was made in an earlier one went with it.
int ContextId();

const Ref<RenderTexture>& Target();
void SetTarget(Ref<RenderTexture> target);
PixelBox TargetBox();

void ClearColor(const PixelBox& area, const Color& color);
void ClearDepth();

/// Loads the geometry that the following `Draw` calls take their index ranges from.
void LoadGeometry(const PixelBox& viewport, std::span<const ClipVertex> vertices, std::span<const uint32_t> indices);
void Draw(const DrawState& state, int first_index, int index_count);

Picture ReadPixels(const PixelBox& area);
void Finish();

}  // namespace dravik::Gpu
