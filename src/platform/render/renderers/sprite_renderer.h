#pragma once

#include "platform/render/renderers/renderer.h"
#include "platform/render/textures/sprite.h"

namespace dravik {

/// Draws a sprite in its object's xy plane, with the sprite's pivot at the origin.
class SpriteRenderer final : public Renderer {
 public:
  RECORD(SpriteRenderer, Renderer);
  MEMBER(Ref<Sprite>, sprite);
  MEMBER(Color, color, 1, 1, 1, 1);
  MEMBER(bool, flip_x);
  MEMBER(bool, flip_y);

  Bounds WorldBounds() override { return BoundsOf(Geometry().vertices, LocalToWorld()); }
  void Draw(DrawList& list, const Camera& camera) override;

 private:
  GeometryView Geometry() const;
};

}  // namespace dravik
