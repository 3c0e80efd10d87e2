#pragma once

#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/button.h"

namespace dravik {

/// An integer spinner of an input field and two buttons. It keeps the number within its limits, and greys the button
/// that can go no further.
class NumberInput : public UIBehaviour {
 public:
  RECORD(NumberInput, UIBehaviour);
  MEMBER(Weak<InputField>, input);
  MEMBER(Weak<Button>, btnAdd);
  MEMBER(Weak<Button>, btnDec);
  // UI-tree files hold steps from 0 to 255.
  MEMBER(int32_t, ClickStep, 1);
  MEMBER(int32_t, RepeatStep, 2);
  MEMBER(int32_t, MinValue_);
  MEMBER(int32_t, MaxValue_, 100);

  /// A text that is no number counts as 0.
  int32_t value() const;
  int32_t MinValue() const { return MinValue_; }
  int32_t MaxValue() const { return MaxValue_; }
  // These throw `UsageError` while the limits cross. A new limit is stored even so.
  void set_value(int64_t value);
  void AddValue(int32_t step) { set_value(int64_t{value()} + step); }
  void SetMinValue(int32_t limit);
  void SetMaxValue(int32_t limit);

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool on);
  void Refresh() { set_value(value()); }
  void OnAddClick() { AddValue(ClickStep); }
  void OnDecClick() { AddValue(-ClickStep); }
  void OnAddRepeat() { AddValue(RepeatStep); }
  void OnDecRepeat() { AddValue(-RepeatStep); }
};

}  // namespace dravik
