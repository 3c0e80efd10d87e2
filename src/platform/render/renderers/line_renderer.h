#pragma once

#include "platform/render/renderers/renderer.h"

namespace dravik {

/// Draws a band through points that always faces the camera. The texture is stretched along it.
class LineRenderer final : public Renderer {
 public:
  RECORD(LineRenderer, Renderer);
  MEMBER(Array<Vector3>, positions, Vector3(), Vector3());
  /// Otherwise the positions are in the object's space.
  MEMBER(bool, use_world_space);
  /// In world units, whatever the object's scale.
  MEMBER(float, width_multiplier, 1);
  MEMBER(float, start_width, 1);
  MEMBER(float, end_width, 1);
  MEMBER(Color, start_color, 1, 1, 1, 1);
  MEMBER(Color, end_color, 1, 1, 1, 1);

  Bounds WorldBounds() override;
  Vector3 SortingPoint() const override;
  void Draw(DrawList& list, const Camera& camera) override;

 private:
  /// An index beyond either end gives that end.
  Vector3 WorldPoint(int index) const;
};

}  // namespace dravik
