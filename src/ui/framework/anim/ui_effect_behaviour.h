#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

class Canvas;
class CanvasGroup;
class RectMask2D;

/// On a particle effect inside a panel. Particles cannot be clipped or dimmed as widgets are, so it moves the effect
/// behind the camera while the panel is not drawn, the effect's node has left its masks or a group above it has faded
/// out wholly, as a page of a view stack does while another page shows.
class UIEffectBehaviour final : public Component {
 public:
  /// How much of its own size the node may stick out of a mask.
  static constexpr float ERROR_RATE = 0.25F;

  /// Call when the effect has been given its parent and its place.
  void Bind();
  void Unbind();
  bool CalculateVisible() const;

  /// Logs why the effect is hidden.
  bool DumpReason = false;

 private:
  void OnLateUpdate() override;

  Weak<RectTransform> _rt;
  Weak<Canvas> _canvas;
  /// The nearest first.
  Array<Weak<RectMask2D>> _filters;
  Array<Weak<CanvasGroup>> _groups;
  /// Absent while it is not bound.
  Optional<Vector3> _old_pos;
};

}  // namespace dravik
