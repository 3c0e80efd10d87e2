#pragma once

#include "base/base.h"

namespace dravik {

/// Between 3D points and the ground plane, which is x and z.
namespace VectorUtils {

template <glm::length_t N>
bool IsNan(glm::vec<N, float> v) {
  return glm::any(glm::isnan(v));
}
inline Vector3 Multiple(Vector3 a, Vector3 b) { return a * b; }
inline Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
inline Vector3 VECTOR3(Vector2 v) { return {v.x, 0, v.y}; }
/// Exact, unlike `MathUtils::Distance2D`.
inline float Distance2D(Vector3 a, Vector3 b) { return glm::distance(XZ(a), XZ(b)); }
/// Halves go to the even neighbour.
inline Vector2 RoundToInt(Vector2 v) { return {RoundHalfEven(v.x), RoundHalfEven(v.y)}; }
inline Vector3 RoundToInt(Vector3 v) { return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)}; }

/// The axis of a `Vector2`; any other than 0 or 1 throws `RangeError`.
inline int CheckedAxis(int axis) {
  if (axis != 0 && axis != 1) throw RangeError("Invalid Vector2 index!");
  return axis;
}
/// The vector with one component replaced.
inline Vector2 WithAxis(Vector2 vector, int axis, float value) {
  vector[CheckedAxis(axis)] = value;
  return vector;
}

}  // namespace VectorUtils

namespace FastSqrt {

/// Halves the exponent: exact for powers of 4, otherwise up to about 6% too high.
constexpr float Sqrt(float z) {
  return z == 0 ? 0 : std::bit_cast<float>(((std::bit_cast<int32_t>(z) - 0x800000) >> 1) + 0x20000000);
}

}  // namespace FastSqrt
}  // namespace dravik
