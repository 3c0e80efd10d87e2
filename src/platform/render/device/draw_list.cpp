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

/// The least and the greatest of the indices, four at a time.
std::pair<int32_t, int32_t> RangeOf(std::span<const int32_t> indices) {
  using Lanes = int32_t __attribute__((vector_size(16)));
  constexpr size_t kLanes = 4;
  const auto load = [&](size_t at) {
    Lanes lanes;
    std::memcpy(&lanes, indices.data() + at, sizeof(lanes));
    return lanes;
  };
  size_t next = 0;
  int32_t lowest = indices[0], highest = indices[0];
  if (indices.size() >= kLanes) {
    Lanes low = load(0), high = low;
    for (next = kLanes; next + kLanes <= indices.size(); next += kLanes) {
      const Lanes these = load(next);
      const Lanes less = these < low;
      const Lanes more = these > high;
      low = (these & less) | (low & ~less);
      high = (these & more) | (high & ~more);
    }
    for (size_t lane = 0; lane < kLanes; ++lane) {
      lowest = std::min(lowest, low[lane]);
      highest = std::max(highest, high[lane]);
    }
  }
  for (; next < indices.size(); ++next) {
    lowest = std::min(lowest, indices[next]);
    highest = std::max(highest, indices[next]);
  }
  return {lowest, highest};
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

DrawList::ClipVertices::~ClipVertices() { std::allocator<Gpu::ClipVertex>().deallocate(_data, _capacity); }

Gpu::ClipVertex* DrawList::ClipVertices::Grow(size_t count) {
  static_assert(std::is_trivially_destructible_v<Gpu::ClipVertex>);
  if (_size + count > _capacity) {
    std::allocator<Gpu::ClipVertex> allocator;
    const size_t capacity = std::max(_size + count, 2 * _capacity);
    Gpu::ClipVertex* const data = allocator.allocate(capacity);
    std::uninitialized_copy_n(_data, _size, data);
    allocator.deallocate(_data, _capacity);
    _data = data;
    _capacity = capacity;
  }
  return _data + std::exchange(_size, _size + count);
}

template <bool kTinted, bool kAffine>
DrawList::Extent DrawList::ToClip(std::span<const Vertex> vertices, const Matrix4& to_clip, Color32 tint,
                                  Gpu::ClipVertex* out) {
  Extent extent;
  // Four lanes at a time, as `Project` sums each: the columns held here, since what the loop writes might otherwise be
  // the matrix, read again for each vertex.
  using Lanes = float __attribute__((vector_size(16)));
  const auto lanes = [](const Vector4& v) { return Lanes{v.x, v.y, v.z, v.w}; };
  const Lanes x = lanes(to_clip[0]), y = lanes(to_clip[1]), z = lanes(to_clip[2]), w = lanes(to_clip[3]);
  for (const Vertex& vertex : vertices) {
    const Vector3& p = vertex.position;
    const Lanes sum = x * Lanes{p.x, p.x, p.x, p.x} + y * Lanes{p.y, p.y, p.y, p.y} + z * Lanes{p.z, p.z, p.z, p.z} + w;
    const Vector4 position(sum[0], sum[1], sum[2], sum[3]);
    *out++ = {position, kTinted ? Tinted(vertex.color, tint) : vertex.color, vertex.uv};
    extent.Add<kAffine>(position);
  }
  return extent;
}

DrawList& DrawList::Shared() {
  static DrawList list;
  return list;
}

void DrawList::Begin(const Matrix4& view_projection, const Gpu::PixelBox& viewport) {
  const Weak<Camera> camera = Camera::Current();
  _replacement = camera ? camera->replacement_material : nullptr;
  _view_projection = view_projection;
  _viewport = viewport;
  _vertices.Shrink(0);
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
  const auto [lowest, highest] = RangeOf(indices);
  if (lowest < 0 || highest >= std::ssize(vertices)) ThrowBadIndex(lowest < 0 ? lowest : highest, vertices.size());
  const Matrix4 to_clip = _view_projection * local_to_world;
  const Color32 tint = piece.tint;
  const size_t first = _vertices.size();
  const std::span<const Vertex> used = vertices.subspan(lowest, highest - lowest + 1);
  Gpu::ClipVertex* const out = _vertices.Grow(used.size());
  // A white tint leaves every colour as it is, and a projection without perspective every w at 1.
  const bool tinted = tint != Color32(255, 255, 255, 255);
  const bool affine = to_clip[0].w == 0 && to_clip[1].w == 0 && to_clip[2].w == 0 && to_clip[3].w == 1;
  const Extent extent =
      affine
          ? (tinted ? ToClip<true, true>(used, to_clip, tint, out) : ToClip<false, true>(used, to_clip, tint, out))
          : (tinted ? ToClip<true, false>(used, to_clip, tint, out) : ToClip<false, false>(used, to_clip, tint, out));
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
      out[i - lowest].normal = length > 0 ? normal / length : Vector3(0);
    }
  }

  const Rect area = AreaOf(extent);
  if (!area.Overlaps(scissor.ToRect())) return _vertices.Shrink(first);

  Texture* texture = piece.texture ? piece.texture : piece.material->main_texture.get();
  if (texture && texture->IsRetired()) texture = nullptr;
  Material* material = _replacement ? _replacement.get() : piece.material;
  const std::span added(out, used.size());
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
  const size_t first_index = _piece_indices.size();
  _piece_indices.resize(first_index + indices.size());
  const auto offset = static_cast<int64_t>(first) - lowest;
  std::ranges::transform(indices, _piece_indices.begin() + static_cast<ptrdiff_t>(first_index),
                         [offset](int32_t index) { return static_cast<uint32_t>(index + offset); });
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
    Gpu::LoadGeometry(_viewport, _vertices.span(), _indices);
    int first_index = 0;
    for (const Batch& batch : batches) {
      Guarded([&] { Gpu::Draw(batch.state, first_index, batch.index_count); });
      first_index += batch.index_count;
    }
  }
  _vertices.Shrink(0);
  _placed.clear();
  _piece_indices.clear();
}

Rect DrawList::ToPixels(const Rect& rect, const Matrix4& local_to_world) const {
  const Matrix4 to_clip = _view_projection * local_to_world;
  Extent extent;
  for (const Vector2& corner :
       {rect.min(), Vector2(rect.xMin(), rect.yMax()), rect.max(), Vector2(rect.xMax(), rect.yMin())})
    extent.Add<false>(Project(to_clip, {corner, 0}));
  return AreaOf(extent);
}

Rect DrawList::AreaOf(const Extent& extent) const {
  const Rect view = _viewport.ToRect();
  if (extent.behind) return view;
  const Vector2 half = view.size() / 2.0F;
  return Rect::FromMinMax(view.center() + extent.min * half, view.center() + extent.max * half);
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
