#pragma once

#include "base/base.h"

namespace dravik {

class CanvasRenderer;

struct UIVertex {
  Vector3 position;
  Color32 color = Color::White();
  Vector2 uv0;
};

/// The point of the rectangle at unit coordinates, which are (0, 0) at its lower left corner.
inline Vector2 PointIn(const Rect& rect, Vector2 unit) { return rect.min() + rect.size() * unit; }

/// Collects the geometry of one or more graphics: vertices, and one index list per sub-mesh. A quad's corners run
/// bottom left, top left, top right, bottom right. A `Vector4` rectangle is (xMin, yMin, xMax, yMax).
class VertexHelper {
 public:
  /// Keeps all capacity, so a helper that is used again allocates nothing.
  void Clear();
  /// Drops what was added since `BeginGraphic`.
  void ClearCurrent();
  void BeginSubMesh();
  void BeginGraphic();
  /// The offset is added to every position from now on.
  void SetOffset(Vector3 offset) { _offset = offset; }
  void AddOffset(Vector3 offset) { _offset += offset; }
  void ExpandVertexCapacity(int count);

  void AddVert(const UIVertex& vertex) { AddVert(vertex.position, vertex.color, vertex.uv0); }
  // Inline: a text adds four a glyph, and the call and its arguments cost as much as the appends.
  [[gnu::always_inline]] void AddVert(Vector3 position, Color32 color, Vector2 uv) {
    _poss.push_back(position + _offset);
    _colors.push_back(color);
    _uv0s.push_back(uv);
  }
  void AddTriangle(int a, int b, int c);
  void AddTriangleQuad(int first);
  void AddQuad(Vector4 rect, Vector4 uv, Color32 color);
  void AddQuad(const Rect& rect, Vector4 uv, Color32 color) { AddQuad(Vector4(rect.min(), rect.max()), uv, color); }
  void AddQuad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& uvs, Color32 color);
  void AddQuad(std::span<const UIVertex> vertices, int start);
  /// Skips the quads whose first vertex is fully transparent.
  void AddQuadList(std::span<const UIVertex> vertices);
  void AddQuadList(std::span<const Rect> rects, Vector4 uv, Color32 color);
  /// Appends the other's vertices and takes over its sub-meshes.
  void AddOther(VertexHelper& other);

  /// Appends a moved and recoloured copy of the vertices from `start` up to `end`.
  void DulicateVerties(int start, int end, Color32 color, Vector3 offset);
  /// Indexes `times` such copies, which follow `end`, so that they are drawn behind the quads they came from.
  void DuplicateTriangles(int start, int end, int times);
  /// Both for the current graphic: `copies` copies in one colour, copy i moved by `offset(i)`.
  void CopyGraphic(int copies, Color32 color, const std::function<Vector3(int copy)>& offset);
  /// Colours the left and the right edge of each quad of the current graphic.
  void SetGradient(Color32 left, Color32 right);

  /// Gives the renderer a copy of the geometry.
  void FillMesh(CanvasRenderer& renderer) const;
  void Dump() const;

  int currentVertexCount() const { return _poss.size(); }
  /// The first vertex of the current graphic.
  int graphicVertexId() const { return _graphic_vertex_id; }
  int subMeshCount() const { return _sub_count; }
  Array<Vector3>& GetPosList() { return _poss; }
  Array<Vector2>& GetUVList() { return _uv0s; }
  Array<Color32>& GetColorList() { return _colors; }
  std::span<const int32_t> GetTriangles(int sub_mesh) const { return _sub_list[sub_mesh]; }

 private:
  std::vector<int32_t>& CurrentTriangles() { return _sub_list[_sub_count - 1]; }

  Array<Vector3> _poss;
  Array<Color32> _colors;
  Array<Vector2> _uv0s;
  /// The lists beyond `_sub_count` are spares.
  Array<std::vector<int32_t>> _sub_list;
  int _sub_count = 0;
  int _graphic_vertex_id = 0;
  int _graphic_sub_count = 0;
  size_t _graphic_index_count = 0;
  Vector3 _offset;
};

/// A component that changes the geometry of the graphic on its object. Lower orders run first.
class IVertexModifier {
 public:
  virtual bool IsModifierEnabled() const = 0;
  virtual int order() const = 0;
  virtual void ModifyVertices(VertexHelper& vh) = 0;

 protected:
  ~IVertexModifier() = default;
};

}  // namespace dravik
