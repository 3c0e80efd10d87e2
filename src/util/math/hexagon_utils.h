#pragma once

#include "base/base.h"

/// A grid of pointy-top hexagons. `size` is the distance from a centre to a corner; axial coordinates are (q, r),
/// and cube coordinates sum to 0.
namespace dravik::HexagonUtils {

inline constexpr float sqrt_3 = 1.7320508F;

Vector2 GetCornerPos(Vector2 center, float size, int idx);
inline Vector2 GetSize(float size) { return {sqrt_3 * size, 2 * size}; }
/// Between the centres of neighbouring columns and rows.
inline Vector2 GetSpace(float size) { return GetSize(size) * Vector2(1, 0.75F); }
/// Odd rows are shifted by half a hexagon.
Vector2 GetCenterPos(int row, int col, float size);

Vector2 Axial2Pixel(Vector2 axial, float size);
/// The vertical coordinate comes first.
glm::ivec2 Pixel2Axial(float zpos, float xpos, float size);
inline Vector3 Axial2Cube(Vector2 axial) { return {axial.x, -axial.x - axial.y, axial.y}; }
template <class T>
glm::vec<2, T> Cube2Axial(glm::vec<3, T> cube) {
  return {cube.x, cube.z};
}
glm::ivec3 CubeRound(Vector3 cube);
inline glm::ivec2 AxialRound(Vector2 axial) { return Cube2Axial(CubeRound(Axial2Cube(axial))); }

}  // namespace dravik::HexagonUtils
