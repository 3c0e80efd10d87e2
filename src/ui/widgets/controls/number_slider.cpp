#include "ui/widgets/controls/number_slider.h"

namespace dravik {

REGISTER_COMPONENT(NumberSlider);

void NumberSlider::OnEnable() {
  UIBehaviour::OnEnable();
  if (btnAdd) btnAdd->onClick.Add(this, &NumberSlider::OnAddClick);
  if (btnDec) btnDec->onClick.Add(this, &NumberSlider::OnDecClick);
  if (slider) slider->onValueChanged.Add(this, &NumberSlider::OnValueChange);
}

void NumberSlider::OnDisable() {
  if (btnAdd) btnAdd->onClick.Remove(this, &NumberSlider::OnAddClick);
  if (btnDec) btnDec->onClick.Remove(this, &NumberSlider::OnDecClick);
  if (slider) slider->onValueChanged.Remove(this, &NumberSlider::OnValueChange);
  UIBehaviour::OnDisable();
}

void NumberSlider::OnValueChange() {
  if (btnAdd) btnAdd->set_interactable(slider->value() < slider->maxValue());
  if (btnDec) btnDec->set_interactable(slider->value() > slider->minValue());
}

}  // namespace dravik
