#pragma once

#include "base/records/record_tables.h"
#include "platform/bundle/asset.h"
#include "platform/render/geometry_buffer.h"

namespace dravik {

/// Vertices with one list of triangles for each material that draws them.
class Mesh : public Asset {
 public:
  RECORD(Mesh, Asset);
  MEMBER(Array<Vector3>, positions);
  /// Vertices beyond the end of these two lists are white, and at (0, 0) in the texture.
  MEMBER(Array<Color>, colors);
  MEMBER(Array<Vector2>, uvs);
  /// Either may be shorter than `positions`. Only a directional light map reads the normals, and diagnostics.
  MEMBER(Array<Vector3>, normals);
  MEMBER(Array<Vector4>, tangents);
  /// Three vertex indices a triangle.
  MEMBER(Array<Array<int32_t>>, sub_meshes);

  /// A unit square around the origin that faces a viewer looking along +z: the built-in asset "Quad".
  static Ref<Mesh> Quad();
  /// A unit cube around the origin whose faces each map the whole texture: the built-in asset "Cube".
  static Ref<Mesh> Cube();

  void Clear();
  int TriangleCount() const;
  /// Call after changing a mesh that has been drawn.
  void MarkChanged() { _vertices.clear(); }
  /// Throws `RangeError` when there is no such sub-mesh.
  GeometryView SubMesh(int index);

 private:
  void OnLoaded() override;

  std::vector<Vertex> _vertices;
};

}  // namespace dravik

// The field table of this record is built once, in mesh.cpp.
// clang-format off
#define DRAVIK_MESH_RECORDS(R) \
  R(dravik::Mesh)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_MESH_RECORDS);
