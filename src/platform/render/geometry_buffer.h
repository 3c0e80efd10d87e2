#pragma once

#include "base/base.h"

namespace dravik {

/// A corner of a triangle. Texture coordinates start at the picture's lower left corner.
struct Vertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv;
};

/// Triangles over shared vertices. Those whose corners run clockwise face the viewer.
struct GeometryView {
  std::span<const Vertex> vertices;
  std::span<const int32_t> indices;
};

/// Geometry that a renderer generates; clearing it keeps its memory.
struct GeometryBuffer {
  std::vector<Vertex> vertices;
  std::vector<int32_t> indices;

  void Clear();
  /// The corners run lower left, upper left, upper right, lower right.
  void AddQuad(const std::array<Vector3, 4>& corners, const Rect& uv, Color32 color);
  void AddQuad(const Rect& rect, const Rect& uv, Color32 color);
  /// Makes a quad of the last four vertices.
  void CloseQuad();

  GeometryView View() const { return {vertices, indices}; }
};

inline constexpr Rect kUnitRect{0, 0, 1, 1};

}  // namespace dravik
