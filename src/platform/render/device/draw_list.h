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

  Rect AreaOf(std::span<const Gpu::ClipVertex> vertices) const;
  Batch& BatchFor(const Gpu::DrawState& state, const Rect& area);
  bool Covers(const Batch& batch, const Rect& area) const;

  Matrix4 _view_projection;
  Weak<Material> _replacement;
  Gpu::PixelBox _viewport;
  std::vector<Gpu::ClipVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Placed> _placed;
  std::vector<uint32_t> _piece_indices;
  std::vector<Batch> _batches;
  int _batch_count = 0;
  int64_t _draw_calls = 0;
};

}  // namespace dravik
