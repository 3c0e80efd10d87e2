/*
 * Tells the tree when a group's input switch changes, or when a group that matters to input comes
 * or goes.
 */
#include "platform/canvas/canvas_group.h"

namespace dravik {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value) OwningObject().NotifyTree(&Component::OnCanvasGroupChanged);
}

void CanvasGroup::OnEnable() {
  // An interactable group that heeds its parents changes nobody's input, so it stays quiet.
  if (!interactable || ignore_parent_groups) OwningObject().NotifyTree(&Component::OnCanvasGroupChanged);
}

void CanvasGroup::OnDisable() { OnEnable(); }

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CANVAS_GROUP_RECORDS);
