/*
 * Fades a graphic and switches a selectable according to whether the scroll view can still move
 * towards dir. The view's onValueChanged drives the updates while this component is enabled, and
 * one delayed call supplies the first state.
 */
#include "ui/widgets/scroll/scroll_rect_move_state.h"

#include "platform/canvas/canvas_renderer.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"

namespace dravik {
namespace {

constexpr float kFirstUpdateSeconds = 0.01F;
constexpr float kFadeSeconds = 0.1F;

}  // namespace

REGISTER_UI_COMPONENT(35, ScrollRectMoveState);

void ScrollRectMoveState::OnEnable() {
  UIBehaviour::OnEnable();
  // Not on creation: a pooled node is created once, and loaded for every use.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  if (!targetSelectable) targetSelectable = GetComponent<Selectable>();
  // Starts out hidden, so an arrow that is needed fades in and one that is not never flashes up.
  if (targetGraphic) targetGraphic->canvasRenderer().set_alpha(0);
  if (scrollRect) scrollRect->onValueChanged.Add(this, &ScrollRectMoveState::UpdateState);
  // A view that stands still reports no change, so without this call the arrow would stay at alpha
  // 0 until the first scroll.
  CallLater(kFirstUpdateSeconds, {this, &ScrollRectMoveState::UpdateState});
}

void ScrollRectMoveState::OnDisable() {
  if (scrollRect) scrollRect->onValueChanged.Remove(this, &ScrollRectMoveState::UpdateState);
  UIBehaviour::OnDisable();
}

void ScrollRectMoveState::UpdateState() {
  const bool can_move = scrollRect && scrollRect->IsCanMove(dir);
  if (targetSelectable) targetSelectable->set_interactable(can_move);
  if (targetGraphic) targetGraphic->CrossFadeAlpha(can_move ? 1 : 0, kFadeSeconds, true);
}

// Load reads these fields in the same order, so a change here needs the same change there.
void ScrollRectMoveState::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  saver.WriteComponent(scrollRect);
  WriteFields(writer, dir);
  saver.WriteComponent(targetGraphic);
  saver.WriteComponent(targetSelectable);
}

void ScrollRectMoveState::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  scrollRect = loader.ReadComponentAs<ScrollRect>();
  ReadFields(reader, dir);
  targetGraphic = loader.ReadComponentAs<Graphic>();
  targetSelectable = loader.ReadComponentAs<Selectable>();
}

}  // namespace dravik
