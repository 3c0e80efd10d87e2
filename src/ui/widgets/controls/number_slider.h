#pragma once

#include "ui/widgets/controls/button.h"
#include "ui/widgets/controls/slider.h"

namespace dravik {

/// Ties a slider to two buttons that step it by 1, and lock at its ends.
class NumberSlider : public UIBehaviour {
 public:
  RECORD(NumberSlider, UIBehaviour);
  MEMBER(Weak<Slider>, slider);
  MEMBER(Weak<Button>, btnAdd);
  MEMBER(Weak<Button>, btnDec);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAddClick() { slider->set_value(slider->value() + 1); }
  void OnDecClick() { slider->set_value(slider->value() - 1); }
  void OnValueChange();
};

}  // namespace dravik
