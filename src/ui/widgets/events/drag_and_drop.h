#pragma once

#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/events/event_handlers.h"

namespace dravik {

/// Marks an object that can be picked up. It only reports; the drag manager shows the drag.
class Dragable : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  static inline Multicast<Dragable&, PointerEventData&> OnBeginDragEvent;
  static inline Multicast<Dragable&, PointerEventData&> OnDragEvent;
  static inline Multicast<Dragable&, PointerEventData&> OnEndDragEvent;

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void Clear() override { _is_drag = false; }

 private:
  bool _is_drag = false;
};

/// Marks an object that takes drops. A drop is reported before the end of its drag.
class Dropable : public UIBehaviour, public IDropHandler {
 public:
  static inline Multicast<Dropable&, PointerEventData&> OnDropEvent;

  void OnDrop(PointerEventData& event) override { OnDropEvent.Invoke(*this, event); }
};

}  // namespace dravik
