/*
 * Keeps a registry of enabled masks and, on each cull pass, has every one work out its clip
 * rectangle and pass it to the graphics registered with it. The rectangle is the mask's own, cut
 * by those of the masks above it, all in root canvas space. Changes in the hierarchy only set a
 * flag, and the next pass collects the outer masks again. Graphics are told to look for their
 * clipper anew whenever a mask is switched on or off.
 */
#include "ui/widgets/mask/rect_mask_2d.h"

#include "platform/canvas/canvas.h"
#include "ui/framework/rect_ext.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/mask/mask_utilities.h"

namespace dravik {
namespace {

StandardRegistry<RectMask2D> g_masks;

}  // namespace

REGISTER_UI_COMPONENT(28, RectMask2D);

void ClipperRegistry::Cull() {
  g_masks.Foreach([](RectMask2D& mask) { mask.PerformClipping(); });
}

void RectMask2D::OnInitState() { OwnState().mask2d = this; }

void RectMask2D::OnEnable() {
  UIBehaviour::OnEnable();
  _should_recalculate_clippers = true;
  g_masks.Register(_reg_node, this);
  Notify2DMaskStateChanged();
}

void RectMask2D::OnDisable() {
  UIBehaviour::OnDisable();
  // The targets and the registration go before the graphics are notified, so that none stays with
  // this mask unless it registers again.
  _clip_targets.Clear();
  _outer_masks.clear();
  _reg_node.Unregister();
  Notify2DMaskStateChanged();
}

void RectMask2D::Notify2DMaskStateChanged() {
  for (const Weak<MaskableGraphic> graphic : GetComponentsInChildren<MaskableGraphic>()) {
    if (graphic) graphic->RecalculateClipper();
  }
}

void RectMask2D::AddClippable(MaskableGraphic& graphic) {
  _clip_targets.Register(graphic._clip_node, &graphic);
  // A newcomer has not received the rectangle yet, so the next pass hands it out even if it did
  // not change.
  _force_clip = true;
}

void RectMask2D::GetRectMasksForClip() {
  _outer_masks.clear();
  for (const SceneObject* object = &OwningObject(); object; object = object->ParentObject()) {
    const Weak<RectMask2D> mask = object->GetComponent<RectMask2D>();
    if (mask && mask != this) _outer_masks.push_back(mask);
    // A canvas that sorts by itself escapes the masks above it.
    const Weak<Canvas> canvas = object->GetComponent<Canvas>();
    if (canvas && canvas->override_sorting) break;
  }
}

Optional<Rect> RectMask2D::FindCullAndClipWorldRect() const {
  Rect clip = rootCanvasRect();
  for (const Weak<RectMask2D>& mask : _outer_masks.span()) {
    if (mask) clip = MaskUtilities::RectIntersect(clip, mask->rootCanvasRect());
  }
  // Once two rectangles miss each other the area stays zero through the remaining masks, and no
  // value stands for nothing being visible.
  if (clip.width <= 0 || clip.height <= 0) return std::nullopt;
  return clip;
}

void RectMask2D::PerformClipping() {
  if (std::exchange(_should_recalculate_clippers, false)) GetRectMasksForClip();
  const bool changed = SetProperty(_last_clip, FindCullAndClipWorldRect());
  const bool hands_out = std::exchange(_force_clip, false) || changed;
  _clip_targets.Foreach([&](MaskableGraphic& graphic) {
    if (hands_out) graphic.SetClipRect(_last_clip);
    // Culling runs on every pass, as a graphic can move in or out while the clip rectangle stays
    // the same.
    graphic.UpdateCull(changed, _last_clip);
  });
}

Rect RectMask2D::rootCanvasRect() const { return MaskUtilities::CalcRootCanvasRect(OwnRect(), canvas()); }

bool RectMask2D::Contains(const RectTransform& other, float error_rate) const {
  return rect_ext::Contains(OwnRect(), other, error_rate);
}

// A mask that is not active lets the pointer through everywhere.
bool RectMask2D::IsRaycastLocationValid(const Ray& pointer) const { return !IsActive() || OwnRect().IsHitBy(pointer); }

}  // namespace dravik
