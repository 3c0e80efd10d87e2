#pragma once

#include "base/base.h"

/// Rays, boxes and rotations. The world is left-handed: x right, y up, z forward. Angles are in degrees.
namespace dravik {

inline const Vector3 kRight(1, 0, 0);
inline const Vector3 kUp(0, 1, 0);
inline const Vector3 kForward(0, 0, 1);

struct Ray {
  Vector3 origin;
  Vector3 direction;  ///< Of length 1.

  Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
  Vector3 center;
  Vector3 size;

  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0F, max - min}; }

  Vector3 min() const { return center - size / 2.0F; }
  Vector3 max() const { return center + size / 2.0F; }
  void Enclose(Vector3 point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
  void Enclose(const Bounds& other);
  bool Contains(Vector3 point) const;
  /// Boxes that only touch count too.
  bool Intersects(const Bounds& other) const;
  /// The axis-aligned box around this one's image.
  Bounds Transformed(const Matrix4& matrix) const;
  bool operator==(const Bounds&) const = default;
};

/// The point through the affine part of the matrix.
inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) { return matrix * Vector4(point, 1); }

/// Turns about z, then x, then y.
Quaternion RotationFromEuler(Vector3 degrees);
/// Each angle from 0 up to 360.
Vector3 EulerFromRotation(Quaternion rotation);
Quaternion RotationAbout(Vector3 axis, float degrees);
/// Takes +z to `forward` and +y as near to `up` as it can; the identity when there is no direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

}  // namespace dravik
