#include "platform/render/device/draw_list.h"

#include "platform/render/camera.h"
#include "platform/render/device/shared_page.h"
#include "platform/render/graphics.h"

namespace dravik {
namespace {

/// How many batches a piece may move back over. Bounds the cost of a list in which nothing can be merged.
constexpr int kMaxLookBack = 24;

Rect Hull(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

Color32 Tinted(Color32 color, Color32 tint) {
  const auto scale = [](int channel, int factor) { return static_cast<uint8_t>((channel * factor + 127) / 255); };
  return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
}

Vector4 Project(const Matrix4& m, const Vector3& p) {
  return {m[0].x * p.x + m[1].x * p.y + m[2].x * p.z + m[3].x, m[0].y * p.x + m[1].y * p.y + m[2].y * p.z + m[3].y,
          m[0].z * p.x + m[1].z * p.y + m[2].z * p.z + m[3].z, m[0].w * p.x + m[1].w * p.y + m[2].w * p.z + m[3].w};
}

/// A copy on the shared page samples as the texture would only where the coordinates stay within it, and only for a
/// program that takes them as they come.
bool CanDrawFromCopy(const Material& material, std::span<const Gpu::ClipVertex> vertices) {
  if (material.shader()->effect != ShaderEffect::Textured || material.IsKeywordEnabled("MASK")) return false;
  if (material.GetTextureTransform(kMainTextureProperty) != Vector4(1, 1, 0, 0)) return false;
  return std::ranges::all_of(vertices, [](const Gpu::ClipVertex& vertex) {
    return vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1;
  });
}

}  // namespace

DrawList& DrawList::Shared() {
  static DrawList list;
  return list;
}

void DrawList::Begin(const Matrix4& view_projection, const Gpu::PixelBox& viewport) {
  const Weak<Camera> camera = Camera::Current();
  _replacement = camera ? camera->replacement_material : nullptr;
  _view_projection = view_projection;
  _viewport = viewport;
  _vertices.clear();
  _placed.clear();
  _piece_indices.clear();
  _batch_count = 0;
}

void DrawList::BeginInPixels() {
  const Gpu::PixelBox target = Gpu::TargetBox();
  Matrix4 projection(0);
  projection[0].x = 2.0F / target.width;
  projection[1].y = 2.0F / target.height;
  projection[3] = {-1, -1, -1, 1};
  Begin(projection, target);
}

void DrawList::Add(const Piece& piece, const Matrix4& local_to_world) {
  const auto [vertices, indices] = piece.geometry;
  if (indices.empty() || !piece.material) return;
  const Gpu::PixelBox scissor = piece.clip ? Gpu::PixelBox::Around(*piece.clip).Intersect(_viewport) : _viewport;
  if (scissor.IsEmpty()) return;

  // Sub-meshes share their vertices, and each usually uses one run of them.
  const auto [lowest, highest] = std::ranges::minmax(indices);
  if (lowest < 0 || highest >= std::ssize(vertices)) ThrowBadIndex(lowest < 0 ? lowest : highest, vertices.size());
  const Matrix4 to_clip = _view_projection * local_to_world;
  const Color32 tint = piece.tint;
  const size_t first = _vertices.size();
  for (const Vertex& vertex : vertices.subspan(lowest, highest - lowest + 1)) {
    _vertices.push_back({Project(to_clip, vertex.position), Tinted(vertex.color, tint), vertex.uv});
  }
  Texture* light_map = piece.light_map && !piece.light_map->IsRetired() ? piece.light_map : nullptr;
  Texture* light_direction =
      light_map && piece.light_direction && !piece.light_direction->IsRetired() && std::ssize(piece.normals) > highest
          ? piece.light_direction
          : nullptr;
  if (light_direction) {
    // Normals turn with the object and against its scale.
    const glm::mat3 to_world_normal = glm::transpose(glm::inverse(glm::mat3(local_to_world)));
    for (int i = lowest; i <= highest; ++i) {
      const Vector3 normal = to_world_normal * piece.normals[i];
      const float length = glm::length(normal);
      _vertices[first + i - lowest].normal = length > 0 ? normal / length : Vector3(0);
    }
  }

  const Rect area = AreaOf(std::span(_vertices).subspan(first));
  if (!area.Overlaps(scissor.ToRect())) return _vertices.resize(first);

  Texture* texture = piece.texture ? piece.texture : piece.material->main_texture.get();
  if (texture && texture->IsRetired()) texture = nullptr;
  Material* material = _replacement ? _replacement.get() : piece.material;
  const std::span added = std::span(_vertices).subspan(first);
  // The light map reads the texture's own coordinates, which a copy on the shared page would move.
  if (!light_map && texture && SharedPage::Takes(*texture) && CanDrawFromCopy(*material, added)) {
    if (const auto place = SharedPage::Shared().PlaceOf(static_cast<ImageTexture&>(*texture))) {
      const Vector2 scale(place->transform.x, place->transform.y);
      const Vector2 offset(place->transform.z, place->transform.w);
      for (Gpu::ClipVertex& vertex : added) vertex.uv = vertex.uv * scale + offset;
      texture = place->page;
    }
  }
  Batch& batch = BatchFor(
      {material, texture, scissor, light_map, light_map ? piece.light_transform : Vector4(1, 1, 0, 0), light_direction},
      area);
  const auto placed = static_cast<int32_t>(_placed.size());
  _placed.push_back({area, static_cast<int32_t>(_piece_indices.size()), static_cast<int32_t>(indices.size())});
  for (const int32_t index : indices) _piece_indices.push_back(first + index - lowest);
  if (batch.last < 0) {
    batch.first = placed;
    batch.hull = area;
  } else {
    _placed[batch.last].next = placed;
    batch.hull = Hull(batch.hull, area);
  }
  batch.last = placed;
  batch.index_count += std::ssize(indices);
}

void DrawList::Flush() {
  const std::span batches(_batches.data(), std::exchange(_batch_count, 0));
  if (batches.empty()) return;
  _draw_calls += std::ssize(batches);
  _indices.clear();
  for (const Batch& batch : batches) {
    for (int32_t i = batch.first; i >= 0; i = _placed[i].next) {
      const auto run = std::span(_piece_indices).subspan(_placed[i].first_index, _placed[i].index_count);
      _indices.insert(_indices.end(), run.begin(), run.end());
    }
  }
  if (Graphics::IsRasterising()) {
    Gpu::LoadGeometry(_viewport, _vertices, _indices);
    int first_index = 0;
    for (const Batch& batch : batches) {
      Guarded([&] { Gpu::Draw(batch.state, first_index, batch.index_count); });
      first_index += batch.index_count;
    }
  }
  _vertices.clear();
  _placed.clear();
  _piece_indices.clear();
}

Rect DrawList::ToPixels(const Rect& rect, const Matrix4& local_to_world) const {
  const Matrix4 to_clip = _view_projection * local_to_world;
  const auto corner = [&](float x, float y) { return Gpu::ClipVertex{Project(to_clip, {x, y, 0})}; };
  return AreaOf(std::array{corner(rect.xMin(), rect.yMin()), corner(rect.xMin(), rect.yMax()),
                           corner(rect.xMax(), rect.yMax()), corner(rect.xMax(), rect.yMin())});
}

Rect DrawList::AreaOf(std::span<const Gpu::ClipVertex> vertices) const {
  constexpr float kHuge = std::numeric_limits<float>::max();
  float left = kHuge, bottom = kHuge, right = -kHuge, top = -kHuge;
  for (const Gpu::ClipVertex& vertex : vertices) {
    // A triangle that reaches behind the camera can cover anything.
    if (!(vertex.position.w > 0)) return _viewport.ToRect();
    const float x = vertex.position.x / vertex.position.w;
    const float y = vertex.position.y / vertex.position.w;
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  const Rect view = _viewport.ToRect();
  const Vector2 half = view.size() / 2.0F;
  return Rect::FromMinMax(view.center() + Vector2(left, bottom) * half, view.center() + Vector2(right, top) * half);
}

DrawList::Batch& DrawList::BatchFor(const Gpu::DrawState& state, const Rect& area) {
  // The piece moves back as far as nothing that it overlaps lets it: it may join a batch that it overlaps, since it
  // comes last in it, but none before that. The earliest batch of its state on the way takes it, which leaves the
  // later ones free for pieces that lie under it, as the parts of a row of cards alternate between two textures.
  const int earliest = std::max(_batch_count - kMaxLookBack, 0);
  int match = -1;
  for (int i = _batch_count - 1; i >= earliest; --i) {
    if (_batches[i].state == state) match = i;
    // Nothing lies before the earliest batch, so what it holds cannot keep the piece from going further.
    if (i == earliest || Covers(_batches[i], area)) break;
  }
  if (match >= 0) return _batches[match];

  if (_batch_count == std::ssize(_batches)) _batches.emplace_back();
  Batch& batch = _batches[_batch_count++];
  batch = {.state = state};
  return batch;
}

bool DrawList::Covers(const Batch& batch, const Rect& area) const {
  if (!batch.hull.Overlaps(area)) return false;
  for (int32_t i = batch.first; i >= 0; i = _placed[i].next) {
    if (_placed[i].area.Overlaps(area)) return true;
  }
  return false;
}

}  // namespace dravik
