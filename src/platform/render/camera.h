#pragma once

#include "base/records/record_tables.h"
#include "platform/render/textures/render_texture.h"
#include "platform/scene/scene_object.h"

namespace dravik {

class Material;

/// What a camera wipes before it draws. There is no sky, so `Skybox` is the background colour too.
NAMED_ENUM(CameraClear, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4);

/// Draws the renderers and canvases on its layers, looking along its transform's +z. Screen points are pixels from
/// the lower left corner, viewport points run from 0 to 1, and the z of both is the distance in front of the camera.
class DrawList;

class Camera final : public Component {
 public:
  RECORD(Camera, Component);
  Camera();
  ~Camera() override;
  /// Cameras draw in ascending depth.
  MEMBER(float, depth);
  MEMBER(CameraClear, clear_mode, CameraClear::SolidColor);
  MEMBER(Color, background_color, 0, 0, 0, 1);
  /// One bit a layer.
  MEMBER(int32_t, culling_mask, kAllLayers);
  /// The part of the target that it draws to, from 0 to 1.
  MEMBER(Rect, viewport, 0, 0, 1, 1);
  MEMBER(bool, orthographic);
  /// Half the visible height.
  MEMBER(float, orthographic_size, 5);
  /// Vertical, in degrees.
  MEMBER(float, field_of_view, 60);
  MEMBER(float, near_clip, 0.3F);
  MEMBER(float, far_clip, 1000);
  /// Null for the screen.
  Ref<RenderTexture> target_texture;
  /// Takes the place of the viewport's own width / height.
  Optional<float> custom_aspect;
  /// For debugging: everything is drawn with this, in its own texture.
  Ref<Material> replacement_material;

  /// The first enabled camera whose object is tagged "MainCamera".
  static Weak<Camera> Main();
  /// The one that is drawing now.
  static Weak<Camera> Current();
  /// The enabled cameras, in the order they were enabled.
  static const Array<Camera*>& All();

  /// Draws now, even while it is disabled.
  void Render();
  /// The list that its view is drawn into, kept from frame to frame, so that a view in which nothing changed draws
  /// the batches of the last.
  DrawList& ViewList();
  /// The order in which its view drew what it saw the last time, each by its place among what it gathered, kept for a
  /// view that gathers the same again, as a still scene does, so that the order is tried before it is sorted.
  std::vector<uint32_t>& DrawnOrder() { return _drawn_order; }

  bool Sees(int layer) const { return MaskHasLayer(culling_mask, layer); }
  Rect PixelRect() const;
  float aspect() const;
  /// The world height that fills the view at this distance.
  float ViewHeightAt(float distance) const;
  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix() const;
  /// Its rotation in the world as a matrix, made again only once its transform has changed.
  const glm::mat3& TurnToWorld() const;

  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
  Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
  /// Both start on the near plane.
  Ray ViewportPointToRay(Vector2 point) const;
  Ray ScreenPointToRay(Vector2 point) const;

  void CopyStateFrom(const Component& original, const CloneMap& clones) override;

 private:
  Vector2 ViewSizeAt(float distance) const { return ViewHeightAt(distance) * Vector2(aspect(), 1); }
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<DrawList> _view_list;
  std::vector<uint32_t> _drawn_order;
  /// The transform and its version that `_turn` was made of.
  mutable const Transform* _turned_by = nullptr;
  mutable uint32_t _turned_at = 0;
  mutable glm::mat3 _turn{1};
};

/// The ray of a screen point through a canvas's event camera, or through none for an overlay.
Ray ScreenPointToRay(const Weak<Camera>& camera, Vector2 point);
/// The same way back.
Vector2 WorldToScreenPoint(const Weak<Camera>& camera, Vector3 point);

}  // namespace dravik

// The field table of this record is built once, in camera.cpp.
// clang-format off
#define DRAVIK_CAMERA_RECORDS(R) \
  R(dravik::Camera)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CAMERA_RECORDS);
