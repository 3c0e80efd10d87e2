#include "ui/widgets/controls/scrollbar.h"

#include "ui/widgets/core/set_property.h"

namespace dravik {

REGISTER_COMPONENT(Scrollbar);

float Scrollbar::value() const { return numberOfSteps_ > 1 ? RoundHalfEven(value_ / stepSize()) * stepSize() : value_; }

void Scrollbar::Set(float input, bool send_callback) {
  const float old = value();
  value_ = Clamp01(input);
  if (value() == old) return;
  UpdateVisuals();
  if (send_callback) onValueChanged.Invoke(value());
}

void Scrollbar::set_size(float size) {
  if (SetProperty(size_, Clamp01(size))) UpdateVisuals();
}

void Scrollbar::set_numberOfSteps(int steps) {
  if (SetProperty(numberOfSteps_, steps)) UpdateVisuals();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  const float start = value() * (1 - size_);
  if (ContainerOf(handleRect_)) Span(*handleRect_, start, start + size_);
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
  if (!TakesInput(event)) return;
  _is_paging = true;
  StopRoutines();
  StartRoutine(Page(&event));
  Selectable::OnPointerDown(event);
}

Routine Scrollbar::Page(Ref<PointerEventData> pointer) {
  while (_is_paging && handleRect_) {
    const Optional<Vector2> point = PointerIn(*handleRect_, *pointer);
    if (point && !IsOverHandle(*pointer)) {
      const bool is_ahead = ((*point)[axis()] > handleRect_->LocalRect().center()[axis()]) != reverseValue();
      set_value(value() + (is_ahead ? size_ : -size_));
    }
    co_yield 0;
  }
}

void Scrollbar::OnPointerUp(PointerEventData& event) {
  _is_paging = false;
  Selectable::OnPointerUp(event);
}

void Scrollbar::OnBeginDrag(PointerEventData& event) {
  _is_paging = false;
  _offset = {};
  if (!TakesInput(event) || !IsOverHandle(event)) return;
  if (const Optional<Vector2> point = PointerIn(*handleRect_, event))
    _offset = *point - handleRect_->LocalRect().center();
}

void Scrollbar::OnDrag(PointerEventData& event) {
  const RectTransform* track = ContainerOf(handleRect_);
  if (!TakesInput(event) || !track) return;
  const Optional<Vector2> point = PointerIn(*track, event);
  const float length = track->Size()[axis()];
  const float travel = length * (1 - size_);
  if (!point || travel <= 0) return;
  const float handle_center = (*point - _offset - track->LocalRect().min())[axis()];
  const float rate = (handle_center - length * size_ / 2) / travel;
  set_value(reverseValue() ? 1 - rate : rate);
}

void Scrollbar::Clear() {
  Selectable::Clear();
  onValueChanged.Clear();
}

}  // namespace dravik
