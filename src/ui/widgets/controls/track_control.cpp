/*
 * Does the geometry for controls whose handle runs along a track. It turns and mirrors rectangles
 * when the direction changes, maps the pointer into a rectangle, and places parts by their
 * anchors. The axis and the sense both come from direction_, and a new handle or direction leads
 * to UpdateVisuals, which the derived control supplies.
 */
#include "ui/widgets/controls/track_control.h"

#include "platform/render/camera.h"
#include "ui/widgets/core/set_property.h"
#include "util/math/vector_utils.h"

namespace dravik {
namespace {

using VectorUtils::WithAxis;

Vector2 Swapped(Vector2 value) { return {value.y, value.x}; }

void SwapAxes(RectTransform& rect) {
  rect.SetPivot(Swapped(rect.Pivot()));
  rect.SetSizeDelta(Swapped(rect.SizeDelta()));
}

void SwapPlacementAxes(RectTransform& rect) {
  rect.SetAnchoredPosition(Swapped(rect.AnchoredPosition()));
  rect.SetAnchorMin(Swapped(rect.AnchorMin()));
  rect.SetAnchorMax(Swapped(rect.AnchorMax()));
}

// Minimum and maximum trade places so that they stay in order: anchors 0.2 to 0.5 become 0.5 to
// 0.8. The offset from the anchors changes its sign to match.
void MirrorPlacement(RectTransform& rect, int axis) {
  const Vector2 min = rect.AnchorMin();
  const Vector2 max = rect.AnchorMax();
  rect.SetAnchorMin(WithAxis(min, axis, 1 - max[axis]));
  rect.SetAnchorMax(WithAxis(max, axis, 1 - min[axis]));
  rect.SetAnchoredPosition(WithAxis(rect.AnchoredPosition(), axis, -rect.AnchoredPosition()[axis]));
}

}  // namespace

void TrackControl::set_handleRect(Weak<RectTransform> handle) {
  if (SetProperty(handleRect_, std::move(handle))) UpdateVisuals();
}

void TrackControl::set_direction(SlideDirection direction) {
  if (SetProperty(direction_, direction)) UpdateVisuals();
}

void TrackControl::SetDirection(SlideDirection direction, bool include_rect_layouts) {
  // Both are computed from direction_, so they must be read before it is overwritten.
  const int old_axis = axis();
  const bool was_reversed = reverseValue();
  direction_ = direction;
  if (include_rect_layouts) {
    for (const Weak<RectTransform> rect : GetComponentsInChildren<RectTransform>(true)) {
      // The control itself stays where it is.
      const bool is_part = rect != &OwnRect();
      // The swap comes before the mirroring, which works on the new axis. Going from LeftToRight
      // to TopToBottom does both.
      if (axis() != old_axis) {
        SwapAxes(*rect);
        if (is_part) SwapPlacementAxes(*rect);
      }
      if (reverseValue() != was_reversed) {
        rect->SetPivot(WithAxis(rect->Pivot(), axis(), 1 - rect->Pivot()[axis()]));
        if (is_part) MirrorPlacement(*rect, axis());
      }
    }
  }
  UpdateVisuals();
}

RectTransform* TrackControl::ContainerOf(const Weak<RectTransform>& part) {
  const SceneObject* parent = part ? part->OwningObject().ParentObject() : nullptr;
  return parent ? parent->OwnRectTransform() : nullptr;
}

Optional<Vector2> TrackControl::PointerIn(const RectTransform& rect, const PointerEventData& event) {
  return rect.RayToLocal(ScreenPointToRay(event.pressEventCamera(), event.position));
}

bool TrackControl::IsOverHandle(const PointerEventData& event) const {
  // ContainerOf is null for a missing handle too, which guards the dereference that follows.
  return ContainerOf(handleRect_) && handleRect_->IsHitBy(ScreenPointToRay(event.pressEventCamera(), event.position));
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
  part.SetAnchorMin(WithAxis(Vector2(0), axis(), reverseValue() ? 1 - to : from));
  part.SetAnchorMax(WithAxis(Vector2(1), axis(), reverseValue() ? 1 - from : to));
}

}  // namespace dravik
