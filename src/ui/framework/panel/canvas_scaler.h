#pragma once

#include "platform/scene/component.h"

namespace dravik {

/// Scales the canvas of its object so that the reference size just fits the screen. On a screen of another shape the
/// canvas is larger along one axis, and never smaller along the other.
class CanvasScaler final : public Component {
 public:
  Vector2 referenceResolution() const { return _reference; }
  void set_referenceResolution(Vector2 size);

 private:
  void OnUpdate() override { Apply(); }
  void Apply();

  Vector2 _reference;
};

}  // namespace dravik
