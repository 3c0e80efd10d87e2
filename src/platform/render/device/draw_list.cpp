#include "platform/render/device/draw_list.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/render/camera.h"
#include "platform/render/device/shared_page.h"
#include "platform/render/graphics.h"

namespace dravik {
namespace {

/// How many batches a piece may move back over. Bounds the cost of a list in which nothing can be merged.
constexpr int kMaxLookBack = 24;
/// How many pieces of the later batches that a piece may overlap are looked at one by one, before the grid, and how
/// many batches within reach are few enough to look for the piece's state among them first.
constexpr int32_t kFewNearPieces = 48;
constexpr int32_t kFewBatches = 8;
/// A piece of at least this many pixels looks among the pieces of the later batches for one that it overlaps, before
/// the grid, since it covers many of the grid's cells.
constexpr float kLargeArea = 128 * 128;
/// A view of at most this many pieces finds what a piece overlaps without the grid.
constexpr int32_t kFewPieces = 64;
/// What the list may hold beyond twice its kept pieces, in vertices and indices of pieces placed again, before the kept
/// pieces move together over the room left behind: a few texts changed from frame to frame then seldom move them.
constexpr size_t kSpareVertices = 2048;
constexpr size_t kSpareIndices = 3072;
constexpr size_t kSparePieces = 256;
/// How many times in a row a list keeps far more room than it uses before it gives that back, so that a burst of
/// particles now and then is not grown for again each time.
constexpr int kOversizedTimes = 120;

std::atomic<uint64_t> g_stamps = 0;
int64_t g_placed = 0;
int64_t g_all_draw_calls = 0;
bool g_keeping = true;
std::vector<DrawList::Drawn>* g_record = nullptr;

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
bool MaterialDrawsFromCopy(const Material& material) {
  return material.shader()->effect == ShaderEffect::Textured && !material.IsKeywordEnabled("MASK") &&
         material.GetTextureTransform(kMainTextureProperty) == Vector4(1, 1, 0, 0);
}

/// Empties it, and gives back its room beyond `room` elements when it holds more than four times as much.
template <class T, class Allocator>
void Fit(std::vector<T, Allocator>& list, size_t room) {
  list.clear();
  if (list.capacity() <= 4 * room) return;
  std::vector<T, Allocator>().swap(list);
  list.reserve(room);
}

bool CoordinatesWithin(std::span<const Gpu::ClipVertex> vertices) {
  return std::ranges::all_of(vertices, [](const Gpu::ClipVertex& vertex) {
    return vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1;
  });
}

}  // namespace

DrawList::ClipVertices::~ClipVertices() { std::free(_data); }

Gpu::ClipVertex* DrawList::ClipVertices::Grow(size_t count) {
  // Plain numbers, which move as bytes: the vectors' copies are written out only because their default is zero.
  static_assert(std::is_trivially_destructible_v<Gpu::ClipVertex> && std::is_standard_layout_v<Gpu::ClipVertex> &&
                alignof(Gpu::ClipVertex) <= alignof(std::max_align_t));
  if (_size + count > _capacity) {
    const size_t capacity = std::max(_size + count, 2 * _capacity);
    // A large view's room is a block mapped on its own, whose pages the system moves into the larger block rather than
    // copy them: a list that grows for a window opened on top of others never holds its old room and the copy at once.
    void* const data = std::realloc(_data, capacity * sizeof(Gpu::ClipVertex));
    if (!data) throw std::bad_alloc();
    _data = static_cast<Gpu::ClipVertex*>(data);
    _capacity = capacity;
  }
  return _data + std::exchange(_size, _size + count);
}

void DrawList::ClipVertices::Fit(size_t room) {
  _size = 0;
  if (_capacity <= 4 * room) return;
  std::free(std::exchange(_data, nullptr));
  _capacity = 0;
  if (room == 0) return;
  _data = static_cast<Gpu::ClipVertex*>(std::malloc(room * sizeof(Gpu::ClipVertex)));
  if (!_data) throw std::bad_alloc();
  _capacity = room;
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

uint64_t DrawList::NewStamp() { return ++g_stamps; }

void DrawList::Begin(const Matrix4& view_projection, const Gpu::PixelBox& viewport) {
  const Weak<Camera> camera = Camera::Current();
  _replacement = camera ? camera->replacement_material : nullptr;
  _view_projection = view_projection;
  _quads_to_clip.reset();
  _viewport = viewport;
  const bool worn = _vertices.size() > 2 * _live_vertices + kSpareVertices ||
                    _piece_indices.size() > 2 * _live_indices + kSpareIndices;
  _oversized_times = Oversized() ? _oversized_times + 1 : 0;
  _keeping = g_keeping && _flushed && _oversized_times <= kOversizedTimes &&
             view_projection == _flushed_view_projection && viewport == _flushed_viewport &&
             _replacement.get() == _flushed_replacement;
  _flushed = false;
  if (!_keeping) Restart();
  _given = 0;
  _changed = !_keeping;
  // Pieces placed every time, as particles are, leave their old room behind them each time: what is kept moves
  // together over it, rather than every piece of the view being placed again.
  if (_keeping && worn) Compact();
}

bool DrawList::Oversized() const {
  return _vertices.capacity() > 4 * (2 * _live_vertices + kSpareVertices) ||
         _piece_indices.capacity() > 4 * (2 * _live_indices + kSpareIndices) ||
         _placed.capacity() > 4 * std::max(_placed.size(), kSparePieces);
}

void DrawList::Restart() {
  _keeping = false;
  if (_oversized_times > kOversizedTimes) {
    // Room for twice what the last time drew and the spare is what a view keeps using; what a far larger view grew,
    // such as a long list since closed, is given back.
    _vertices.Fit(2 * _live_vertices + kSpareVertices);
    Fit(_piece_indices, 2 * _live_indices + kSpareIndices);
    Fit(_placed, std::max(_placed.size(), kSparePieces));
    Fit(_indices, std::max(_live_indices, kSpareIndices));
    _oversized_times = 0;
  }
  _vertices.Shrink(0);
  _placed.clear();
  _piece_indices.clear();
}

void DrawList::Compact() {
  // Each run moves down to the end of the one that lies before it, so that what it moves over has moved already.
  const auto sort_by = [&](int32_t Placed::* start) {
    std::ranges::sort(_by_place, {}, [&](int32_t piece) { return _placed[piece].*start; });
  };
  _by_place.clear();
  for (int32_t piece = 0; piece < std::ssize(_placed); ++piece) {
    if (_placed[piece].index_count > 0) _by_place.push_back(piece);
  }
  sort_by(&Placed::first_vertex);
  Gpu::ClipVertex* const vertices = _vertices.span().data();
  int32_t vertex_end = 0;
  for (const int32_t piece : _by_place) {
    Placed& placed = _placed[piece];
    if (const auto shift = static_cast<uint32_t>(placed.first_vertex - vertex_end); shift != 0) {
      std::memmove(vertices + vertex_end, vertices + placed.first_vertex,
                   static_cast<size_t>(placed.vertex_count) * sizeof(Gpu::ClipVertex));
      for (uint32_t& index : std::span(_piece_indices).subspan(placed.first_index, placed.index_count)) index -= shift;
      placed.first_vertex = vertex_end;
    }
    vertex_end += placed.vertex_count;
  }
  _vertices.Shrink(vertex_end);
  sort_by(&Placed::first_index);
  int32_t index_end = 0;
  for (const int32_t piece : _by_place) {
    Placed& placed = _placed[piece];
    if (placed.first_index != index_end) {
      std::memmove(_piece_indices.data() + index_end, _piece_indices.data() + placed.first_index,
                   static_cast<size_t>(placed.index_count) * sizeof(uint32_t));
      placed.first_index = index_end;
    }
    index_end += placed.index_count;
  }
  _piece_indices.resize(index_end);
  // The indices gathered the last time point where the vertices lay.
  _changed = true;
}

void DrawList::BeginInPixels() {
  const Gpu::PixelBox target = Gpu::TargetBox();
  Matrix4 projection(0);
  projection[0].x = 2.0F / target.width;
  projection[1].y = 2.0F / target.height;
  projection[3] = {-1, -1, -1, 1};
  Begin(projection, target);
}

// Inlined into `Add`: a still frame gives every piece, and this is most of its time.
[[gnu::always_inline]] inline DrawList::Placed* DrawList::Take(const Piece& piece, const Matrix4& local_to_world,
                                                               Gpu::PixelBox& scissor) {
  const auto [vertices, indices] = piece.geometry;
  scissor = piece.clip ? Gpu::PixelBox::Around(*piece.clip).Intersect(_viewport) : _viewport;
  if (scissor.IsEmpty()) return nullptr;

  Texture* texture = piece.texture ? piece.texture : piece.material->main_texture.get();
  if (texture && texture->IsRetired()) texture = nullptr;
  Texture* light_map = piece.light_map && !piece.light_map->IsRetired() ? piece.light_map : nullptr;
  const Given given{.stamp = piece.stamp,
                    .vertices = vertices.data(),
                    .vertex_count = vertices.size(),
                    .indices = indices.data(),
                    .index_count = indices.size(),
                    .material = piece.material,
                    .texture = texture,
                    .light_map = light_map,
                    .light_transform = light_map ? piece.light_transform : Vector4(1, 1, 0, 0),
                    .tint = piece.tint,
                    .clip = piece.clip,
                    .local_to_world = local_to_world};
  const int32_t ordinal = _given++;
  // Geometry that may change in place is placed every time, without asking.
  if (_keeping && given.stamp != 0 && IsKept(ordinal, given, piece)) return nullptr;
  // Until one piece is kept, nothing of the last time need stay.
  if (ordinal == 0) Restart();
  _changed = true;
  if (ordinal == std::ssize(_placed)) _placed.emplace_back();
  Placed& placed = _placed[ordinal];
  // Unstamped until placed, so that a piece that throws is given its error again the next time.
  placed = {.given = given};
  placed.given.stamp = 0;
  return &placed;
}

void DrawList::Add(const Piece& piece, const Matrix4& local_to_world) {
  if (piece.geometry.indices.empty() || !piece.material) return;
  Gpu::PixelBox scissor;
  Placed* const placed = Take(piece, local_to_world, scissor);
  if (!placed) return;
  Place(*placed, piece, scissor);
  placed->given.stamp = piece.stamp;
}

DrawList::Quads DrawList::BeginQuads(const Piece& piece, size_t count) {
  Quads quads;
  // Taken before the room is made, since a list that begins afresh drops what it holds.
  if (piece.material) {
    if (Placed* const placed = Take({.material = piece.material,
                                     .texture = piece.texture,
                                     .tint = Color::White(),
                                     .clip = piece.clip,
                                     .light_map = piece.light_map,
                                     .light_transform = piece.light_transform},
                                    Matrix4(), quads._scissor))
      quads._ordinal = static_cast<int32_t>(placed - _placed.data());
  }
  // As `Place` makes it for such a piece, to the bit, once for the time.
  if (!_quads_to_clip) _quads_to_clip = _view_projection * Matrix4();
  const Matrix4& to_clip = *_quads_to_clip;
  const auto lanes = [](const Vector4& v) { return Quads::Lanes{v.x, v.y, v.z, v.w}; };
  quads._x = lanes(to_clip[0]);
  quads._y = lanes(to_clip[1]);
  quads._z = lanes(to_clip[2]);
  quads._w = lanes(to_clip[3]);
  quads._count = count;
  quads._first = _vertices.size();
  quads._vertices = _vertices.Grow(4 * count);
  return quads;
}

void DrawList::EndQuads(const Quads& quads) {
  const size_t used = 4 * quads._written;
  _vertices.Shrink(quads._first + used);
  if (quads._ordinal < 0) return _vertices.Shrink(quads._first);
  Placed& placed = _placed[quads._ordinal];
  ++g_placed;
  const auto within = [&](std::span<const Gpu::ClipVertex>) { return quads._within; };
  Extent extent;
  extent.min = glm::min(Vector2(quads._low[0], quads._low[1]), Vector2(quads._low[2], quads._low[3]));
  extent.max = glm::max(Vector2(quads._high[0], quads._high[1]), Vector2(quads._high[2], quads._high[3]));
  const Quads::Mask ahead = quads._ahead;
  extent.behind = !(ahead[0] & ahead[1] & ahead[2] & ahead[3]);
  if (!Settle(placed, extent, quads._first, std::span(quads._vertices, used), placed.given.material, quads._scissor,
              nullptr, 6 * quads._written, within))
    return;
  uint32_t* out = _piece_indices.data() + placed.first_index;
  const auto end = static_cast<uint32_t>(quads._first + used);
  for (auto corner = static_cast<uint32_t>(quads._first); corner < end; corner += 4) {
    out[0] = corner;
    out[1] = corner + 1;
    out[2] = corner + 2;
    out[3] = corner;
    out[4] = corner + 2;
    out[5] = corner + 3;
    out += 6;
  }
}

bool DrawList::Given::operator==(const Given& other) const {
  // What comes before the clip is pointers, counts and floats without a gap between them.
  constexpr size_t kPlain = offsetof(Given, clip);
  static_assert(kPlain == 8 * sizeof(uint64_t) + sizeof(Vector4) + sizeof(Color), "no gap before the clip");
  static_assert(sizeof(Matrix4) == 16 * sizeof(float), "a matrix is its floats alone");
  return std::memcmp(this, &other, kPlain) == 0 && clip == other.clip &&
         std::memcmp(&local_to_world, &other.local_to_world, sizeof(Matrix4)) == 0;
}

bool DrawList::IsKept(int32_t ordinal, const Given& given, const Piece& piece) const {
  // Normals are not part of what is compared, so a piece lit by direction is placed every time; the caller asks only
  // for stamped pieces.
  if (ordinal >= std::ssize(_placed) || piece.light_direction) return false;
  const Placed& was = _placed[ordinal];
  if (!(was.given == given)) return false;
  if (!was.may_share_page) return true;
  // The page may have given the texture's cell to another, and the material may now draw otherwise.
  const Material& material = _replacement ? *_replacement : *given.material;
  if (!was.page_place.has_value() && !MaterialDrawsFromCopy(material)) return true;
  const auto place = MaterialDrawsFromCopy(material)
                         ? SharedPage::Shared().PlaceOf(static_cast<ImageTexture&>(*given.texture))
                         : std::nullopt;
  if (!place) return !was.page_place.has_value();
  return was.page_place == place->transform && was.state.texture == place->page;
}

void DrawList::Place(Placed& placed, const Piece& piece, const Gpu::PixelBox& scissor) {
  ++g_placed;
  const auto [vertices, indices] = piece.geometry;
  const Matrix4& local_to_world = placed.given.local_to_world;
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
  Texture* const light_map = placed.given.light_map;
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

  const auto within = [](std::span<const Gpu::ClipVertex> added) { return CoordinatesWithin(added); };
  if (!Settle(placed, extent, first, std::span(out, used.size()), piece.material, scissor, light_direction,
              indices.size(), within))
    return;
  const auto offset = static_cast<int64_t>(first) - lowest;
  std::ranges::transform(indices, _piece_indices.begin() + placed.first_index,
                         [offset](int32_t index) { return static_cast<uint32_t>(index + offset); });
}

template <class Within>
[[gnu::always_inline]] inline bool DrawList::Settle(Placed& placed, const Extent& extent, size_t first,
                                                    std::span<Gpu::ClipVertex> added, Material* given_material,
                                                    const Gpu::PixelBox& scissor, Texture* light_direction,
                                                    size_t index_count, Within within) {
  placed.area = AreaOf(extent);
  if (!placed.area.Overlaps(scissor.ToRect())) {
    _vertices.Shrink(first);
    return false;
  }

  Texture* texture = placed.given.texture;
  Texture* const light_map = placed.given.light_map;
  Material* material = _replacement ? _replacement.get() : given_material;
  // The light map reads the texture's own coordinates, which a copy on the shared page would move.
  placed.may_share_page = !light_map && texture && SharedPage::Takes(*texture) && within(added);
  if (placed.may_share_page && MaterialDrawsFromCopy(*material)) {
    if (const auto place = SharedPage::Shared().PlaceOf(static_cast<ImageTexture&>(*texture))) {
      const Vector2 scale(place->transform.x, place->transform.y);
      const Vector2 offset(place->transform.z, place->transform.w);
      for (Gpu::ClipVertex& vertex : added) vertex.uv = vertex.uv * scale + offset;
      texture = place->page;
      placed.page_place = place->transform;
    }
  }
  placed.state = {material, texture, scissor, light_map, placed.given.light_transform, light_direction};
  placed.first_vertex = static_cast<int32_t>(first);
  placed.vertex_count = static_cast<int32_t>(added.size());
  placed.first_index = static_cast<int32_t>(_piece_indices.size());
  placed.index_count = static_cast<int32_t>(index_count);
  _piece_indices.resize(placed.first_index + index_count);
  return true;
}

void DrawList::Flush() {
  if (_given != std::ssize(_placed)) {
    _changed = true;
    _placed.erase(_placed.begin() + _given, _placed.end());
  }
  if (_changed) {
    BatchAll();
    Gather();
  }
  _flushed = true;
  _flushed_view_projection = _view_projection;
  _flushed_viewport = _viewport;
  _flushed_replacement = _replacement.get();

  const std::span batches(_batches.data(), _batch_count);
  if (g_record) Record(batches);
  if (batches.empty()) return;
  _draw_calls += std::ssize(batches);
  g_all_draw_calls += std::ssize(batches);
  if (Graphics::IsRasterising()) {
    Gpu::LoadGeometry(_viewport, _vertices.span(), _indices);
    int first_index = 0;
    for (const Batch& batch : batches) {
      Guarded([&] { Gpu::Draw(batch.state, first_index, batch.index_count); });
      first_index += batch.index_count;
    }
  }
}

void DrawList::BatchAll() {
  _batch_count = 0;
  _grid.Clear(_viewport.ToRect());
  _gridded = 0;
  _live_vertices = 0;
  _live_indices = 0;
  for (int32_t i = 0; i < std::ssize(_placed); ++i) {
    Placed& placed = _placed[i];
    _live_vertices += placed.vertex_count;
    _live_indices += placed.index_count;
    if (placed.index_count == 0) continue;
    placed.batch = BatchFor(i);
    placed.next = -1;
    Batch& batch = _batches[placed.batch];
    if (batch.last < 0) {
      batch.first = i;
      batch.hull = placed.area;
    } else {
      _placed[batch.last].next = i;
      batch.hull = Hull(batch.hull, placed.area);
    }
    batch.last = i;
    batch.index_count += placed.index_count;
    ++batch.piece_count;
  }
}

int32_t DrawList::BatchFor(int32_t piece) {
  // The piece moves back as far as nothing that it overlaps lets it: it may join a batch that it overlaps, since it
  // comes last in it, but none before that. The earliest batch of its state on the way takes it, which leaves the
  // later ones free for pieces that lie under it, as the parts of a row of cards alternate between two textures.
  // Nothing lies before the earliest batch that it may move back to, so what that holds cannot keep it from going
  // further, and the pieces that it overlaps are found among those near it.
  const Placed& placed = _placed[piece];
  const Rect& area = placed.area;
  const int32_t earliest = std::max(_batch_count - kMaxLookBack, 0);
  // Of its state within reach, the earliest batch takes it unless it overlaps a piece of a later batch, which only a
  // later batch whose hull it overlaps can hold. That batch is known at once where the last batch has its state, as
  // the runs of one effect's particles follow one another, or where few batches lie within reach; then, where the
  // later batches whose hulls it overlaps hold few pieces, those alone are looked at, the latest batch first.
  int32_t same = -1;
  if (_batch_count > 0 && _batches[_batch_count - 1].state == placed.state) {
    same = _batch_count - 1;
    while (_batches[same].same_before >= earliest) same = _batches[same].same_before;
  } else if (_batch_count - earliest <= kFewBatches || area.width * area.height >= kLargeArea) {
    for (int32_t i = earliest; i < _batch_count && same < 0; ++i) {
      if (_batches[i].state == placed.state) same = i;
    }
    if (same < 0) return JoinFrom(_batch_count, placed.state);
  }
  if (same >= 0) {
    int32_t near_pieces = 0;
    for (int32_t i = _batch_count - 1; i > same && near_pieces <= kFewNearPieces; --i) {
      if (_batches[i].hull.Overlaps(area)) near_pieces += _batches[i].piece_count;
    }
    if (near_pieces == 0) return same;
    // A large piece mostly overlaps a piece of the first of them at once, where the grid would walk its many cells:
    // it looks at a few pieces whatever they hold, and at the grid only if those tell nothing.
    int32_t budget = near_pieces <= kFewNearPieces            ? near_pieces
                     : area.width * area.height >= kLargeArea ? kFewNearPieces
                                                              : 0;
    for (int32_t i = _batch_count - 1; i > same && budget > 0; --i) {
      if (!_batches[i].hull.Overlaps(area)) continue;
      for (int32_t other = _batches[i].first; other >= 0 && budget > 0; other = _placed[other].next, --budget) {
        if (_placed[other].area.Overlaps(area)) return JoinFrom(i, placed.state);
      }
    }
    if (near_pieces <= kFewNearPieces) return same;
  }

  int32_t after = earliest;
  const auto look = [&](int32_t other) {
    const Placed& near = _placed[other];
    if (near.batch > after && near.area.Overlaps(area) && _batches[near.batch].hull.Overlaps(area)) after = near.batch;
    return after < _batch_count - 1;
  };
  if (std::ssize(_placed) <= kFewPieces) {
    // A view of few pieces looks at each batched before this one, for less than the grid takes to fill.
    for (int32_t other = 0; other < piece; ++other) {
      if (_placed[other].index_count > 0 && !look(other)) break;
    }
    return JoinFrom(after, placed.state);
  }
  // The grid holds the pieces before this one, added as they come, so that a look into it finds what it did before.
  for (; _gridded < piece; ++_gridded) {
    if (_placed[_gridded].index_count > 0) _grid.Add(_gridded, _placed[_gridded].area);
  }
  _grid.Visit(area, look);
  return JoinFrom(after, placed.state);
}

int32_t DrawList::JoinFrom(int32_t first, const Gpu::DrawState& state) {
  for (int32_t i = first; i < _batch_count; ++i) {
    if (_batches[i].state == state) return i;
  }
  // A new batch, which knows the latest before it of its state that later pieces may still move back to.
  int32_t same_before = -1;
  for (int32_t i = first - 1; i >= std::max(_batch_count - kMaxLookBack, 0); --i) {
    if (_batches[i].state == state) {
      same_before = i;
      break;
    }
  }
  if (_batch_count == std::ssize(_batches)) _batches.emplace_back();
  _batches[_batch_count] = {.state = state, .same_before = same_before};
  return _batch_count++;
}

void DrawList::Gather() {
  size_t count = 0;
  for (const Batch& batch : std::span(_batches.data(), _batch_count)) count += batch.index_count;
  _indices.resize(count);
  uint32_t* out = _indices.data();
  for (const Batch& batch : std::span(_batches.data(), _batch_count)) {
    for (int32_t i = batch.first; i >= 0; i = _placed[i].next) {
      const auto run = std::span(_piece_indices).subspan(_placed[i].first_index, _placed[i].index_count);
      out = std::ranges::copy(run, out).out;
    }
  }
}

void DrawList::Grid::Clear(const Rect& view) {
  const auto count = [](float side) {
    return std::clamp(static_cast<int>(std::ceil(side / kCellSide)), 1, kMostCells);
  };
  _origin = view.min();
  _columns = count(view.width);
  _rows = count(view.height);
  _cells_per_unit = Vector2(_columns, _rows) / glm::max(view.size(), Vector2(1));
  _heads.assign(static_cast<size_t>(_columns) * _rows, -1);
  _links.clear();
}

bool DrawList::Grid::CellsOf(const Rect& area, int (&cells)[4]) const {
  const Vector2 low = (area.min() - _origin) * _cells_per_unit;
  const Vector2 high = (area.max() - _origin) * _cells_per_unit;
  // Neither a piece that is not a number nor one turned inside out overlaps anything.
  if (!(low.x <= high.x && low.y <= high.y)) return false;
  // Clamped, pieces beyond the view fall into its edge cells, and two that overlap still share one.
  const auto cell = [](float at, int count) {
    return at <= 0 ? 0 : at >= count - 1 ? count - 1 : static_cast<int>(at);
  };
  cells[0] = cell(low.x, _columns);
  cells[1] = cell(high.x, _columns);
  cells[2] = cell(low.y, _rows);
  cells[3] = cell(high.y, _rows);
  return true;
}

void DrawList::Grid::Add(int32_t piece, const Rect& area) {
  int cells[4];
  if (!CellsOf(area, cells)) return;
  // The piece's links are added at once, with one test of the list's room.
  auto next = static_cast<int32_t>(_links.size());
  _links.resize(_links.size() + static_cast<size_t>(cells[1] - cells[0] + 1) * (cells[3] - cells[2] + 1));
  Link* link = _links.data() + next;
  for (int y = cells[2]; y <= cells[3]; ++y) {
    for (int x = cells[0]; x <= cells[1]; ++x) {
      int32_t& head = _heads[y * _columns + x];
      *link++ = {piece, head};
      head = next++;
    }
  }
}

template <class F>
void DrawList::Grid::Visit(const Rect& area, F visit) const {
  int cells[4];
  if (!CellsOf(area, cells)) return;
  for (int y = cells[2]; y <= cells[3]; ++y) {
    for (int x = cells[0]; x <= cells[1]; ++x) {
      for (int32_t link = _heads[y * _columns + x]; link >= 0; link = _links[link].next) {
        if (!visit(_links[link].piece)) return;
      }
    }
  }
}

bool DrawList::Drawn::operator==(const Drawn& other) const {
  const auto same = [](const Gpu::ClipVertex& a, const Gpu::ClipVertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv && a.normal == b.normal;
  };
  return states == other.states && index_counts == other.index_counts &&
         std::ranges::equal(vertices, other.vertices, same);
}

void DrawList::Record(std::vector<Drawn>* views) { g_record = views; }

void DrawList::SetKeeping(bool keeping) { g_keeping = keeping; }

void DrawList::Record(std::span<const Batch> batches) const {
  Drawn& drawn = g_record->emplace_back();
  for (const Batch& batch : batches) {
    drawn.states.push_back(batch.state);
    drawn.index_counts.push_back(batch.index_count);
  }
  for (const uint32_t index : _indices) drawn.vertices.push_back(_vertices.span()[index]);
}

size_t DrawList::RoomBytes() const {
  return _vertices.capacity() * sizeof(Gpu::ClipVertex) + (_indices.capacity() + _piece_indices.capacity()) * 4 +
         _placed.capacity() * sizeof(Placed) + _batches.capacity() * sizeof(Batch);
}

int64_t DrawList::AllDrawCalls() { return g_all_draw_calls; }

int64_t DrawList::PlacedCount() { return g_placed; }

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

}  // namespace dravik
