/*
 * Works out which part of a texture a sprite shows and where that part lies around the pivot. The
 * trimmed padding is taken off both.
 */
#include "platform/render/textures/sprite.h"

namespace dravik {

REGISTER_ASSET(Sprite);

Sprite::Sprite(Ref<Texture> whole) : Sprite(whole, Rect::FromMinMax({}, whole->size())) {}

Sprite::Sprite(Ref<Texture> atlas, const Rect& area, Vector4 edges) {
  texture = std::move(atlas);
  rect = area;
  border = edges;
}

Vector4 Sprite::OuterUv() const { return UvWithin(padding); }

// Border and padding both count from the edge of rect, so the larger wins: 12 and 4 give 12, not
// 16.
Vector4 Sprite::InnerUv() const { return UvWithin(glm::max(border, padding)); }

Rect Sprite::UvRect() const {
  const Vector4 uv = OuterUv();
  return Rect::FromMinMax({uv.x, uv.y}, {uv.z, uv.w});
}

Rect Sprite::DrawnRect() const {
  // A width of 100, pivot 0.5 and left padding 10 give -40..50.
  const Vector2 origin = -pivot * rect.size();
  return Rect::FromMinMax(origin + Vector2(padding.x, padding.y), origin + rect.size() - Vector2(padding.z, padding.w));
}

Vector4 Sprite::UvWithin(Vector4 edges) const {
  if (!texture) return {};
  const Vector2 size = glm::max(texture->size(), Vector2(1));
  return {(rect.min() + Vector2(edges.x, edges.y)) / size, (rect.max() - Vector2(edges.z, edges.w)) / size};
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SPRITE_RECORDS);
