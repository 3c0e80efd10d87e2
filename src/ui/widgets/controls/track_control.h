#pragma once

#include "ui/widgets/controls/selectable.h"

namespace dravik {

NAMED_ENUM(SlideDirection, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3);

/// What sliders and scroll bars share: a handle that is dragged along its parent's rectangle.
class TrackControl : public Selectable,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler {
 public:
  RECORD(TrackControl, Selectable);
  MEMBER(Weak<RectTransform>, handleRect_);
  MEMBER(SlideDirection, direction_);

  const Weak<RectTransform>& handleRect() const { return handleRect_; }
  void set_handleRect(Weak<RectTransform> handle);
  SlideDirection direction() const { return direction_; }
  void set_direction(SlideDirection direction);
  /// With `include_rect_layouts`, the rectangles of the control and its parts are turned and mirrored to match.
  void SetDirection(SlideDirection direction, bool include_rect_layouts);
  /// 0 is horizontal and 1 vertical.
  int axis() const { return direction_ == SlideDirection::BottomToTop || direction_ == SlideDirection::TopToBottom; }
  bool reverseValue() const {
    return direction_ == SlideDirection::RightToLeft || direction_ == SlideDirection::TopToBottom;
  }

  void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }

 protected:
  virtual void UpdateVisuals() = 0;

  static RectTransform* ContainerOf(const Weak<RectTransform>& part);
  /// The pointer in the rectangle's own space.
  static Optional<Vector2> PointerIn(const RectTransform& rect, const PointerEventData& event);
  bool IsOverHandle(const PointerEventData& event) const;
  /// Anchors the part over a stretch of its container; 0 is where the value starts.
  void Span(RectTransform& part, float from, float to) const;

  /// Where the handle was grabbed, in its own space.
  Vector2 _offset;
};

}  // namespace dravik
