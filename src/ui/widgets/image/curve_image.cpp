/*
 * Turns a curve into a row of quads. Setters store a value and mark what depends on it dirty; the
 * next fill refreshes the cached pairs of edge points and joins neighbouring pairs into quads. The
 * cache is keyed by rectangle, distance, width and step count. The curve is not part of that key,
 * so setting one has to drop the cache itself.
 */
#include "ui/widgets/image/curve_image.h"

#include "ui/widgets/core/set_property.h"

namespace dravik {

REGISTER_COMPONENT(CurveImage);

void CurveImage::set_sprite(Ref<Sprite> sprite) {
  // The vertices too: they carry the sprite's texture coordinates, which another sprite of the atlas does not share.
  if (SetProperty(sprite_, std::move(sprite))) SetGraphicDirty();
}

// Curves are not compared, so an equal one also causes a rebuild.
void CurveImage::set_curve(Curve curve) {
  _curve = std::move(curve);
  _cached_shape.reset();
  SetVerticesDirty();
}

void CurveImage::set_distance(float distance) {
  if (SetProperty(distance_, distance)) SetVerticesDirty();
}

void CurveImage::set_width(float width) {
  if (SetProperty(width_, width)) SetVerticesDirty();
}

void CurveImage::set_step(int step) {
  if (SetProperty(step_, step)) SetVerticesDirty();
}

void CurveImage::set_left(float left) {
  if (SetProperty(left_, left)) SetVerticesDirty();
}

void CurveImage::set_right(float right) {
  if (SetProperty(right_, right)) SetVerticesDirty();
}

float CurveImage::GetBestSize(int axis) {
  if (!sprite_) return 0;
  return axis == 0 ? sprite_->MinSize().x : sprite_->MinSize().y;
}

bool CurveImage::ReadProperty(std::string_view property, const Value& value) {
  if (property != "curve") return false;
  set_curve(Curve::FromValue(value));
  return true;
}

void CurveImage::CopyStateFrom(const Component& original, const CloneMap& clones) {
  _curve = static_cast<const CurveImage&>(original)._curve;
}

void CurveImage::MakeCacheValid() {
  // At least one step, since `point` divides by the count.
  const Shape shape{OwnRect().LocalRect(), distance_, width_, std::max(1, step_)};
  if (!SetProperty(_cached_shape, shape)) return;

  const auto point = [&](int index) {
    const float rate = static_cast<float>(Clamp(index, 0, shape.steps)) / static_cast<float>(shape.steps);
    return Vector2(shape.rect.x + rate * shape.rect.width, shape.rect.center().y + _curve.Evaluate(rate) * distance_);
  };
  _sides.clear();
  for (int i = 0; i <= shape.steps; ++i) {
    // The slope spans both neighbours; the clamp in `point` makes it one-sided at the two ends.
    const Vector2 along = point(i + 1) - point(i - 1);
    // A quarter turn left of the slope: on a flat curve with width 10 the offset is (0, 5), so the
    // sides lie 5 below and 5 above the line.
    const float normal = std::atan2(along.y, along.x) + kPi / 2;
    const Vector2 offset = Vector2(std::cos(normal), std::sin(normal)) * (width_ / 2);
    _sides.push_back({point(i) - offset, point(i) + offset});
  }
}

// A rate equal to a border counts to the part before it: with borders 0.3 and 0.7, 0.3 takes the
// left part and 0.7 the middle.
Vector4 CurveImage::UvAt(float rate) const {
  const Vector4 outer = sprite_->OuterUv();
  const Vector4 inner = sprite_->InnerUv();
  if (rate > right_) return {inner.z, inner.y, outer.z, outer.w};
  return rate > left_ ? inner : Vector4(outer.x, outer.y, inner.x, inner.w);
}

void CurveImage::OnFillVBO(VertexHelper& vh) {
  if (!sprite_) return;
  MakeCacheValid();
  // 21 pairs of points make 20 quads.
  const int steps = _sides.size() - 1;
  for (int i = 0; i < steps; ++i) {
    const Vector4 from = UvAt(static_cast<float>(i) / steps);
    const Vector4 to = UvAt(static_cast<float>(i + 1) / steps);
    vh.AddQuad(std::array{_sides[i].lower, _sides[i].upper, _sides[i + 1].upper, _sides[i + 1].lower},
               {Vector2(from.x, from.y), Vector2(from.z, from.w), Vector2(to.z, to.w), Vector2(to.x, to.y)}, color_);
  }
}

}  // namespace dravik
