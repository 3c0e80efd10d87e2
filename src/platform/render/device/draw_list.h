#pragma once

#include "platform/render/device/gpu.h"

namespace dravik {

/// Collects geometry in drawing order and draws it in few calls. A piece joins the earliest batch of the same state
/// that it can move back to: one after which nothing that it overlaps on the screen was added. It keeps its memory
/// from use to use.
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
  };

  /// The one list that all drawing shares.
  static DrawList& Shared();

  void Begin(const Matrix4& view_projection, const Gpu::PixelBox& viewport);
  /// Positions are pixels of the whole target, in front of everything whatever their z.
  void BeginInPixels();
  void Add(const Piece& piece, const Matrix4& local_to_world);
  void Flush();
  int64_t DrawCallCount() const { return _draw_calls; }

  /// The pixels that a rectangle in the xy plane of a local space covers.
  Rect ToPixels(const Rect& rect, const Matrix4& local_to_world) const;

 private:
  /// A piece in its batch: where it lies, and its run of `_piece_indices`. The pieces of all batches share one list,
  /// each batch chaining its own, so that the memory kept is bounded by what a view draws, however its pieces fall
  /// into batches from view to view.
  struct Placed {
    Rect area;
    int32_t first_index;
    int32_t index_count;
    int32_t next = -1;
  };

  struct Batch {
    Gpu::DrawState state;
    int32_t first = -1;
    int32_t last = -1;
    int32_t index_count = 0;
    Rect hull;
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
      if constexpr (!kAffine) {
        if (position.w != 1) at /= position.w;
      }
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
    size_t size() const { return _size; }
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
  Batch& BatchFor(const Gpu::DrawState& state, const Rect& area);
  bool Covers(const Batch& batch, const Rect& area) const;

  Matrix4 _view_projection;
  Weak<Material> _replacement;
  Gpu::PixelBox _viewport;
  ClipVertices _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Placed> _placed;
  std::vector<uint32_t> _piece_indices;
  std::vector<Batch> _batches;
  int _batch_count = 0;
  int64_t _draw_calls = 0;
};

}  // namespace dravik
