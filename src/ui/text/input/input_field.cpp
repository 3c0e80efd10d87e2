/*
 * Runs the editing of a text, from gaining focus to the end of the edit, and shows the result in a
 * label. The text is held as `_text` for callers and as UTF-16 in `_units` for the caret, and both
 * must change together. Selection starts an edit directly and a submit starts it at the next
 * selected update; keys are then handled there, and late updates redraw. `DeactivateInputField`
 * ends the edit and reports the text.
 */
#include "ui/text/input/input_field.h"

#include "platform/canvas/canvas_renderer.h"
#include "platform/input/input.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/events/event_system.h"

namespace dravik {

REGISTER_UI_COMPONENT(16, InputField);

void InputField::set_text(std::string_view text) {
  if (text == _text) return;
  _text = text;
  // Has to come before the caret lines, which work with the new length.
  _units = ToUtf16(_text);
  // A caret beyond the new end takes the selection's end along: with the caret at 8 and a text of
  // 3 units, `_selection_end` becomes 3.
  if (_caret > Length()) _selection_end = Length();
  set_caretPosition(_caret);
  set_caretSelectPos(_selection_end);
  UpdateLabel();
  // Comes last, so handlers find the text, caret and label already updated.
  SendOnValueChanged();
}

void InputField::SendOnValueChanged() {
  // A copy, since a handler may set the text.
  onValueChange.Invoke(std::string(_text));
  FireBroadcastEvent(UIEvent::Change);
}

void InputField::UpdateLabel() {
  if (!CanShowText()) return;
  std::u16string shown = _units;
  // The pending text goes into the copy only, not into `_units`. Being inserted before the
  // password step, it is masked too.
  if (_is_focused) shown.insert(_caret, ToUtf16(Input::Composition()));
  if (inputType_ == TextInputType::Password) shown.assign(shown.size(), asteriskChar);
  // Judged by the shown text, so pending input already hides the placeholder.
  if (placeholder) placeholder->set_enabled(shown.empty());
  textComponent->SetText(ToUtf8(shown));
}

void InputField::set_contentType(ContentType type) {
  if (SetProperty(contentType_, type)) EnforceContentType();
}

void InputField::EnforceContentType() {
  const Optional<ContentRules> rules = ContentRules::Of(contentType_);
  // A content type without rules keeps the current settings.
  if (!rules) return;
  // The fields are written directly because the setters would turn `contentType_` into `Custom`.
  if (rules->single_line) lineType_ = LineType::SingleLine;
  inputType_ = rules->input_type;
  keyboardType_ = rules->keyboard_type;
  characterValidation_ = rules->validation;
}

void InputField::set_lineType(LineType type) {
  const Optional<ContentRules> rules = ContentRules::Of(contentType_);
  // Only a content type that demands a single line is given up here; others allow either line
  // type.
  if (SetProperty(lineType_, type) && rules && rules->single_line) contentType_ = ContentType::Custom;
}

void InputField::set_inputType(TextInputType type) {
  // A setting changed by hand no longer follows the content type's rules, hence `Custom`. Setting
  // the same value again keeps the type.
  if (SetProperty(inputType_, type)) contentType_ = ContentType::Custom;
}

void InputField::set_keyboardType(KeyboardType type) {
  if (SetProperty(keyboardType_, type)) contentType_ = ContentType::Custom;
}

void InputField::set_characterValidation(CharacterValidation validation) {
  if (SetProperty(characterValidation_, validation)) contentType_ = ContentType::Custom;
}

void InputField::ActivateInputField() {
  if (_is_focused || !CanShowText() || !TakesInput()) return;
  // Set before `Select`, so that a call back through `OnSelect` returns at the first test.
  _is_focused = true;
  _original_text = _text;
  _was_canceled = false;
  // Keys only reach the selected object. The field that had them lets go of the input method first.
  if (EventSystem::current) Select();
  // Has to follow `Select`: the field that loses the selection turns text entry off as it ends its
  // own edit.
  Input::SetTextEntry(true);
  SelectAll();
  SetCaretVisible();
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  // Makes a second call harmless, such as a deselection after the finishing key, so `onEndEdit` is
  // sent once an edit.
  if (!std::exchange(_is_focused, false)) return;
  _has_done_focus_transition = false;
  _drag = nullptr;
  Input::SetTextEntry(false);
  if (_caret_renderer) _caret_renderer->ClearMesh();
  // Focus and text entry are given up above in any case; only the rest of the ending is skipped.
  if (!textComponent || !TakesInput()) return;

  // Goes through `set_text`, so undoing a changed text also reports a change before `onEndEdit`.
  if (_was_canceled) set_text(_original_text);
  _caret = _selection_end = 0;
  UpdateLabel();
  onEndEdit.Invoke(std::string(_text));
}

void InputField::OnSelect(BaseEventData& event) {
  Selectable::OnSelect(event);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& event) {
  DeactivateInputField();
  Selectable::OnDeselect(event);
}

void InputField::OnSubmit(BaseEventData& event) {
  // Only leaves a request. `OnUpdateSelected` activates the field and returns without reading that
  // update's keys.
  if (TakesInput() && !_is_focused) _should_activate_next_update = true;
}

void InputField::OnUpdateSelected(BaseEventData& event) {
  if (std::exchange(_should_activate_next_update, false)) return ActivateInputField();
  for (const KeyEvent& key : Input::KeyEvents()) {
    // A handler of an earlier key may have ended the edit.
    if (!_is_focused) return;
    SetCaretVisible();
    // The keys left in this update are dropped once the edit is finished.
    if (KeyPressed(key) == EditState::Finish) return DeactivateInputField();
  }
}

void InputField::OnLateUpdate() {
  if (!_is_focused || !CanShowText()) return;
  MouseDragOutsideRect();
  // The input method's pending text changes without a key.
  UpdateLabel();
  UpdateGeometry();
}

void InputField::DoStateTransition(SelectionState state, bool instant) {
  // After the first press the field stays highlighted, whatever state is asked for, until
  // `DeactivateInputField` clears the flag.
  if (_has_done_focus_transition) state = SelectionState::Highlighted;
  else if (state == SelectionState::Pressed) _has_done_focus_transition = true;
  Selectable::DoStateTransition(state, instant);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Ends the edit first, so a field disabled while in use still reports its text.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  Selectable::Save(saver, writer);
  saver.WriteComponent(textComponent);
  saver.WriteComponent(placeholder);
  // `characterValidation_` is not stored; `Load` derives it from the content type.
  WriteFields(writer, contentType_, inputType_, keyboardType_, lineType_, characterLimit);
}

void InputField::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Selectable::Load(loader, reader);
  textComponent = loader.ReadComponentAs<Text>();
  placeholder = loader.ReadComponentAs<Graphic>();
  ReadFields(reader, contentType_, inputType_, keyboardType_, lineType_, characterLimit);
  // A pooled field may have been of another type in its last use.
  characterValidation_ = CharacterValidation::None;
  // Runs after the fields are read, so a type's rules win over the stored settings.
  EnforceContentType();
}

void InputField::Clear() {
  Selectable::Clear();
  // Skips `DeactivateInputField`, so no `onEndEdit` is sent, but the shared text entry must still
  // be turned off.
  if (std::exchange(_is_focused, false)) Input::SetTextEntry(false);
  onEndEdit.Clear();
  onValueChange.Clear();
  onValidateInput = nullptr;
  // Cleared directly, which reports no change.
  _text.clear();
  _units.clear();
  _original_text.clear();
  _caret = _selection_end = 0;
  _first_half = 0;
  _should_activate_next_update = _was_canceled = _has_done_focus_transition = false;
  _drag = nullptr;
  DestroyCaret();
}

void InputField::SaveProperties(const ValueTable& table) const { table->Set("inputType", inputType_); }
// Uses the setter, so a differing input type makes the content type `Custom`.
void InputField::LoadProperties(const ValueTable& table) { set_inputType((*table)["inputType"].To<TextInputType>()); }

}  // namespace dravik
