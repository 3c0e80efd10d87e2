/*
 * Turns a sprite into one quad around its pivot; drawing and the world bounds both build it
 * afresh.
 */
#include "platform/render/renderers/sprite_renderer.h"

#include "platform/render/device/draw_list.h"

namespace dravik {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Draw(DrawList& list, const Camera& camera) {
  if (sprite && color.a > 0) list.Add({Geometry(), shared_material().get(), sprite->texture.get()}, LocalToWorld());
}

GeometryView SpriteRenderer::Geometry() const {
  if (!sprite || sprite->pixels_per_unit <= 0) return {};
  const Rect pixels = sprite->DrawnRect();
  // A flip negates the scale while the texture coordinates stay: at 100 pixels per unit, -20..80
  // becomes 0.2..-0.8, mirrored about the pivot.
  const Vector2 scale = Vector2(flip_x ? -1 : 1, flip_y ? -1 : 1) / sprite->pixels_per_unit;
  GeometryBuffer& quad = Scratch();
  quad.AddQuad(Rect::FromMinMax(pixels.min() * scale, pixels.max() * scale), sprite->UvRect(), color);
  return quad.View();
}

}  // namespace dravik
