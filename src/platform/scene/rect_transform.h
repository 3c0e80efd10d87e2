#pragma once

#include "platform/scene/transform.h"

namespace dravik {

/// A transform with a rectangle that hangs on anchors in its parent's rectangle. Anchors and pivot run from
/// (0, 0) at the lower left to (1, 1). A change of the rectangle sends `OnSizeChanged` at once.
class RectTransform : public Transform {
 public:
  Vector2 AnchorMin() const { return _anchor_min; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return _anchor_max; }
  void SetAnchorMax(Vector2 anchor);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  /// Where the pivot is, from the point between the anchors that the pivot's proportions give.
  Vector2 AnchoredPosition() const { return _anchored_position; }
  void SetAnchoredPosition(Vector2 position);
  Vector3 AnchoredPosition3D() const { return {_anchored_position, LocalPosition().z}; }
  void SetAnchoredPosition3D(Vector3 position);
  /// The size less the distance between the anchors.
  Vector2 SizeDelta() const { return _size_delta; }
  void SetSizeDelta(Vector2 delta);
  /// The lower left corner from the lower left anchor, and the upper right one from the upper right anchor.
  Vector2 OffsetMin() const { return _anchored_position - _size_delta * _pivot; }
  void SetOffsetMin(Vector2 offset);
  Vector2 OffsetMax() const { return _anchored_position + _size_delta * (1.0F - _pivot); }
  void SetOffsetMax(Vector2 offset);

  /// In its own space, with the pivot at the origin.
  const Rect& LocalRect() const { return _rect; }
  Vector2 Size() const { return _rect.size(); }
  /// Sets the size delta that gives this size with the current anchors. Axis 0 is x, 1 is y.
  void SetSize(int axis, float size);
  void SetSize(Vector2 size);
  /// Anchors to one side of the parent (left or bottom, or with `far_side` right or top), `inset` away from it.
  void DockToSide(int axis, bool far_side, float inset, float size);
  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;

  /// The ray of a screen point where no camera looks, as on an overlay canvas; a camera gives its own.
  static Ray OverlayRay(Vector2 screen_point) { return {Vector3(screen_point, -100), kForward}; }
  /// Where the ray meets the rectangle's plane; absent when it runs along it or the rectangle has no extent.
  /// A z scale of 0 does no harm.
  Optional<Vector2> RayToLocal(const Ray& ray) const;
  Optional<Vector3> RayToWorld(const Ray& ray) const;
  bool IsHitBy(const Ray& ray) const;

  void SetLocalPosition(Vector3 position) override;
  void CopyStateFrom(const Component& original, const CloneMap& clones) override;
  bool ReadProperty(std::string_view property, const Value& value) override;
  bool AnimateProperty(std::string_view property, float value) override;

 private:
  friend class SceneObject;

  Rect ParentRect() const;
  Vector2 AnchorPoint() const;
  /// Derives the rectangle and the local position from the layout values, here and below.
  void Place();
  void PlaceChildren();

  Vector2 _anchor_min{0.5F};
  Vector2 _anchor_max{0.5F};
  Vector2 _pivot{0.5F};
  Vector2 _anchored_position;
  Vector2 _size_delta{100};
  Rect _rect{-50, -50, 100, 100};
};

}  // namespace dravik
