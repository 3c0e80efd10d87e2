#include "ui/widgets/controls/slider.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"

namespace dravik {

REGISTER_UI_COMPONENT(46, Slider);

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 1;
  return Approximately(minValue_, maxValue_) ? 0 : InverseLerp(minValue_, maxValue_, value());
}

void Slider::Set(float input, bool fire_event) {
  float value = Clamp(input, minValue_, maxValue_);
  if (_min_input > 0) value = std::max(value, _min_input);
  if (_max_input > 0) value = std::min(value, _max_input);
  if (wholeNumbers_) value = RoundHalfEven(value);
  if (!SetProperty(value_, value)) return;

  const Weak<Slider> this_use = this;
  UpdateVisuals();
  onValueChanged.Invoke(value);
  if (fire_event && this_use) FireBroadcastEvent(UIEvent::Change);
}

void Slider::SetInputLimit(float min, float max) {
  _min_input = min;
  _max_input = max;
}

void Slider::set_minValue(float min) {
  if (SetProperty(minValue_, min)) ReapplyValue();
}

void Slider::set_maxValue(float max) {
  if (SetProperty(maxValue_, max)) ReapplyValue();
}

void Slider::set_wholeNumbers(bool whole) {
  if (SetProperty(wholeNumbers_, whole)) ReapplyValue();
}

void Slider::set_fillRect(Weak<RectTransform> fill) {
  if (SetProperty(fillRect_, std::move(fill))) ReapplyValue();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ReapplyValue();
}

void Slider::OnAnimated() {
  Selectable::OnAnimated();
  ReapplyValue();
}

void Slider::ReapplyValue() {
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float rate = normalizedValue();
  if (ContainerOf(fillRect_)) {
    const Weak<Image> fill = fillRect_->GetComponent<Image>();
    const bool fills_itself = fill && fill->type() == ImageDrawType::Filled;
    if (fills_itself) fill->set_fillAmount(rate);
    Span(*fillRect_, 0, fills_itself ? 1 : rate);
  }
  if (ContainerOf(handleRect_)) Span(*handleRect_, rate, rate);
}

void Slider::OnPointerDown(PointerEventData& event) {
  if (!TakesInput(event)) return;
  _offset = {};
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnBeginDrag(PointerEventData& event) {
  if (!TakesInput(event)) return;
  _offset = {};
  if (IsOverHandle(event)) _offset = PointerIn(*handleRect_, event).value_or_default();
  else UpdateDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
  if (TakesInput(event)) UpdateDrag(event);
}

void Slider::UpdateDrag(const PointerEventData& event) {
  const RectTransform* track = ContainerOf(handleRect_) ? ContainerOf(handleRect_) : ContainerOf(fillRect_);
  if (!track || track->Size()[axis()] <= 0) return;
  const Optional<Vector2> point = PointerIn(*track, event);
  if (!point) return;
  const float rate = Clamp01((*point - track->LocalRect().min() - _offset)[axis()] / track->Size()[axis()]);
  Set(Lerp(minValue_, maxValue_, reverseValue() ? 1 - rate : rate), true);
}

void Slider::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  Selectable::Save(saver, writer);
  saver.WriteComponent(fillRect_);
  saver.WriteComponent(handleRect_);
  WriteFields(writer, direction_, minValue_, maxValue_, wholeNumbers_, value_);
}

void Slider::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Selectable::Load(loader, reader);
  fillRect_ = loader.ReadComponentAs<RectTransform>();
  handleRect_ = loader.ReadComponentAs<RectTransform>();
  ReadFields(reader, direction_, minValue_, maxValue_, wholeNumbers_, value_);
}

void Slider::Clear() {
  Selectable::Clear();
  onValueChanged.Clear();
  ClearInputLimit();
}

}  // namespace dravik
