/*
 * Holds an on/off value, shows it on marks and texts, and reports its changes. A click or a setter
 * ends in Set, which ignores a value already held and hands the change to the group, or asks
 * PreChange itself when there is no group. Both routes lead to SetDirect, which stores the value,
 * plays the look and runs the handlers. Handlers may destroy the toggle, so code that goes on
 * after them tests a weak reference first.
 */
#include "ui/widgets/controls/toggle.h"

#include "core/log/log.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {
namespace {

constexpr float kFadeSeconds = 0.1F;

}  // namespace

REGISTER_UI_COMPONENT(18, Toggle);

// Listeners refuse a click by setting canceled on the event data. A toggle destroyed while they
// ran counts as a refusal too.
bool FirePreChange(UIBehaviour& sender, Toggle& toggle, bool is_click) {
  if (!is_click) return true;
  const Weak<Toggle> this_use = &toggle;
  const Ref<UIEventData>& data = UIBehaviour::GetUIEventData();
  data->item = this_use;
  sender.FireBroadcastEvent(UIEvent::PreChange, data);
  return this_use && !data->canceled;
}

void Toggle::OnInitState() { OwnState().toggle = this; }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  Rejoin();
  PlayEffect(true);
}

void Toggle::OnDisable() {
  Rejoin();
  Selectable::OnDisable();
}

// Members join at stage 1, because the group picks its selection from them at stage 2.
void Toggle::InitComps(int stage) {
  if (stage == 1) Rejoin();
}

// RegisterToggle returns early for a member, so the toggle must leave first to be inserted again
// at its present sibling position.
void Toggle::Rejoin() {
  if (!group_) return;
  group_->UnregisterToggle(this);
  group_->RegisterToggle(this);
}

void Toggle::set_group(Weak<ToggleGroup> group) {
  // The old group has to be left before the field is overwritten, since Rejoin knows just the new
  // one.
  if (group_) group_->UnregisterToggle(this);
  group_ = std::move(group);
  Rejoin();
  PlayEffect(true);
}

void Toggle::Set(bool value, bool is_click) {
  if (value == isOn_) return;
  const Ref<Toggle> pin = this;
  if (group_) group_->SetToggleValue(this, value, is_click);
  else if (FirePreChange(*this, *this, is_click)) SetDirect(value, is_click);
}

void Toggle::SetDirect(bool value, bool is_click) {
  if (!SetProperty(isOn_, value)) return;
  const Weak<Toggle> this_use = this;
  PlayEffect(!is_click || toggleTransition == ToggleTransition::None);
  onValueChanged.Invoke(value);
  // With a group, FireChange broadcasts the click instead, so it is not reported twice.
  if (this_use && is_click && !group_) FireBroadcastEvent(UIEvent::Change);
}

void Toggle::ClearSelection() {
  isOn_ = false;
  // OnPlayEffectEvent still fires here, while onValueChanged stays silent.
  PlayEffect(true);
}

void Toggle::PlayEffect(bool instant) {
  const float duration = instant ? 0 : kFadeSeconds;
  for (const Weak<Graphic>& mark : {graphic, graphic2, graphic3}) {
    if (mark) mark->CrossFadeAlpha(isOn_ ? 1 : 0, duration, true);
  }
  for (const Weak<Text> text : textArray) {
    if (isChangeTextStyle && text) text->SetStyleId(isOn_ ? textStyleSelected : textStyleNormal);
  }
  OnPlayEffectEvent.Invoke(isOn_, duration);
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (event.button == InputButton::Left) InternalToggle(&event);
}

void Toggle::InternalToggle(const Ref<PointerEventData>& pointer) {
  if (!TakesInput()) return;
  const Weak<Toggle> this_use = this;
  // The last member that is on resists a click unless the group allows switching off. With two on
  // in a multi-select group the count is 2, so either can go off.
  const bool must_stay_on = isOn_ && group_ && !group_->allowSwitchOff && group_->GetSelectedItemCount() == 1;
  if (!must_stay_on) Set(!isOn_, true);
  // The click is raised even if the value stayed or the change was refused.
  if (this_use && IsActive()) FireClick(pointer);
}

void Toggle::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  Selectable::Save(saver, writer);
  for (const Weak<Graphic>& mark : {graphic, graphic2, graphic3}) saver.WriteComponent(mark);
  // A flag is enough for the group, because Load finds it again by the same search through the
  // parents.
  const bool has_group = group_ && group_ == GetComponentInParent<ToggleGroup>(true);
  if (group_ && !has_group) Log::LogError("Toggle.group 必须位于第一个父节点上! toggle:{0}", OwningObject().Path());
  WriteFields(writer, has_group, isOn_, isChangeTextStyle);
  if (!isChangeTextStyle) return;
  WriteFields(writer, textStyleNormal, textStyleSelected);
  WriteNarrow<uint8_t>(writer, textArray.size());
  for (const Weak<Text> text : textArray) saver.WriteComponent(text);
}

void Toggle::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Selectable::Load(loader, reader);
  for (Weak<Graphic>* mark : {&graphic, &graphic2, &graphic3}) *mark = loader.ReadComponentAs<Graphic>();
  // This does not register the toggle; Rejoin does so in InitComps or OnEnable.
  group_ = ReadField<bool>(reader) ? GetComponentInParent<ToggleGroup>(true) : nullptr;
  ReadFields(reader, isOn_, isChangeTextStyle);
  if (!isChangeTextStyle) return;
  ReadFields(reader, textStyleNormal, textStyleSelected);
  textArray.resize(reader.ReadByte());
  for (Weak<Text>& text : textArray.span()) text = loader.ReadComponentAs<Text>();
}

void Toggle::Clear() {
  Selectable::Clear();
  onValueChanged.Clear();
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_TOGGLE_RECORDS);
