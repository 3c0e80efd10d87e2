#pragma once

#include "ui/widgets/graphic/maskable_graphic.h"

namespace dravik {

/// Clips the maskable graphics below its object, and the pointer, to its rectangle and those of the masks around it.
class RectMask2D : public UIBehaviour, public IRaycastFilter {
 public:
  void AddClippable(MaskableGraphic& graphic);
  void PerformClipping();
  Rect rootCanvasRect() const;
  /// Whether `other` lies inside, but for `error_rate` of its own size on each side.
  bool Contains(const RectTransform& other, float error_rate) const;
  bool IsRaycastLocationValid(const Ray& pointer) const override;

 protected:
  void OnInitState() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override { _should_recalculate_clippers = true; }
  void OnSurroundingsChanged() override { _should_recalculate_clippers = true; }

 private:
  void Notify2DMaskStateChanged();
  void GetRectMasksForClip();
  Optional<Rect> FindCullAndClipWorldRect() const;

  /// The masks around this one whose rectangles count.
  Array<Weak<RectMask2D>> _outer_masks;
  StandardRegistry<MaskableGraphic> _clip_targets;
  bool _should_recalculate_clippers = false;
  bool _force_clip = false;
  Optional<Rect> _last_clip;
  StandardRegistry<RectMask2D>::Node _reg_node;
};

namespace ClipperRegistry {

/// Lets every active mask clip and cull.
void Cull();

}  // namespace ClipperRegistry
}  // namespace dravik
