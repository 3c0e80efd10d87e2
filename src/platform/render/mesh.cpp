/*
 * Builds the built-in quad and cube, and prepares meshes for drawing. `SubMesh` merges the
 * separate attribute lists into one vertex list on first use, and all sub-meshes share it until
 * `MarkChanged` empties it. Code that edits a mesh after that has to call `MarkChanged`, or the
 * old vertices are drawn.
 */
#include "platform/render/mesh.h"

namespace dravik {

REGISTER_ASSET(Mesh);
const bool g_quad_registered = BuiltinAssets::Register("Quad", []() -> Ref<Asset> { return Mesh::Quad(); }) &&
                               BuiltinAssets::Register("Cube", []() -> Ref<Asset> { return Mesh::Cube(); });

Ref<Mesh> Mesh::Quad() {
  const auto mesh = New<Mesh>();
  mesh->name = "Quad";
  mesh->positions = {{-0.5F, -0.5F, 0}, {-0.5F, 0.5F, 0}, {0.5F, 0.5F, 0}, {0.5F, -0.5F, 0}};
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->normals = Array<Vector3>(4, Vector3(0, 0, -1));
  mesh->sub_meshes.push_back({0, 1, 2, 0, 2, 3});
  return mesh;
}

Ref<Mesh> Mesh::Cube() {
  const auto mesh = New<Mesh>();
  mesh->name = "Cube";
  // Each face as the quad is, seen from outside: its outward normal, and the directions of its right and up.
  const Vector3 faces[][3] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
  };
  Array<int32_t> indices;
  for (const auto& [normal, right, up] : faces) {
    // Faces share no vertices, since each corner needs the normal and texture coordinates of its
    // own face. That makes 24 vertices and 36 indices; the second face starts at 4.
    const int first = mesh->positions.size();
    const Vector3 centre = normal * 0.5F;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
      // For the first face, corner (-1, 1) gives position (-0.5, 0.5, -0.5) and texture
      // coordinates (0, 1).
      mesh->positions.push_back(centre + (right * corner.x + up * corner.y) * 0.5F);
      mesh->uvs.push_back((corner + Vector2(1)) * 0.5F);
      mesh->normals.push_back(normal);
    }
    for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
  }
  mesh->sub_meshes.push_back(std::move(indices));
  return mesh;
}

void Mesh::Clear() {
  positions.clear();
  colors.clear();
  uvs.clear();
  normals.clear();
  tangents.clear();
  sub_meshes.clear();
  MarkChanged();
}

int Mesh::TriangleCount() const {
  int count = 0;
  // Division drops an incomplete triangle in each list separately: lists of 4 and 5 indices count
  // as 1 + 1, not 3.
  for (const auto& indices : sub_meshes) count += indices.size() / 3;
  return count;
}

void Mesh::OnLoaded() {
  for (const auto& indices : sub_meshes) {
    if (indices.size() % 3 != 0 || indices.Any([&](int32_t index) { return !positions.HasIndex(index); })) {
      throw FormatError("A triangle is incomplete or names a missing vertex");
    }
  }
}

GeometryView Mesh::SubMesh(int index) {
  // An empty list is the sign that it must be built. The returned view points into this list and
  // into `sub_meshes`, so it must not be used after either changes.
  if (_vertices.empty()) {
    for (int i = 0; i < positions.size(); ++i) {
      _vertices.push_back(
          {positions[i], colors.HasIndex(i) ? colors[i] : Color::White(), uvs.HasIndex(i) ? uvs[i] : Vector2()});
    }
  }
  const std::span<const int32_t> indices = sub_meshes[index].span();
  // Cuts off indices that make no whole triangle: of 7, the first 6 are drawn.
  return {_vertices, indices.first(indices.size() / 3 * 3)};
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_MESH_RECORDS);
