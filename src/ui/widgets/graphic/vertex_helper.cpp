/*
 * Collects the vertices and triangle indices of a mesh and hands them to a `CanvasRenderer`.
 * Positions, colours and uvs lie in parallel arrays that must grow and shrink together, and each
 * sub mesh has its own index list. A mesh starts with `Clear`, `BeginSubMesh` and `BeginGraphic`,
 * then takes its geometry, and ends with `FillMesh`. The marks set by `BeginGraphic` let later
 * steps copy, tint or drop just the current graphic.
 */
#include "ui/widgets/graphic/vertex_helper.h"

#include "platform/canvas/canvas_renderer.h"

namespace dravik {
namespace {

constexpr std::array<int32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

}  // namespace

void VertexHelper::Clear() {
  _graphic_vertex_id = 0;
  _graphic_sub_count = 0;
  _graphic_index_count = 0;
  _offset = {};
  ClearCurrent();
}

void VertexHelper::ClearCurrent() {
  _poss.resize(_graphic_vertex_id);
  _colors.resize(_graphic_vertex_id);
  _uv0s.resize(_graphic_vertex_id);
  // Restored before the triangles are cut, so that the cut falls on the sub mesh that was open at
  // `BeginGraphic`.
  _sub_count = _graphic_sub_count;
  if (_sub_count > 0) CurrentTriangles().resize(_graphic_index_count);
}

void VertexHelper::BeginSubMesh() {
  // Lists left from an earlier mesh are used again; `_sub_count` tells how many are live.
  if (_sub_count == _sub_list.size()) _sub_list.emplace_back();
  _sub_list[_sub_count++].clear();
}

void VertexHelper::BeginGraphic() {
  _graphic_vertex_id = currentVertexCount();
  _graphic_sub_count = _sub_count;
  _graphic_index_count = _sub_count > 0 ? CurrentTriangles().size() : 0;
}

void VertexHelper::ExpandVertexCapacity(int count) {
  const int capacity = currentVertexCount() + count;
  _poss.reserve(capacity);
  _colors.reserve(capacity);
  _uv0s.reserve(capacity);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  std::vector<int32_t>& triangles = CurrentTriangles();
  for (const int index : {a, b, c}) triangles.push_back(index);
}

// Adds indices only, for four vertices from `first` on: 4 gives 4, 5, 6, 4, 6, 7. Callers pass the
// vertex count from before they add theirs.
void VertexHelper::AddTriangleQuad(int first) {
  std::vector<int32_t>& triangles = CurrentTriangles();
  // Grown once a quad, where each index pushed tested the room again.
  const size_t end = triangles.size();
  triangles.resize(end + kQuadIndices.size());
  int32_t* const out = triangles.data() + end;
  for (size_t i = 0; i < kQuadIndices.size(); ++i) out[i] = first + kQuadIndices[i];
}

void VertexHelper::AddQuad(Vector4 rect, Vector4 uv, Color32 color) {
  const auto corners = [](Vector4 r) {
    // Corners 0 and 1 share x, 2 and 3 share z; `SetGradient` relies on this order.
    return std::array<Vector2, 4>{{{r.x, r.y}, {r.x, r.w}, {r.z, r.w}, {r.z, r.y}}};
  };
  AddQuad(corners(rect), corners(uv), color);
}

void VertexHelper::AddQuad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& uvs, Color32 color) {
  AddTriangleQuad(currentVertexCount());
  for (int i = 0; i < 4; ++i) AddVert(Vector3(positions[i], 0), color, uvs[i]);
}

void VertexHelper::AddQuad(std::span<const UIVertex> vertices, int start) {
  if (start < 0 || start + 4 > std::ssize(vertices)) ThrowBadIndex(start, std::ssize(vertices));
  AddTriangleQuad(currentVertexCount());
  for (const UIVertex& vertex : vertices.subspan(start, 4)) AddVert(vertex);
}

void VertexHelper::AddQuadList(std::span<const UIVertex> vertices) {
  // A remainder of fewer than four is left out: 10 vertices give quads at 0 and 4.
  for (int start = 0; start + 4 <= std::ssize(vertices); start += 4) {
    // The first corner's alpha decides for the whole quad.
    if (vertices[start].color.a != 0) AddQuad(vertices, start);
  }
}

void VertexHelper::AddQuadList(std::span<const Rect> rects, Vector4 uv, Color32 color) {
  for (const Rect& rect : rects) AddQuad(rect, uv, color);
}

void VertexHelper::AddOther(VertexHelper& other) {
  for (int i = 0; i < other._sub_count; ++i) {
    BeginSubMesh();
    // Shifted by the count from before the other's vertices are appended below: with 4 here, its
    // index 0 becomes 4.
    for (const int32_t index : other._sub_list[i]) CurrentTriangles().push_back(index + currentVertexCount());
  }
  other._sub_count = 0;
  _poss.Append(other._poss.span());
  _colors.Append(other._colors.span());
  _uv0s.Append(other._uv0s.span());
}

void VertexHelper::DulicateVerties(int start, int end, Color32 color, Vector3 offset) {
  for (int i = start; i < end; ++i) {
    _poss.push_back(_poss[i] + offset);
    _colors.push_back(color);
    _uv0s.push_back(_uv0s[i]);
  }
}

// Puts the copies' indices before the originals, so that the copies are drawn first and lie
// underneath. One quad on vertices 0 to 3, copied once, turns 0, 1, 2, 0, 2, 3 into 4, 5, 6, 4, 6,
// 7 and then the original six. The source must be plain quads at the end of the current sub mesh,
// with the copied vertices starting at `end`.
void VertexHelper::DuplicateTriangles(int start, int end, int times) {
  std::vector<int32_t>& triangles = CurrentTriangles();
  const int quads = (end - start) / 4;
  const int64_t source = std::ssize(triangles) - quads * std::ssize(kQuadIndices);
  if (source < 0) ThrowBadIndex(source, std::ssize(triangles));

  auto next = triangles.insert(triangles.begin() + source, quads * times * kQuadIndices.size(), 0);
  for (int quad = 0; quad < quads * times; ++quad) {
    for (const int32_t corner : kQuadIndices) *next++ = end + quad * 4 + corner;
  }
}

void VertexHelper::CopyGraphic(int copies, Color32 color, const std::function<Vector3(int copy)>& offset) {
  const int start = graphicVertexId();
  // Fixed before any copy is added, so each copy is made from the original and not from the copy
  // before it.
  const int end = currentVertexCount();
  ExpandVertexCapacity(copies * (end - start));
  for (int copy = 0; copy < copies; ++copy) DulicateVerties(start, end, color, offset(copy));
  DuplicateTriangles(start, end, copies);
}

void VertexHelper::SetGradient(Color32 left, Color32 right) {
  for (int i = _graphic_vertex_id; i < currentVertexCount(); ++i) {
    _colors[i] = (i - _graphic_vertex_id) % 4 < 2 ? left : right;
  }
}

void VertexHelper::FillMesh(CanvasRenderer& renderer) const {
  renderer.SetVertices(_poss.span(), _colors.span(), _uv0s.span());
  // Stops at `_sub_count`, since lists beyond it may hold old indices.
  for (int i = 0; i < _sub_count; ++i) renderer.AddSubMesh(_sub_list[i]);
}

void VertexHelper::Dump() const {
  std::string text = Format("VertexHelper, vertices:{0}, sub meshes:{1}\n", currentVertexCount(), _sub_count);
  for (int i = 0; i < currentVertexCount(); ++i) text += Format("  {0}: {1}, uv:{2}\n", i, _poss[i], _uv0s[i]);
  for (int i = 0; i < _sub_count; ++i) text += Format("  indices:{0}\n", Join(_sub_list[i], ","));
  HostLog::Info(text);
}

}  // namespace dravik
