/*
 * Keeps rectangles at a width-to-height ratio or at their object's best size. The ratio fitter
 * acts at once when it is enabled, when a setting changes or when its rectangle does, and also
 * adjusts the best sizes during layout calculation. The content fitter's setters only mark the
 * layout dirty; it resizes when its SetLayout methods are called.
 */
#include "ui/layout/fitters.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"

namespace dravik {

REGISTER_UI_COMPONENT(52, AspectRatioFitter);
REGISTER_COMPONENT(ContentSizeFitter);

void AspectRatioFitter::set_aspectMode(AspectMode mode) {
  if (SetProperty(aspectMode_, mode)) UpdateRect();
}

void AspectRatioFitter::set_aspectRatio(float ratio) {
  if (SetProperty(aspectRatio_, ratio)) UpdateRect();
}

void AspectRatioFitter::OnEnable() {
  LayoutCalculate::OnEnable();
  // Catches up on changes made while inactive, which UpdateRect ignores, and on loaded values,
  // which Load stores without resizing.
  UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
  // Setting the size below calls this method again through OnRectTransformDimensionsChange, and
  // the flag ends that loop. The ratio is also a divisor, so it must be positive.
  if (!IsActive() || _is_updating || aspectRatio_ <= 0) return;
  const ScopedValue updating(_is_updating, true);
  RectTransform& rect = OwnRect();
  switch (aspectMode_) {
    case AspectMode::None: return;
    case AspectMode::HeightControlsWidth: return rect.SetSize(0, rect.Size().y * aspectRatio_);
    case AspectMode::WidthControlsHeight: return rect.SetSize(1, rect.Size().x / aspectRatio_);
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: return FitToParent();
  }
}

void AspectRatioFitter::FitToParent() {
  RectTransform& rect = OwnRect();
  // The anchors come first, because GetSizeDeltaToProduceSize reads them.
  rect.SetAnchorMin(Vector2(0));
  rect.SetAnchorMax(Vector2(1));
  rect.SetAnchoredPosition({});
  const Vector2 parent = GetParentSize();
  const bool parent_is_wider = parent.y * aspectRatio_ < parent.x;
  // For a parent of 400 by 100 and a ratio of 2, fitting takes the full height and a width of 200,
  // a delta of -200; enveloping takes the full width and a height of 200, a delta of 100.
  if (parent_is_wider == (aspectMode_ == AspectMode::FitInParent)) {
    rect.SetSizeDelta({GetSizeDeltaToProduceSize(parent.y * aspectRatio_, 0), 0});
  } else {
    rect.SetSizeDelta({0, GetSizeDeltaToProduceSize(parent.x / aspectRatio_, 1)});
  }
}

Vector2 AspectRatioFitter::GetParentSize() const {
  const SceneObject* parent = OwningObject().ParentObject();
  return parent && parent->OwnRectTransform() ? parent->OwnRectTransform()->Size() : Vector2();
}

float AspectRatioFitter::GetSizeDeltaToProduceSize(float size, int axis) const {
  return size - GetParentSize()[axis] * (OwnRect().AnchorMax() - OwnRect().AnchorMin())[axis];
}

void AspectRatioFitter::CalculateSelfLayout(int axis) {
  // Handles both directions in the turn of axis 1; the parent modes leave the best sizes alone.
  if (axis != 1 || aspectRatio_ <= 0) return;
  UIState& own = OwnState();
  if (aspectMode_ == AspectMode::WidthControlsHeight) own.SetBestSize(1, own.GetBestSize(0) / aspectRatio_);
  if (aspectMode_ == AspectMode::HeightControlsWidth) own.SetBestSize(0, own.GetBestSize(1) * aspectRatio_);
}

void AspectRatioFitter::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, aspectMode_, aspectRatio_);
}

void AspectRatioFitter::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, aspectMode_, aspectRatio_);
}

void ContentSizeFitter::set_horizontalFit(FitMode mode) {
  if (SetProperty(horizontalFit_, mode)) SetDirty();
}

void ContentSizeFitter::set_verticalFit(FitMode mode) {
  if (SetProperty(verticalFit_, mode)) SetDirty();
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
  if (mode != FitMode::Unconstrained) OwnRect().SetSize(axis, OwnState().GetBestSize(axis));
}

}  // namespace dravik
