#pragma once

#include <memory>
#include <new>
#include <utility>

#include "platform/render/device/gpu.h"

namespace dravik {

/// Collects geometry in drawing order and draws it in few calls. A piece joins the earliest batch of the same state
/// that it can move back to: one after which nothing that it overlaps on the screen was added. It keeps its memory
/// from use to use, and what it placed: a view whose pieces are all given again as they were draws the batches of the
/// last time, and one in which a few changed places those alone again and batches the rest as they lie.
/// Makes the elements that a vector grows by without a value, for room that is written whole once it has grown.
template <class T>
struct Unset : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = Unset<U>;
  };
  Unset() = default;
  template <class U>
  explicit Unset(const Unset<U>&) {}

  template <class U>
  void construct(U* at) {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
  }
};

class DrawList {
 public:
  /// Materials and textures must live until `Flush`.
  struct Piece {
    GeometryView geometry;
    Material* material = nullptr;
    /// Null leaves the material's main texture.
    Texture* texture = nullptr;
    Color tint = Color::White();
    /// In pixels of the target.
    Optional<Rect> clip;
    /// Multiplies the colour; read at the texture coordinates, scaled by `xy` and moved by `zw`.
    Texture* light_map = nullptr;
    Vector4 light_transform{1, 1, 0, 0};
    /// With a light map, the direction map read at the same place, and the normals of the geometry's vertices, one
    /// for each: the light then falls on what faces its direction.
    Texture* light_direction = nullptr;
    std::span<const Vector3> normals;
    /// Names the geometry's content: a piece given again with the same stamp, the same spans and all else the same
    /// is taken as it was placed. 0, for geometry that may change in place, places it every time.
    uint64_t stamp = 0;
  };

  /// A new stamp for geometry that changed.
  static uint64_t NewStamp();

  /// What one `Flush` drew: each call's state and the vertices of its triangles in order, wherever the list keeps
  /// them.
  struct Drawn {
    std::vector<Gpu::DrawState> states;
    std::vector<int32_t> index_counts;
    std::vector<Gpu::ClipVertex> vertices;

    bool operator==(const Drawn& other) const;
  };
  /// From now on every `Flush` adds what it drew to `views`, or none does, for null.
  static void Record(std::vector<Drawn>* views);
  /// Off, every list places all its pieces every time, as a view would be drawn from nothing.
  static void SetKeeping(bool keeping);

  /// The one list that all drawing shares.
  static DrawList& Shared();

  void Begin(const Matrix4& view_projection, const Gpu::PixelBox& viewport);
  /// Positions are pixels of the whole target, in front of everything whatever their z.
  void BeginInPixels();
  void Add(const Piece& piece, const Matrix4& local_to_world);

  /// Quads of one piece written straight into the list, each as its corners in the world, lower left, upper left,
  /// upper right and lower right, drawn as the triangles (0, 1, 2) and (0, 2, 3): what `Add` draws of such geometry
  /// under the identity matrix, bit for bit, without the geometry in between. `BeginQuads` reads the piece's material,
  /// texture, clip and light map, and places it every time, as geometry that changes; nothing else is added to the
  /// list until `EndQuads`.
  class Quads;
  /// Room for `count` quads at most.
  Quads BeginQuads(const Piece& piece, size_t count);
  void EndQuads(const Quads& quads);

  void Flush();
  int64_t DrawCallCount() const { return _draw_calls; }
  /// The draw calls of every list.
  static int64_t AllDrawCalls();
  /// How many pieces every list has placed, that is projected and written again.
  static int64_t PlacedCount();

  /// The pixels that a rectangle in the xy plane of a local space covers.
  Rect ToPixels(const Rect& rect, const Matrix4& local_to_world) const;

  /// The bytes that its lists keep room for.
  size_t RoomBytes() const;

 private:
  /// What a piece was given, by which a later one is known to be the same.
  struct Given {
    uint64_t stamp = 0;
    const Vertex* vertices = nullptr;
    size_t vertex_count = 0;
    const int32_t* indices = nullptr;
    size_t index_count = 0;
    Material* material = nullptr;
    /// The texture and the light map that the piece draws with, as retired ones drop out.
    Texture* texture = nullptr;
    Texture* light_map = nullptr;
    Vector4 light_transform{1, 1, 0, 0};
    Color tint;
    Optional<Rect> clip;
    Matrix4 local_to_world{1};

    /// By the bits of its numbers: a tint or a matrix that differs only in a zero's sign counts as another, and the
    /// piece is placed again.
    bool operator==(const Given& other) const;
  };

  /// A piece as placed: its batch's state, where it lies, and its run of `_piece_indices`. The pieces of all batches
  /// share one list, each batch chaining its own, so that the memory kept is bounded by what a view draws, however its
  /// pieces fall into batches from view to view.
  struct Placed {
    Given given;
    Gpu::DrawState state;
    Rect area;
    int32_t first_index = 0;
    int32_t index_count = 0;
    int32_t first_vertex = 0;
    int32_t vertex_count = 0;
    int32_t batch = -1;
    int32_t next = -1;
    /// Whether its texture could be drawn from the shared page, which is then asked again, and where it lay.
    bool may_share_page = false;
    Optional<Vector4> page_place;
  };

  struct Batch {
    Gpu::DrawState state;
    int32_t first = -1;
    int32_t last = -1;
    int32_t index_count = 0;
    Rect hull;
    int32_t piece_count = 0;
    /// The latest batch before it of the same state that a piece could still move back to when it began, or -1.
    int32_t same_before = -1;
  };

  /// Where the placed pieces lie, in cells of a grid over the viewport, each chaining the pieces that reach into it
  /// from the latest back, so that looking back for a batch tests the pieces near a piece alone. The cells keep their
  /// size in pixels, up to a largest count, so that a larger view of as many pieces on each pixel costs as much a
  /// piece.
  class Grid {
   public:
    void Clear(const Rect& view);
    void Add(int32_t piece, const Rect& area);
    /// Calls `visit(piece)` for the pieces that reach into the cells of `area`, the latest first in each cell, until
    /// it answers false; a piece in several cells more than once.
    template <class F>
    void Visit(const Rect& area, F visit) const;

   private:
    static constexpr float kCellSide = 32;
    static constexpr int kMostCells = 64;
    struct Link {
      int32_t piece;
      int32_t next;
    };
    /// The cells that `area` reaches into, as first and last column and row; none for an area that is not a number.
    bool CellsOf(const Rect& area, int (&cells)[4]) const;

    Vector2 _origin;
    Vector2 _cells_per_unit;
    int _columns = 0;
    int _rows = 0;
    std::vector<int32_t> _heads;
    std::vector<Link> _links;
  };

  /// Where positions in clip space fall, divided by their w.
  struct Extent {
    /// Affine where the projection keeps every w at 1, which nothing then need divide by: a position that was not
    /// finite still counts as behind.
    template <bool kAffine>
    void Add(const Vector4& position) {
      // A triangle that reaches behind the camera can cover anything.
      behind |= !(position.w > 0);
      Vector2 at(position.x, position.y);
      // A w of 1 divides to the same numbers: every position is divided, which costs less than asking.
      if constexpr (!kAffine) at /= position.w;
      min = glm::min(min, at);
      max = glm::max(max, at);
    }

    Vector2 min{std::numeric_limits<float>::max()};
    Vector2 max{-std::numeric_limits<float>::max()};
    bool behind = false;
  };

  /// The vertices in clip space. Room that it grows by is left unwritten, for the vertices that are written into it
  /// whole, so that adding a piece passes over its vertices once.
  class ClipVertices {
   public:
    ClipVertices() = default;
    ClipVertices(const ClipVertices&) = delete;
    ClipVertices& operator=(const ClipVertices&) = delete;
    ~ClipVertices();

    /// The first of `count` vertices more.
    Gpu::ClipVertex* Grow(size_t count);
    void Shrink(size_t size) { _size = size; }
    /// Empties it, and gives back its room beyond `room` vertices when it holds more than four times as much.
    void Fit(size_t room);
    size_t size() const { return _size; }
    size_t capacity() const { return _capacity; }
    std::span<Gpu::ClipVertex> span() const { return {_data, _size}; }

   private:
    Gpu::ClipVertex* _data = nullptr;
    size_t _size = 0;
    size_t _capacity = 0;
  };

  /// Writes the vertices in clip space, as tinted, to `out`, and says where they fall.
  template <bool kTinted, bool kAffine>
  static Extent ToClip(std::span<const Vertex> vertices, const Matrix4& to_clip, Color32 tint, Gpu::ClipVertex* out);
  Rect AreaOf(const Extent& extent) const;
  /// Whether the stamped piece at `ordinal` in the last time is given again, as it was placed.
  bool IsKept(int32_t ordinal, const Given& given, const Piece& piece) const;
  /// Projects the piece and writes its vertices and indices after all that the list holds; a piece off the scissor
  /// takes none.
  void Place(Placed& placed, const Piece& piece, const Gpu::PixelBox& scissor);
  /// What a piece draws with, and where its vertices lie, once they are written from `first` on as `added`, and the
  /// room for its `index_count` indices, which the caller writes; false for a piece off the scissor, whose vertices it
  /// drops. `within(added)` tells whether their texture coordinates stay within 0 to 1.
  template <class Within>
  bool Settle(Placed& placed, const Extent& extent, size_t first, std::span<Gpu::ClipVertex> added,
              Material* given_material, const Gpu::PixelBox& scissor, Texture* light_direction, size_t index_count,
              Within within);
  /// The scissor of a piece, and its state in `_placed`, as `Add` begins with it: null where the list keeps it as it
  /// was placed, or where it is off the viewport.
  Placed* Take(const Piece& piece, const Matrix4& local_to_world, Gpu::PixelBox& scissor);
  /// Whether its lists keep far more room than the last time used, which a time afresh gives back when it has done so
  /// for a while.
  bool Oversized() const;
  /// Drops what the list holds, for a time that places every piece.
  void Restart();
  /// Moves the kept pieces' vertices and indices together, over the room that pieces placed again have left behind.
  void Compact();
  /// Puts every piece into its batch, in order.
  void BatchAll();
  int32_t BatchFor(int32_t piece);
  /// The first batch from `first` on of the state, or a new one.
  int32_t JoinFrom(int32_t first, const Gpu::DrawState& state);
  /// Makes the indices that the batches draw, in their order.
  void Gather();
  void Record(std::span<const Batch> batches) const;

  Matrix4 _view_projection;
  /// What projects the corners of quads written in place, made for the first of them.
  Optional<Matrix4> _quads_to_clip;
  Weak<Material> _replacement;
  Gpu::PixelBox _viewport;
  ClipVertices _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Placed> _placed;
  /// Grown without zeros, as the indices of each piece are written whole once it has room.
  std::vector<uint32_t, Unset<uint32_t>> _piece_indices;
  /// The pieces in the order in which their runs lie, for `Compact`.
  std::vector<int32_t> _by_place;
  std::vector<Batch> _batches;
  Grid _grid;
  /// How many of the placed pieces the grid holds: it is brought up to a piece only when that piece looks into it.
  int32_t _gridded = 0;
  int _batch_count = 0;
  int64_t _draw_calls = 0;

  /// What the last `Flush` drew, which this time's pieces are compared with until `Flush`.
  bool _flushed = false;
  Matrix4 _flushed_view_projection;
  const Material* _flushed_replacement = nullptr;
  Gpu::PixelBox _flushed_viewport;
  /// Whether this time's pieces may still be the last time's, kept where they lie.
  bool _keeping = false;
  /// The pieces given since `Begin`, and whether any of them was placed again.
  int32_t _given = 0;
  bool _changed = false;
  /// How many times in a row it began with far more room than the last time used.
  int _oversized_times = 0;
  /// What the kept pieces' vertices and indices take; the rest are those of pieces placed again since.
  size_t _live_vertices = 0;
  size_t _live_indices = 0;
};

class DrawList::Quads {
 public:
  /// Four floats at a time: a point of the world as x, y and z in the first three.
  using Lanes = float __attribute__((vector_size(16)));
  /// What comparing two `Lanes` gives: each lane all ones where it held, else 0.
  using Mask = int32_t __attribute__((vector_size(16)));

  /// One of the quads that `BeginQuads` made room for. Inlined into the caller's loop, whose state it then keeps in
  /// registers when the caller works on a copy of it that nothing else sees until the loop is done.
  [[gnu::always_inline]] void Add(const std::array<Vector3, 4>& corners, Color32 color, const Rect& uv);
  [[gnu::always_inline]] void Add(const std::array<Lanes, 4>& corners, Color32 color, const Rect& uv);

 private:
  friend class DrawList;
  static constexpr float kMost = std::numeric_limits<float>::max();

  Lanes _x, _y, _z, _w;
  Gpu::ClipVertex* _vertices = nullptr;
  size_t _count = 0;
  size_t _written = 0;
  /// Where the corners fall, divided by their w, two corners at a time: the least and the greatest x and y of the even
  /// corners in the first two lanes, of the odd ones in the last two, which `EndQuads` takes together.
  Lanes _low{kMost, kMost, kMost, kMost};
  Lanes _high{-kMost, -kMost, -kMost, -kMost};
  /// Whether every corner so far lies before the camera, its w above 0, each corner's w tested in two lanes: a lane
  /// that is 0 tells of a corner behind it, or of one whose w is not a number.
  Mask _ahead{-1, -1, -1, -1};
  /// Whether every texture coordinate so far lies within 0 to 1.
  bool _within = true;
  /// Where its vertices begin in the list's.
  size_t _first = 0;
  /// Its place among the pieces given, or -1 for a piece off the scissor.
  int32_t _ordinal = -1;
  Gpu::PixelBox _scissor;
};

inline void DrawList::Quads::Add(const std::array<Vector3, 4>& corners, Color32 color, const Rect& uv) {
  const auto lanes = [](const Vector3& p) { return Lanes{p.x, p.y, p.z, 0}; };
  Add({lanes(corners[0]), lanes(corners[1]), lanes(corners[2]), lanes(corners[3])}, color, uv);
}

inline void DrawList::Quads::Add(const std::array<Lanes, 4>& corners, Color32 color, const Rect& uv) {
  if (_written == _count) ThrowBadIndex(static_cast<int64_t>(_written), static_cast<int64_t>(_count));
  const std::array<Vector2, 4> uvs{uv.min(), Vector2(uv.xMin(), uv.yMax()), uv.max(), Vector2(uv.xMax(), uv.yMin())};
  // The corners' coordinates are those of the rectangle's two corners.
  _within &= uv.xMin() >= 0 && uv.xMin() <= 1 && uv.yMin() >= 0 && uv.yMin() <= 1 && uv.xMax() >= 0 && uv.xMax() <= 1 &&
             uv.yMax() >= 0 && uv.yMax() <= 1;
  // Read once for the four corners, since what they write might otherwise be any of it.
  const Lanes x = _x, y = _y, z = _z, w = _w;
  Lanes low = _low, high = _high;
  Mask ahead = _ahead;
  Gpu::ClipVertex* const out = _vertices + 4 * _written++;
  Lanes clip[4];
  for (size_t corner = 0; corner < 4; ++corner) {
    // Summed as `ToClip` sums each, to the bit.
    const Lanes& p = corners[corner];
    clip[corner] =
        x * Lanes{p[0], p[0], p[0], p[0]} + y * Lanes{p[1], p[1], p[1], p[1]} + z * Lanes{p[2], p[2], p[2], p[2]} + w;
    out[corner] = {Vector4(clip[corner][0], clip[corner][1], clip[corner][2], clip[corner][3]), color, uvs[corner]};
  }
  // As `Extent::Add` takes each corner: a triangle that reaches behind the camera can cover anything, and every w is
  // divided, as one of 1 divides to the same numbers. The w that divides a corner's lanes is the one tested for it.
  const auto take = [&](const Lanes& even, const Lanes& odd) {
    const Lanes divisor{even[3], even[3], odd[3], odd[3]};
    ahead &= divisor > Lanes{0, 0, 0, 0};
    const Lanes at = Lanes{even[0], even[1], odd[0], odd[1]} / divisor;
    low = at < low ? at : low;
    high = at > high ? at : high;
  };
  take(clip[0], clip[1]);
  take(clip[2], clip[3]);
  _low = low;
  _high = high;
  _ahead = ahead;
}

}  // namespace dravik
