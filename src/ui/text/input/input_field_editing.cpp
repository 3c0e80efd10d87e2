/*
 * Changes the string and the ends of the selection in answer to keys and typed characters.
 * KeyPressed sorts the keys: moves go to MoveTo, while typed characters pass TypeKey and Append on
 * their way to Replace, the one place here that alters the string. In a shifted move _caret is the
 * end that stays and _selection_end the one that moves; equal ends mean no selection. A lead
 * surrogate waits in _first_half for the unit after it.
 */
#include "base/text/surrogates.h"
#include "platform/input/input.h"
#include "ui/text/input/input_field.h"

namespace dravik {
namespace {

constexpr std::u16string_view kSeparators = u" .,";
constexpr char16_t kEndOfText = 3;
constexpr char16_t kDeleteCode = 127;
constexpr int kBack = -1;
constexpr int kForth = 1;

}  // namespace

// The composition belongs to Input and not to one field, so a field without the focus must not
// count it.
int InputField::CompositionLength() const { return _is_focused ? Utf16Length(Input::Composition()) : 0; }

int InputField::ValidPosition(int position) const {
  position = Clamp(position, 0, Length());
  // An "a", a pair and a "b" make four units: 2 falls on the trail half and becomes 1. The end, 4,
  // is valid but has no unit to look at, hence the test on the length.
  return position < Length() && IsTrailSurrogate(_units[position]) ? position - 1 : position;
}

int InputField::Neighbour(int position, int direction) const {
  const int next = Clamp(position + direction, 0, Length());
  // A pair is crossed in one step: in the same string 1 goes forward to 3, and 3 goes back to 1.
  // At the ends the position may come back unchanged.
  return next < Length() && IsTrailSurrogate(_units[next]) ? next + direction : next;
}

int InputField::WordStart(int position, int direction) const {
  // Steps before it tests, or it could never leave either end of the string. In "ab cd", going
  // forward from 0 and going back from 5 both stop at 3, just behind the space.
  do position = Neighbour(position, direction);
  while (position > 0 && position < Length() && kSeparators.find(_units[position - 1]) == kSeparators.npos);
  return position;
}

void InputField::SelectAll() {
  _caret = Length();
  _selection_end = 0;
}

void InputField::MoveTo(int position, bool shift) {
  set_caretSelectPos(position);
  if (!shift) _caret = _selection_end;
}

void InputField::MoveSideways(int direction, bool shift, bool by_word) {
  if (hasSelection() && !shift) {
    // Drops the selection at the side of the key without a further step: from 2 to 5, left gives 2
    // and right gives 5.
    return MoveTo(direction == kBack ? std::min(_caret, _selection_end) : std::max(_caret, _selection_end), false);
  }
  MoveTo(by_word ? WordStart(_selection_end, direction) : Neighbour(_selection_end, direction), shift);
}

void InputField::Replace(int from, int to, std::u16string_view units) {
  if (from > to) std::swap(from, to);
  // Deleting past an end of the string arrives here as an empty change and raises no event.
  if (from == to && units.empty()) return;
  _units.replace(from, to - from, units);
  _text = ToUtf8(_units);
  _caret = _selection_end = from + static_cast<int>(units.size());
  UpdateLabel();
  // Comes last, so that listeners find both forms of the string and the positions already in step.
  SendOnValueChanged();
}

void InputField::DeleteSelection() { Replace(_caret, _selection_end, {}); }

void InputField::DeleteTowards(int direction) {
  Replace(_caret, hasSelection() ? _selection_end : Neighbour(_caret, direction), {});
}

void InputField::CopySelection() const {
  const auto [from, to] = std::minmax(_caret, _selection_end);
  Input::SetClipboard(inputType_ == TextInputType::Password ? "" : ToUtf8(_units.substr(from, to - from)));
}

void InputField::Append(std::string_view text) {
  for (const char16_t unit : ToUtf16(text)) {
    if (unit >= u' ') Append(unit);
  }
}

void InputField::Append(char16_t unit) {
  // Whatever comes next uses up the waiting half, so a lead pairs only with the unit right after
  // it.
  const char16_t first_half = std::exchange(_first_half, 0);
  if (onValidateInput) unit = onValidateInput(_text, caretPosition(), unit);
  else if (enabled()) unit = ValidateCharacter(characterValidation_, _units, caretPosition(), unit);
  if (IsLeadSurrogate(unit)) _first_half = unit;
  if (unit == 0 || IsLeadSurrogate(unit) || (IsTrailSurrogate(unit) && first_half == 0)) return;

  const std::u16string character = IsTrailSurrogate(unit) ? std::u16string{first_half, unit} : std::u16string{unit};
  // Goes before the limit is checked, so that the room it frees counts: with a limit of 5, a full
  // string with two units selected takes one more character. A pair counts as two units and is
  // never cut.
  DeleteSelection();
  if (characterLimit > 0 && Length() + std::ssize(character) > characterLimit) return;
  Replace(_caret, _caret, character);
}

InputField::EditState InputField::KeyPressed(const KeyEvent& event) {
  switch (event.key) {
    case Key::kNone: TypeKey(event.character); break;
    case Key::kTab: TypeKey(u'\t'); break;
    case Key::kBackspace: DeleteTowards(kBack); break;
    case Key::kDelete: DeleteTowards(kForth); break;
    case Key::kLeft: MoveSideways(kBack, event.shift, event.control); break;
    case Key::kRight: MoveSideways(kForth, event.shift, event.control); break;
    case Key::kHome:
    case Key::kUp: MoveTextStart(event.shift); break;
    case Key::kEnd:
    case Key::kDown: MoveTextEnd(event.shift); break;
    case Key::kEnter:
      if (lineType_ != LineType::MultiLineNewline) return EditState::Finish;
      TypeKey(u'\n');
      break;
    case Key::kEscape: _was_canceled = true; return EditState::Finish;
    default:
      // A printable key's character comes as an event of its own.
      if (event.control) ControlKeyPressed(static_cast<char>(event.key));
  }
  return EditState::Continue;
}

void InputField::ControlKeyPressed(char letter) {
  if (letter == 'a') SelectAll();
  // Cutting runs this line and the next; the copy has to come first, while the selection is still
  // there.
  if (letter == 'c' || letter == 'x') CopySelection();
  if (letter == 'x') DeleteSelection();
  if (letter == 'v') Append(Input::Clipboard());
}

void InputField::TypeKey(char16_t unit) {
  if (unit == u'\r' || unit == kEndOfText) unit = u'\n';
  if (unit == u'\t' && !multiLine()) return;
  if (unit == u'\t' || unit == u'\n' || IsLeadSurrogate(unit)) return Append(unit);
  if (unit < u' ' || unit == kDeleteCode || !CanShowText()) return;
  // Looks at the waiting half without taking it, since Append still needs it to build the pair.
  // The font is asked about the whole character, which is why a lead went on unchecked above.
  const char32_t character = IsTrailSurrogate(unit) && _first_half != 0 ? JoinSurrogates(_first_half, unit) : unit;
  if (textComponent->font()->HasCharacter(character)) Append(unit);
}

}  // namespace dravik
