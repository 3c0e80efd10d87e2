#include "platform/scene/spatial.h"

namespace dravik {
namespace {

/// Beyond this sine of the x angle, turns about y and z can no longer be told apart.
constexpr float kGimbalLock = 0.999999F;

float ToPositiveDegrees(float radians) {
  constexpr float kRoundingNoise = 1e-4F;
  const float degrees = radians * kRadToDeg;
  return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

void Bounds::Enclose(const Bounds& other) {
  Enclose(other.min());
  Enclose(other.max());
}

bool Bounds::Contains(Vector3 point) const { return Intersects({point, Vector3()}); }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::lessThanEqual(other.min(), max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Vector3 extent;
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vector3(matrix[axis]) * size[axis]);
  return {TransformPoint(matrix, center), extent};
}

Quaternion RotationAbout(Vector3 axis, float degrees) { return glm::angleAxis(degrees * kDegToRad, Normalized(axis)); }

Quaternion RotationFromEuler(Vector3 degrees) {
  const Vector3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 EulerFromRotation(Quaternion rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sin_x = -m[2][1];
  const bool locked = std::abs(sin_x) > kGimbalLock;
  const float x = locked ? std::copysign(kPi / 2, sin_x) : std::asin(sin_x);
  const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
  return {ToPositiveDegrees(x), ToPositiveDegrees(y), ToPositiveDegrees(z)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3()) return {};
  Vector3 x = Normalized(glm::cross(up, z));
  if (x == Vector3()) x = std::abs(z.x) < 0.5F ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace dravik
