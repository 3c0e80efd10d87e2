/*
 * Turns pointer and drag events into one held flag and an event for its changes. The handlers go
 * through HoldStart and HoldLeave, whose exchange lets OnStateChange fire only when the flag
 * really flips; a pointer up followed by an end of drag reports one change.
 */
#pragma once

#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/events/event_handlers.h"

namespace dravik {

/// Tells whether its button is being held down, for an action that repeats meanwhile.
class Holdable final : public UIBehaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerHoldHandler,
                       public IPointerUpHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  void HoldStart() {
    // Tested first, so a hold reported while the pointer is outside leaves is_hold alone.
    if (pointer_in && !std::exchange(is_hold, true)) OnStateChange.Invoke();
  }
  void HoldLeave() {
    if (std::exchange(is_hold, false)) OnStateChange.Invoke();
  }

  void OnPointerEnter(PointerEventData& event) override { pointer_in = true; }
  void OnPointerExit(PointerEventData& event) override {
    pointer_in = false;
    // Leaving ends the hold even with the button down; coming back needs a new hold or drag event.
    HoldLeave();
  }
  void OnPointerHold(PointerEventData& event) override { HoldStart(); }
  void OnPointerUp(PointerEventData& event) override { HoldLeave(); }
  void OnBeginDrag(PointerEventData& event) override { HoldStart(); }
  void OnDrag(PointerEventData& event) override {}
  void OnEndDrag(PointerEventData& event) override { HoldLeave(); }

  bool is_hold = false;
  bool pointer_in = false;
  Multicast<> OnStateChange;
};

}  // namespace dravik
