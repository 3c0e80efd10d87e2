#include "ui/widgets/graphic/maskable_graphic.h"

#include "platform/canvas/canvas_renderer.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/mask/mask_utilities.h"
#include "ui/widgets/mask/rect_mask_2d.h"

namespace dravik {

void MaskableGraphic::OnEnable() {
  Graphic::OnEnable();
  UpdateClipParent();
  UpdateVisible();
}

void MaskableGraphic::OnDisable() {
  Graphic::OnDisable();
  UpdateClipParent();
  UpdateVisible();
}

void MaskableGraphic::OnTransformParentChanged() {
  Graphic::OnTransformParentChanged();
  UpdateClipParent();
}

void MaskableGraphic::OnSurroundingsChanged() {
  Graphic::OnSurroundingsChanged();
  UpdateClipParent();
}

void MaskableGraphic::SetSizeDirty(bool dirty) {
  if (SetProperty(_tmp_size_dirty, dirty)) _tested_version.reset();
}

Rect MaskableGraphic::rootCanvasRect() const { return MaskUtilities::CalcRootCanvasRect(OwnRect(), canvas()); }

void MaskableGraphic::UpdateClipParent() {
  Weak<RectMask2D> mask = IsActive() ? OwnState().firstMask() : nullptr;
  if (mask && !mask->IsActive()) mask = nullptr;
  if (!SetProperty(_clipper, mask)) return;

  _clip_node.Unregister();
  _tested_version.reset();
  if (mask) return mask->AddClippable(*this);
  SetCull(false);
  canvasRenderer().DisableRectClipping();
}

void MaskableGraphic::SetClipRect(const Optional<Rect>& clip) {
  if (clip) canvasRenderer().EnableRectClipping(*clip);
  else canvasRenderer().DisableRectClipping();
}

void MaskableGraphic::UpdateCull(bool changed, const Optional<Rect>& clip) {
  const bool has_moved = SetProperty(_tested_version, OwnRect().Version());
  if (changed || has_moved) SetCull(!_tmp_size_dirty && CalcCull(clip));
}

bool MaskableGraphic::CalcCull(const Optional<Rect>& clip) const {
  if (!clip) return true;
  const Rect own = rootCanvasRect();
  return !clip->Overlaps(Rect::FromMinMax(glm::min(own.min(), own.max()), glm::max(own.min(), own.max())));
}

void MaskableGraphic::SetCull(bool cull) {
  if (!SetProperty(_cull, cull)) return;
  canvasRenderer().cull = cull;
  UpdateVisible();
}

void MaskableGraphic::UpdateVisible() {
  if (SetProperty(_visible, IsActive() && !_cull)) OnVisibleChanged();
}

void MaskableGraphic::OnVisibleChanged() {
  if (_visible) return SetGraphicDirty();
  CanvasRenderer& renderer = canvasRenderer();
  // A graphic that its mask culls is still in use, and shows again as its list scrolls or a reel turns: it keeps the
  // room of its mesh, so that it allocates nothing when it is drawn again.
  if (_cull && IsActive()) return renderer.ClearMesh();
  // Fades and tints outlast the culling; a hidden graphic keeps its mesh's room, as `Graphic::OnDisable` leaves it.
  renderer.ClearMesh();
  renderer.set_material_count(0);
  renderer.texture = nullptr;
}

}  // namespace dravik
