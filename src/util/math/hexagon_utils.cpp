/*
 * Turns grid cells and axial coordinates into positions, and positions back into the cell they
 * fall in by rounding in cube form.
 */
#include "util/math/hexagon_utils.h"

namespace dravik::HexagonUtils {

Vector2 GetCornerPos(Vector2 center, float size, int idx) {
  // Index 0 lies at (0.87, 0.5) times the size, index 1 at (0.87, -0.5).
  const float angle = static_cast<float>(60 * idx - 30) * kDegToRad;
  return center + size * Vector2(std::cos(angle), -std::sin(angle));
}

Vector2 GetCenterPos(int row, int col, float size) {
  return GetSpace(size) * Vector2(static_cast<float>(col) + (row & 1 ? 0.5F : 0), row);
}

Vector2 Axial2Pixel(Vector2 axial, float size) {
  return Vector2(sqrt_3 * axial.x + sqrt_3 * 0.5F * axial.y, axial.y * 1.5F) * size;
}

glm::ivec2 Pixel2Axial(float zpos, float xpos, float size) {
  return AxialRound(Vector2(sqrt_3 / 3 * xpos - zpos / 3, zpos * 2 / 3) / size);
}

glm::ivec3 CubeRound(Vector3 cube) {
  glm::ivec3 rounded(RoundToInt(cube.x), RoundToInt(cube.y), RoundToInt(cube.z));
  // The component that moved most gives way, so that the sum is 0 again.
  const Vector3 moved = glm::abs(Vector3(rounded) - cube);
  // For (0.4, 0.4, -0.8), rounded to (0, 0, -1), y gives way on the tie and the result is (0, 1,
  // -1).
  const int axis = moved.x > moved.y && moved.x > moved.z ? 0 : moved.y > moved.z ? 1 : 2;
  rounded[axis] -= rounded.x + rounded.y + rounded.z;
  return rounded;
}

}  // namespace dravik::HexagonUtils
