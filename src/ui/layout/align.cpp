/*
 * Two components that place their own rectangle by another one, again in each late update.
 * AlignScreen covers the root canvas, and AlignTarget follows a chosen rectangle and can be saved
 * with the tree.
 */
#include "ui/layout/align.h"

#include "platform/canvas/canvas.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {

REGISTER_COMPONENT(AlignScreen);
REGISTER_UI_COMPONENT(53, AlignTarget);

void AlignScreen::OnInitState() {
  // Keeps the object out of its parent's layout, which would otherwise compete with Align for the
  // rectangle.
  OwnState().set_useContentSize(UseContentSize::None);
  OwnState().set_ignoreLayout(true);
}

void AlignScreen::OnEnable() {
  UIBehaviour::OnEnable();
  // Makes Align look up the canvas and set the anchors again, as the object may have been moved
  // meanwhile.
  _root_canvas = nullptr;
  Align();
}

void AlignScreen::Align() {
  RectTransform& rect = OwnRect();
  if (!_root_canvas || !_root_canvas->IsRoot()) {
    _root_canvas = OwnState().FindRootCanvas();
    if (!_root_canvas) return;
    rect.SetAnchorMin({});
    rect.SetAnchorMax({});
    rect.SetPivot(Vector2(0.5F));
  }
  const auto parent = As<RectTransform>(rect.Parent());
  if (!parent) return;
  const Weak<RectTransform> screen = _root_canvas->rectTransform();
  // With both anchors at the parent's lower left corner, positions count from there: a parent
  // minimum of (-50, -20) and a screen position of (10, 5) give (60, 25).
  rect.SetAnchoredPosition(Vector2(parent->PointToLocal(screen->Position())) - parent->LocalRect().min());
  rect.SetSizeDelta(screen->SizeDelta());
}

void AlignTarget::OnLateUpdate() {
  if (!target) return;
  RectTransform& rect = OwnRect();
  if (AlignPos) rect.SetAnchoredPosition(target->AnchoredPosition());
  if (!AlignSize) return;
  rect.SetAnchorMin(target->AnchorMin());
  rect.SetAnchorMax(target->AnchorMax());
  rect.SetPivot(target->Pivot());
  // The size itself: copied into the size delta, the target's size would add the parent's to stretched anchors.
  rect.SetSize(target->Size());
}

void AlignTarget::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  // Load must read in this same order: base, target, then the two flags.
  saver.WriteComponent(target);
  WriteFields(writer, AlignPos, AlignSize);
}

void AlignTarget::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  target = loader.ReadComponentAs<RectTransform>();
  ReadFields(reader, AlignPos, AlignSize);
}

}  // namespace dravik
