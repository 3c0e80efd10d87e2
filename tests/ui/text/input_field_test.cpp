/*
 * Drives an input field through queued keys, typed text and pointer actions, and checks its text,
 * its caret and the callbacks it raises. The fixture lays a label and a hint under one field and
 * records value changes and ends of edits in a single list, so their order can be compared as one
 * string. Input reaches the field only when a frame is stepped, and typing counts only while an
 * edit is active, so tests first click the field or activate it.
 */
#include "ui/text/input/input_field.h"

#include "tests/support/widgets.h"

namespace dravik {
namespace {

class Field : public WidgetTest {
 protected:
  Field() {
    label->set_font(Font::Default());
    label->set_fontSize(20);
    field->textComponent = label;
    field->placeholder = hint;
    field->onValueChange.Add(Unowned([this](const std::string& text) { changes.push_back(text); }));
    field->onEndEdit.Add(Unowned([this](const std::string& text) { changes.push_back("end " + text); }));
    Step();
  }

  static void Type(std::string_view text) {
    InputQueue::Type(text);
    Step();
  }
  // Holds the modifier and key for one frame and releases both in the next; the modifier is queued
  // first, so it is already down when the key arrives.
  static void Press(Key key, Key modifier = Key::kNone) {
    for (const bool down : {true, false}) {
      InputQueue::SetKey(modifier, down);
      InputQueue::SetKey(key, down);
      Step();
    }
  }
  // Empties the list as it reads it, so each check covers only what came since the last one. An
  // empty text leaves nothing between the commas: a cleared field that then ends reads ",end ".
  std::string TakeChanges() { return Join(std::exchange(changes, {}), ","); }
  std::span<const Vertex> CaretVertices() const {
    return field->sceneObject()->Find("field Input Caret")->GetComponent<CanvasRenderer>()->vertices();
  }

  // The label and the hint take this field as their parent, so it must be declared, and thus
  // built, before them.
  const Weak<InputField> field = Add<InputField>("field", {100, 100, 300, 40});
  const Weak<Text> label = Add<Text>("label", {0, 0, 300, 40}, field->sceneObject());
  const Weak<Image> hint = Add("hint", {0, 0, 10, 10}, field->sceneObject());
  Array<std::string> changes;
};

TEST_F(Field, AClickBeginsAnEditThatEnterEscapeOrAClickElsewhereEnds) {
  field->set_text("old");
  EXPECT_FALSE(hint->enabled());
  Click({150, 120});
  TakeEvents();
  Type("中");
  EXPECT_EQ(TakeEvents(), "field.Change field.Change");
  Press(Key::kEscape);
  // Beginning the edit selects "old", so one typed character gives two changes, the selection
  // removed and then the character put in; Escape restores the old text before the edit ends.
  EXPECT_EQ(TakeChanges(), "old,,中,old,end old");

  Click({150, 120});
  Press(Key::kBackspace);
  EXPECT_TRUE(hint->enabled());
  Press(Key::kEnter);
  Type("x");
  EXPECT_EQ(TakeChanges(), ",end ");

  Click({150, 120});
  Type("a");
  Click({500, 900});
  Type("b");
  EXPECT_EQ(TakeChanges(), "a,end a");
  EXPECT_FALSE(field->isFocused());
}

TEST_F(Field, ContentTypesFilterWhatIsTyped) {
  const struct {
    ContentType type;
    const char *typed, *kept;
  } cases[] = {
      {ContentType::IntegerNumber, "-1a-2.3", "-123"},
      {ContentType::DecimalNumber, "1.2.3", "1.23"},
      {ContentType::Alphanumeric, "a_B 中3", "aB3"},
      {ContentType::Name, " jOHN  o'Ne'il2", "John O'Neil"},
      {ContentType::EmailAddress, "a..b+(c)@@d.e", "a.b+c@d.e"},
  };
  field->ActivateInputField();
  for (const auto& [type, typed, kept] : cases) {
    // The rows share one active field, so the last row's text must go before the next type's
    // filter is tried.
    field->set_text("");
    field->set_contentType(type);
    Type(typed);
    EXPECT_EQ(field->text(), kept);
  }
}

TEST_F(Field, KeysMoveSelectAndUseTheClipboard) {
  field->set_text("one two.three");
  field->ActivateInputField();
  Press(Key::kRight);
  Press(Key::kLeft, Key::kControl);
  Press(Key::kUp, Key::kShift);
  // Right drops the selection at the end, Control+Left goes back to the "t" of "three", and
  // Shift+Up selects from there to the start: "one two." is cut.
  Press(Key{'x'}, Key::kControl);
  Press(Key::kDelete);
  Press(Key::kEnd);
  Press(Key{'v'}, Key::kControl);
  EXPECT_EQ(field->text(), "hreeone two.");

  field->set_lineType(LineType::MultiLineNewline);
  Press(Key{'a'}, Key::kControl);
  Input::SetClipboard("a\tb\r\nc");
  Press(Key{'v'}, Key::kControl);
  Press(Key::kEnter);
  // The pasted tab and line break are dropped; only Enter adds a line.
  EXPECT_EQ(field->text(), "abc\n");

  field->set_contentType(ContentType::Password);
  Press(Key{'a'}, Key::kControl);
  Press(Key{'c'}, Key::kControl);
  EXPECT_EQ(label->text(), "****");
  EXPECT_EQ(Input::Clipboard(), "");
}

TEST_F(Field, AFullFieldStillTakesTypingOverItsSelection) {
  field->characterLimit = 3;
  field->ActivateInputField();
  Type("abcd");
  EXPECT_EQ(field->text(), "abc");
  field->set_text("ab");
  EXPECT_EQ(field->caretPosition(), 2);
  Type("c");
  Press(Key{'a'}, Key::kControl);
  TakeChanges();
  TakeEvents();
  Type("d");
  // Removing the selection first makes room under the limit of three.
  EXPECT_EQ(field->text(), "d");
  EXPECT_EQ(TakeChanges(), ",d");
  EXPECT_EQ(TakeEvents(), "field.Change field.Change");
}

TEST_F(Field, ChangingOneRuleOfAContentTypeMakesItCustom) {
  using Change = void (*)(InputField&);
  const struct {
    ContentType type;
    Change change;
    ContentType after;
  } cases[] = {
      {ContentType::Standard, [](InputField& f) { f.set_lineType(LineType::MultiLineNewline); }, ContentType::Standard},
      {ContentType::IntegerNumber, [](InputField& f) { f.set_lineType(LineType::MultiLineNewline); },
       ContentType::Custom},
      {ContentType::Pin, [](InputField& f) { f.set_keyboardType(KeyboardType::Default); }, ContentType::Custom},
      {ContentType::Standard, [](InputField& f) { f.set_inputType(TextInputType::Password); }, ContentType::Custom},
      {ContentType::Name, [](InputField& f) { f.set_characterValidation(CharacterValidation::Name); },
       ContentType::Name},
  };
  for (const auto& [type, change, after] : cases) {
    field->set_contentType(ContentType::Custom);
    field->set_contentType(type);
    change(*field);
    EXPECT_EQ(field->contentType(), after) << ToInt(type);
  }
  // Set to several lines first, so that the Pin type is seen to force a single one.
  field->set_lineType(LineType::MultiLineSubmit);
  field->set_contentType(ContentType::Pin);
  EXPECT_EQ(field->lineType(), LineType::SingleLine);
  EXPECT_EQ(field->inputType(), TextInputType::Password);
  EXPECT_EQ(field->keyboardType(), KeyboardType::NumberPad);
  EXPECT_EQ(field->characterValidation(), CharacterValidation::Integer);
}

TEST_F(Field, NeverSplitsAPair) {
  field->characterLimit = 4;
  field->ActivateInputField();
  field->Append("a😀😀bc");
  // The limit counts UTF-16 units: "a" and one emoji take three, a second emoji would make five
  // and is left out, and "b" fills the fourth.
  EXPECT_EQ(field->text(), "a😀b");
  Press(Key::kLeft);
  Press(Key::kLeft);
  EXPECT_EQ(field->caretPosition(), 1);
  Press(Key::kDelete);
  EXPECT_EQ(field->text(), "ab");
  field->set_text("😀");
  // The caret stood at 1, which is now inside the pair, so it moves back to 0.
  EXPECT_EQ(field->caretPosition(), 0);
}

TEST_F(Field, ShowsPendingInputWithoutTakingIt) {
  field->ActivateInputField();
  InputQueue::Compose("ni");
  Step();
  EXPECT_EQ(label->text(), "ni");
  EXPECT_EQ(field->text(), "");
  Type("你");
  EXPECT_EQ(label->text(), "你");
}

TEST_F(Field, ThePointerPlacesTheCaretAndSelects) {
  field->set_text("aaaaaa");
  const float letter = label->preferredWidth() / 6;
  Click({150, 120});
  Click({100 + 2.2F * letter, 130});
  EXPECT_FALSE(field->hasSelection());
  EXPECT_EQ(field->caretPosition(), 2);
  // Vertices are measured from the middle of the 300-wide label, so its left edge is at -150.
  EXPECT_EQ(CaretVertices()[0].position.x, -150 + 2 * letter);
  RunFor(0.7);
  EXPECT_TRUE(CaretVertices().empty());

  Drag({100 + letter, 130}, {100 + 4 * letter, 130});
  EXPECT_EQ(CaretVertices()[2].position.x - CaretVertices()[0].position.x, 3 * letter);
  TakeChanges();
  Type("b");
  EXPECT_EQ(TakeChanges(), "aaa,abaa");

  field->Clear();
  // The two left are the label and the hint; the caret's object is gone.
  EXPECT_EQ(field->sceneObject()->ChildCount(), 2);
}

}  // namespace
}  // namespace dravik
