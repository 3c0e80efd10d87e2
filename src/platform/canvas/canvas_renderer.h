#pragma once

#include "platform/render/geometry_buffer.h"
#include "platform/scene/scene_object.h"

namespace dravik {

class Material;
class Texture;

/// Holds what one object under a `Canvas` draws: geometry in its local space, and a material for each sub-mesh.
class CanvasRenderer final : public Component {
 public:
  RECORD(CanvasRenderer, Component);
  /// Multiplies the colour of every vertex.
  MEMBER(Color, color, 1, 1, 1, 1);

  /// Copies the vertices and drops the sub-meshes, which `AddSubMesh` then adds. The lists have equal lengths. The
  /// memory of a mesh is kept for the next, unless it is more than twice what the next needs.
  void SetVertices(std::span<const Vector3> positions, std::span<const Color32> colors, std::span<const Vector2> uvs);
  /// Three vertex indices a triangle. Throws `RangeError` for an index without a vertex.
  void AddSubMesh(std::span<const int32_t> indices);
  void ClearMesh();
  std::span<const Vertex> vertices() const { return _geometry.vertices; }
  int SubMeshCount() const { return _sub_mesh_ends.size(); }
  GeometryView SubMesh(int index) const;
  /// Changes with the mesh, so that a draw list knows it unchanged.
  uint64_t mesh_stamp() const { return _mesh_stamp; }

  /// A sub-mesh without a material is not drawn.
  int material_count() const { return _materials.size(); }
  void set_material_count(int count) { _materials.resize(count); }
  void SetMaterial(Ref<Material> material, int index) { _materials[index] = std::move(material); }
  const Ref<Material>& GetMaterial(int index = 0) const { return _materials[index]; }
  /// Takes the place of the materials' main texture, unless it is null.
  Ref<Texture> texture;

  float alpha() const { return color.a; }
  void set_alpha(float alpha) { color.a = alpha; }

  /// Drops the mesh, the materials and the texture, and makes the colour white again. The memory of any mesh larger
  /// than a quad goes back, as the renderer may now wait unused: hidden, or in a pool.
  void Clear();

  /// The rectangle is in the local space of the root canvas.
  void EnableRectClipping(const Rect& rect) { _clip_rect = rect; }
  void DisableRectClipping() { _clip_rect.reset(); }
  const Optional<Rect>& clip_rect() const { return _clip_rect; }
  /// A culled renderer is not drawn and has no depth.
  bool cull = false;

  /// Its place in the drawing order of its root canvas in the last frame; -1 when it had none. A renderer without
  /// geometry has a place too.
  int absolute_depth() const;
  /// Whether it has moved in the world since the last frame was drawn.
  bool HasMoved() const;

 private:
  friend class CanvasPass;

  GeometryBuffer _geometry;
  Array<int> _sub_mesh_ends;
  Array<Ref<Material>> _materials;
  Optional<Rect> _clip_rect;
  /// 0 until it has a mesh.
  uint64_t _mesh_stamp = 0;

  int _depth = -1;
  int64_t _depth_pass = -1;
  Optional<uint32_t> _drawn_version;
};

}  // namespace dravik
