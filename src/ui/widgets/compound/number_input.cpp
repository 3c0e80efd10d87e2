#include "ui/widgets/compound/number_input.h"

#include "ui/framework/rect_ext.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"

namespace dravik {

REGISTER_UI_COMPONENT(38, NumberInput);

int32_t NumberInput::value() const {
  return Clamp(input ? TryParse<int32_t>(input->text()).value_or(0) : 0, MinValue_, MaxValue_);
}

void NumberInput::set_value(int64_t value) {
  if (!input) return;
  if (MaxValue_ < MinValue_) throw UsageError("min-max error!");
  input->set_text(ToText(Clamp(value, MinValue_, MaxValue_)));
  if (btnAdd) rect_ext::SetButtonGray(btnAdd, this->value() >= MaxValue_);
  if (btnDec) rect_ext::SetButtonGray(btnDec, this->value() <= MinValue_);
}

void NumberInput::SetMinValue(int32_t limit) {
  if (SetProperty(MinValue_, limit)) Refresh();
}

void NumberInput::SetMaxValue(int32_t limit) {
  if (SetProperty(MaxValue_, limit)) Refresh();
}

void NumberInput::OnEnable() {
  UIBehaviour::OnEnable();
  Listen(true);
}

void NumberInput::OnDisable() {
  Listen(false);
  UIBehaviour::OnDisable();
}

void NumberInput::Listen(bool on) {
  const auto link = [&](auto& event, auto method) { on ? event.Add(this, method) : event.Remove(this, method); };
  if (input) link(input->onValueChange, &NumberInput::Refresh);
  if (btnAdd) {
    link(btnAdd->onClick, &NumberInput::OnAddClick);
    link(btnAdd->onRepeat, &NumberInput::OnAddRepeat);
  }
  if (btnDec) {
    link(btnDec->onClick, &NumberInput::OnDecClick);
    link(btnDec->onRepeat, &NumberInput::OnDecRepeat);
  }
}

void NumberInput::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  saver.WriteComponent(input);
  saver.WriteComponent(btnAdd);
  saver.WriteComponent(btnDec);
  WriteNarrow<uint8_t>(writer, ClickStep);
  WriteNarrow<uint8_t>(writer, RepeatStep);
  WriteFields(writer, MinValue_, MaxValue_);
}

void NumberInput::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  input = loader.ReadComponentAs<InputField>();
  btnAdd = loader.ReadComponentAs<Button>();
  btnDec = loader.ReadComponentAs<Button>();
  ClickStep = reader.ReadByte();
  RepeatStep = reader.ReadByte();
  ReadFields(reader, MinValue_, MaxValue_);
}

void NumberInput::Clear() {
  input = nullptr;
  btnAdd = btnDec = nullptr;
}

}  // namespace dravik
