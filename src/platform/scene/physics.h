#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

/// A box in its object's space that rays can hit while it is active and enabled.
class BoxCollider final : public Component {
 public:
  RECORD(BoxCollider, Component);
  MEMBER(Vector3, center);
  MEMBER(Vector3, size, 1, 1, 1);

  Bounds WorldBounds() const;
  /// How far along the ray it enters the box; absent when it misses or starts inside.
  Optional<float> Intersect(const Ray& ray) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A sphere in its object's space, for tests of points. Rays pass through it.
class SphereCollider final : public Component {
 public:
  RECORD(SphereCollider, Component);
  MEMBER(Vector3, center);
  MEMBER(float, radius, 0.5F);
};

/// A rectangle in its object's XY plane that rays cross while it is active and enabled.
class BoxCollider2D final : public Component {
 public:
  RECORD(BoxCollider2D, Component);
  MEMBER(Vector2, offset);
  MEMBER(Vector2, size, 1, 1);

  /// How far along the ray it crosses the rectangle; absent when it misses, or lies behind the ray's origin.
  Optional<float> Intersect(const Ray& ray) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Marks a collider as one that moves. Nothing is simulated.
class RigidBody final : public Component {
 public:
  RECORD(RigidBody, Component);
  MEMBER(bool, is_kinematic);
  MEMBER(bool, use_gravity, true);
};

struct RayHit {
  Weak<BoxCollider> collider;
  Vector3 point;
  float distance = 0;
};

struct RayHit2D {
  Weak<BoxCollider2D> collider;
  Vector3 point;
  /// Of the ray's length that was asked for.
  float fraction = 0;
};

namespace Physics {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

/// The hits on the mask's layers, nearest first.
Array<RayHit> RaycastAll(const Ray& ray, float max_distance = kAnyDistance, int32_t layer_mask = kAllLayers);
Optional<RayHit> Raycast(const Ray& ray, float max_distance = kAnyDistance, int32_t layer_mask = kAllLayers);

}  // namespace Physics

namespace Physics2D {

/// The rectangles on the mask's layers that the ray crosses within `length`, in the order they were enabled.
Array<RayHit2D> GetRayIntersectionAll(const Ray& ray, float length, int32_t layer_mask = kAllLayers);

}  // namespace Physics2D
}  // namespace dravik
