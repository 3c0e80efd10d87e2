#pragma once

#include "platform/animation/curve.h"
#include "platform/render/textures/sprite.h"
#include "ui/widgets/graphic/maskable_graphic.h"

namespace dravik {

/// Bends a strip of a sprite along a curve that runs from the left of its rectangle to the right.
class CurveImage : public MaskableGraphic {
 public:
  RECORD(CurveImage, MaskableGraphic);
  MEMBER(Ref<Sprite>, sprite_);
  /// How far from the middle line a curve value of 1 lies.
  MEMBER(float, distance_, 20);
  /// The strip's thickness.
  MEMBER(float, width_, 10);
  /// The number of segments; at least one is drawn.
  MEMBER(int32_t, step_, 20);
  /// The fractions of the length where the sprite's left border ends and its right border begins.
  MEMBER(float, left_, 0.3F);
  MEMBER(float, right_, 0.7F);

  const Ref<Sprite>& sprite() const { return sprite_; }
  void set_sprite(Ref<Sprite> sprite);
  const Curve& curve() const { return _curve; }
  void set_curve(Curve curve);
  float distance() const { return distance_; }
  void set_distance(float distance);
  float width() const { return width_; }
  void set_width(float width);
  int step() const { return step_; }
  void set_step(int step);
  float left() const { return left_; }
  void set_left(float left);
  float right() const { return right_; }
  void set_right(float right);

  Ref<Texture> mainTexture() const override { return sprite_ ? sprite_->texture : Graphic::mainTexture(); }
  float GetBestSize(int axis) override;

  /// A template gives the keys of "curve".
  bool ReadProperty(std::string_view property, const Value& value) override;
  void CopyStateFrom(const Component& original, const CloneMap& clones) override;

 protected:
  void OnFillVBO(VertexHelper& vh) override;

 private:
  struct Shape {
    Rect rect;
    float distance;
    float width;
    int steps;

    bool operator==(const Shape&) const = default;
  };
  struct Sides {
    Vector2 lower;
    Vector2 upper;
  };

  void MakeCacheValid();
  Vector4 UvAt(float rate) const;

  Curve _curve;
  Optional<Shape> _cached_shape;
  Array<Sides> _sides;
};

}  // namespace dravik
