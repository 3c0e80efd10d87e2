/*
 * Adds no geometry, has no texture and asks for no size, yet keeps a raycast type that can be set.
 */
#pragma once

#include "ui/widgets/graphic/graphic.h"

namespace dravik {

/// An invisible touch area.
class EmptyImage : public Graphic {
 public:
  RECORD(EmptyImage, Graphic);
  /// Not in UI-tree files.
  MEMBER(RaycastType, raycastType_);

  RaycastType raycastType() const override { return raycastType_; }
  void set_raycastType(RaycastType type) override { raycastType_ = type; }
  float GetBestSize(int axis) override { return 0; }
  Ref<Texture> mainTexture() const override { return nullptr; }
  // Nothing here is built from the flags, so a rebuild has no work to do.
  void Rebuild(int flags) override {}
  void Clear() override;

 protected:
  void OnFillVBO(VertexHelper& vh) override {}
};

}  // namespace dravik
