#pragma once

#include "ui/widgets/graphic/graphic.h"

namespace dravik {

class RectMask2D;

/// A graphic that the nearest `RectMask2D` above it clips, and culls while it lies wholly outside.
class MaskableGraphic : public Graphic {
 public:
  bool cull() const { return _cull; }
  /// Enabled and not culled.
  bool visible() const { return _visible; }
  const Weak<RectMask2D>& clipper() const { return _clipper; }
  /// While its own size is being worked out, a graphic is not culled.
  void SetSizeDirty(bool dirty);
  Rect rootCanvasRect() const;

  // For its mask. The clip rectangle is in the root canvas's space, and absent when nothing is left of it.
  void RecalculateClipper() { UpdateClipParent(); }
  virtual void SetClipRect(const Optional<Rect>& clip);
  virtual void UpdateCull(bool changed, const Optional<Rect>& clip);

 protected:
  virtual void OnVisibleChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnSurroundingsChanged() override;

 private:
  friend class RectMask2D;

  void UpdateClipParent();
  bool CalcCull(const Optional<Rect>& clip) const;
  void SetCull(bool cull);
  void UpdateVisible();

  bool _cull = false;
  bool _visible = false;
  bool _tmp_size_dirty = false;
  /// The transform's version at the last culling test; absent when another test is due.
  Optional<uint32_t> _tested_version;
  Weak<RectMask2D> _clipper;
  StandardRegistry<MaskableGraphic>::Node _clip_node;
};

}  // namespace dravik
