#pragma once

#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/events/event_handlers.h"

namespace dravik {

/// Covers the screen behind the panels, and passes on what is meant for the scene. Drags are those of one finger.
class TouchScreenHandler : public UIBehaviour,
                           public IPointerClickHandler,
                           public IPointerHoldHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
 public:
  /// With y counted from the top of the screen.
  static inline Multicast<Vector2> EventOnScreenTouch;
  static inline Multicast<PointerEventData&> EventOnHoldTouch;
  static inline Multicast<PointerEventData&> EventOnBeginDrag;
  static inline Multicast<PointerEventData&> EventOnScreenDrag;
  static inline Multicast<> EventOnScreenEndDrag;

  void OnPointerClick(PointerEventData& event) override;
  void OnPointerHold(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
};

/// Turns a pinch into the zoom of a map.
class ScaleScreenHandler : public Component {
 public:
  /// Positive when the fingers move apart.
  static inline Multicast<float> EventScaleScreen;

 private:
  void OnUpdate() override;

  Optional<float> _last_distance;  ///< While a pinch lasts.
};

}  // namespace dravik
