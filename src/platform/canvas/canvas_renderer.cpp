#include "platform/canvas/canvas_renderer.h"

#include "platform/canvas/canvas_pass.h"
#include "platform/render/device/draw_list.h"

namespace dravik {

REGISTER_COMPONENT(CanvasRenderer);

namespace {

/// A renderer keeps the memory of its mesh for the next one, unless that is more than four times what the next needs,
/// and a quad: the nodes of the interface's pools go on from text to text, and each would otherwise keep for good the
/// room of the longest it ever showed, so that the pools' memory would creep up toward their longest texts over hours
/// of play. Four times, since a countdown's text halves and grows again as it passes a minute ("3 minutes", then "2
/// minutes 59 seconds"), and an hour shortens it more.
constexpr size_t kRoomPerVertex = 4;
constexpr size_t kSpareVertices = 4;

void ReleaseSpareRoom(GeometryBuffer& geometry, size_t vertices) {
  if (geometry.vertices.capacity() > kRoomPerVertex * vertices + kSpareVertices) geometry = {};
}

}  // namespace

void CanvasRenderer::SetVertices(std::span<const Vector3> positions, std::span<const Color32> colors,
                                 std::span<const Vector2> uvs) {
  if (colors.size() != positions.size() || uvs.size() != positions.size()) {
    throw UsageError("Every vertex needs a position, a colour and texture coordinates");
  }
  ClearMesh();
  ReleaseSpareRoom(_geometry, positions.size());
  _geometry.vertices.resize(positions.size());
  Vertex* const out = _geometry.vertices.data();
  for (size_t i = 0; i < positions.size(); ++i) out[i] = {positions[i], colors[i], uvs[i]};
}

void CanvasRenderer::AddSubMesh(std::span<const int32_t> indices) {
  const int64_t vertex_count = std::ssize(_geometry.vertices);
  // The greatest index as unsigned, where a negative one is greater than any count: one pass without a branch.
  uint32_t greatest = 0;
  for (const int32_t index : indices) greatest = std::max(greatest, static_cast<uint32_t>(index));
  if (greatest >= vertex_count) {
    for (const int32_t index : indices) {
      if (index < 0 || index >= vertex_count) ThrowBadIndex(index, vertex_count);
    }
  }
  _geometry.indices.insert(_geometry.indices.end(), indices.begin(), indices.end() - indices.size() % 3);
  _sub_mesh_ends.push_back(_geometry.indices.size());
  _mesh_stamp = DrawList::NewStamp();
}

void CanvasRenderer::ClearMesh() {
  _geometry.Clear();
  _sub_mesh_ends.clear();
  _mesh_stamp = DrawList::NewStamp();
}

GeometryView CanvasRenderer::SubMesh(int index) const {
  const int end = _sub_mesh_ends[index];
  const int first = index > 0 ? _sub_mesh_ends[index - 1] : 0;
  return {_geometry.vertices, std::span(_geometry.indices).subspan(first, end - first)};
}

void CanvasRenderer::Clear() {
  ClearMesh();
  ReleaseSpareRoom(_geometry, 0);
  _materials.clear();
  texture = nullptr;
  color = Color::White();
}

int CanvasRenderer::absolute_depth() const { return _depth_pass == CanvasPass::Count() ? _depth : -1; }

bool CanvasRenderer::HasMoved() const { return _drawn_version != OwningObject().OwnTransform().Version(); }

}  // namespace dravik
