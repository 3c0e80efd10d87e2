#pragma once

#include "base/records/record_tables.h"
#include "platform/scene/scene_object.h"

namespace dravik {

class Camera;
class CanvasGroup;
class CanvasRenderer;
class Transform;

NAMED_ENUM(CanvasMode, Overlay = 0, Camera = 1, WorldSpace = 2);

/// Draws the canvas renderers on and below its object, in tree order. A root canvas on the screen or before a camera
/// places and sizes its own rectangle. A nested canvas answers with its root's mode, camera and scale; disabling it
/// hides its part of the tree.
class Canvas final : public Component {
 public:
  RECORD(Canvas, Component);
  MEMBER(bool, pixel_perfect);
  /// A nested canvas is then sorted among the root canvases and renderers, by its own order and distance.
  MEMBER(bool, override_sorting);
  /// Higher orders draw later; within one order, the nearer.
  MEMBER(int32_t, sorting_order);

  /// Raised each frame after the late updates, and by `ForceUpdateCanvases`: the time to rebuild layouts and meshes.
  static Multicast<>& WillRender();
  static void ForceUpdateCanvases();
  /// The enabled canvases, in the order they were enabled.
  static const Array<Canvas*>& All();

  /// No canvas stands above it.
  bool IsRoot() const { return &Root() == this; }
  Weak<Canvas> RootCanvas() const { return const_cast<Canvas*>(&Root()); }

  /// A camera canvas without a camera is an overlay.
  CanvasMode mode() const;
  void set_mode(CanvasMode mode);
  Weak<Camera> world_camera() const { return Root()._world_camera; }
  void set_world_camera(Weak<Camera> camera);
  /// The camera that turns screen points into points of this canvas; null for an overlay.
  Weak<Camera> EventCamera() const;
  float plane_distance() const { return Root()._plane_distance; }
  void set_plane_distance(float distance);
  /// Pixels per unit of the canvas.
  float scale_factor() const { return Root()._scale_factor; }
  void set_scale_factor(float factor);
  float reference_pixels_per_unit() const { return Root()._reference_pixels_per_unit; }
  void set_reference_pixels_per_unit(float pixels) { _reference_pixels_per_unit = pixels; }

  /// The part of the screen that the root covers.
  Rect PixelRect() const;
  /// The order that it is sorted by: its own, or that of the canvas it is drawn with.
  int EffectiveSortingOrder() const;
  /// The place of its root among all root canvases in the last frame; later ones are in front.
  int render_order() const { return Root()._render_order; }

  /// A point or rectangle of `element`'s local space moved to whole pixels, if the canvas is pixel-perfect.
  Vector2 PixelAdjustPoint(Vector2 point, const Transform& element) const;
  Rect PixelAdjustRect(const Rect& rect, const Transform& element) const;

  /// A step of the walks of `CanvasPass` over its part of the tree: an object with a renderer, a group or a canvas,
  /// in tree order, with the step of the nearest group above it and the end of the steps below it.
  struct WalkStep {
    CanvasRenderer* renderer;
    CanvasGroup* group;
    Canvas* canvas;
    const Transform* transform;
    int32_t group_above;
    int32_t end;
  };

  void OnParentChanged() override;
  void CopyStateFrom(const Component& original, const CloneMap& clones) override;
  bool ReadProperty(std::string_view property, const Value& value) override;

 private:
  friend class CanvasPass;

  struct Placement {
    Vector2 size;
    Vector3 position;
    Quaternion rotation;
    float scale = 0;

    bool operator==(const Placement&) const = default;
  };

  void OnEnable() override;
  void OnDisable() override;
  const Canvas& Root() const;
  void FitToScreen();

  CanvasMode _mode = CanvasMode::Overlay;
  Weak<Camera> _world_camera;
  float _plane_distance = 100;
  float _scale_factor = 1;
  float _reference_pixels_per_unit = 100;
  int _render_order = 0;

  Placement _placement;
  uint32_t _placed_version = 0;
  /// Made again when the structure of the tree changes, since what it holds is what the structure decides: the walks
  /// then pass over the objects that draw or fade alone.
  std::vector<WalkStep> _walk;
  uint32_t _walk_version = 0;
  mutable const Canvas* _root = nullptr;
  mutable uint32_t _root_version = 0;
};

}  // namespace dravik

// The field table of this record is built once, in canvas.cpp.
// clang-format off
#define DRAVIK_CANVAS_RECORDS(R) \
  R(dravik::Canvas)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CANVAS_RECORDS);
