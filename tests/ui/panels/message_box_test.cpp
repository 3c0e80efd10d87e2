/*
 * Opens the shared message box in its various forms and checks which callback each way out of it
 * runs. The callbacks append one letter each to g_calls, so a single string shows which of them
 * ran, how often and in what order. Taps and countdowns need time to take effect, so the tests
 * step it with RunFor before they read the string.
 */
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
namespace {

using Box = CommonMessagePanel;

PANEL_ROW(CommonMessagePanel) {
  return Box::ShowYesNo("", "Spend <color=gold8>200 gems</color> to make room for ten more heroes?", {}, {}, "room",
                        30);
}
PANEL_ROW(CommonMessagePanel_ThreeButtons) {
  return Box::ShowCustom3NoCancel({}, "The battle was cut short.", "Resume", "Start again", "Give up");
}
PANEL_ROW(CommonMessagePanel_OneButton) { return Box::ShowOneButton("Victory", "The gate is open.", "", nullptr); }

std::string g_calls;

// The letter is a template argument, so Note<'y'> is a plain function that can be passed as a
// callback without a capture.
template <char kName>
void Note() {
  g_calls += kName;
}

using MessageBoxes = Panels;

TEST_F(MessageBoxes, EachWayOutRunsItsCallback) {
  const auto yes_no = [] { return Box::ShowYesNo2("", "?", Note<'y'>, Note<'n'>, Note<'x'>); };
  const struct {
    // A plain function pointer is enough, since the lambdas in the table capture nothing and
    // convert to it.
    Box::Box (*show)();
    std::string_view press;
    std::string_view calls;
    // True where the box must still be open after the press; rows that leave it out expect it
    // closed.
    bool stays = false;
  } cases[] = {
      {yes_no, "btn1", "y"},
      {yes_no, "btn_no", "n"},
      {yes_no, "btn_exit", "x"},
      {yes_no, "back", "x"},
      {[] { return Box::ShowOk("", "!", Note<'y'>); }, "back", "y"},
      {[] { return Box::ShowOk("", "!", Note<'y'>); }, "btn_exit", ""},
      {[] { return Box::ShowCustom3NoCancel("", "?", "a", "b", "c", Note<'a'>, Note<'b'>, Note<'c'>); }, "btn3", "c"},
      {[] { return Box::ShowCustom1AndCancel("", "?", "a", "b", Note<'y'>, Note<'n'>, false); }, "back", ""},
      {[] { return Box::ShowOkNoClose("", "!", "a", Note<'y'>); }, "back", "", true},
  };
  for (const auto& [show, press, calls, stays] : cases) {
    const Box::Box box = show();
    WaitUntilShown(box);
    if (press == "back") UIManager::OnPressBack();
    else Tap(press);
    RunFor(1);
    // The exchange empties g_calls as it reads it, so no letter carries over into the next case.
    EXPECT_EQ(std::exchange(g_calls, ""), calls) << press;
    EXPECT_EQ(box->IsShow(), stays) << press;
  }
}

TEST_F(MessageBoxes, OnlyATickedYesIsRemembered) {
  // No goes first: if its tick were remembered, the second pass would have no box to answer.
  for (const char* answer : {"btn_no", "btn1"}) {
    WaitUntilShown(Box::ShowYesNo("", "?", Note<'y'>, Note<'n'>, "room"));
    Tap("check_info/toggle");
    RunFor(1);
    Tap(answer);
    RunFor(1);
  }
  // The remembered yes runs its callback within the call, with no box shown. The capital letter
  // tells it from the two answers before.
  EXPECT_FALSE(Box::ShowYesNo("", "?", Note<'Y'>, Note<'N'>, "room")->IsShow());
  EXPECT_EQ(g_calls, "nyY");
}

TEST_F(MessageBoxes, ACountDownConfirmsOnceUnlessThePlayerWasFirst) {
  Box::ShowYesNo("", "?", Note<'y'>, Note<'n'>, "", 2);
  RunFor(0.5);
  // With 1.5 s of the 2 left the button reads 1, and with 0.5 s left it reads 0: the fraction is
  // dropped.
  EXPECT_EQ(TextOf("btn1"), "Yes (1)");
  RunFor(1);
  EXPECT_EQ(TextOf("btn1"), "Yes (0)");
  // This makes 3.5 s in all, well past the 2, so a second confirmation would show as another y.
  RunFor(2);
  EXPECT_EQ(g_calls, "y");

  // The time runs out while the box fades.
  const Box::Box box = Box::ShowYesNo("", "?", Note<'y'>, Note<'n'>, "", 2);
  RunFor(1.8);
  box->Debug_Click("btn_no");
  RunFor(1);
  EXPECT_EQ(g_calls, "yn");
}

TEST_F(MessageBoxes, AFormShowsItsTextsAndOnlyItsButtons) {
  const Box::Box box = Box::Show("Storm", "The pass is closed.",
                                 {.style = "common_message_panel2",
                                  .first = {"Wait", Note<'w'>},
                                  .third = {"Turn back", Note<'t'>},
                                  .show_close = false});
  WaitUntilShown(box);
  EXPECT_EQ(TextOf("title/Text"), "Storm");
  EXPECT_EQ(TextOf("content"), "The pass is closed.");
  EXPECT_EQ(TextOf("btn_group/btn1"), "Wait");
  EXPECT_EQ(TextOf("btn_group/btn3"), "Turn back");
  // The form sets only the first and third buttons and turns the close off, so a lookup of these
  // four finds nothing.
  for (const char* hidden : {"btn_group/btn2", "btn_group/btn_no", "btn_exit", "check_info"}) {
    EXPECT_EQ(FindNode(hidden), nullptr) << hidden;
  }
  Tap("btn_group/btn3");
  RunFor(1);
  EXPECT_EQ(g_calls, "t");
  EXPECT_FALSE(box->IsShow());
}

TEST_F(MessageBoxes, ALaterBoxLiesOverAnEarlierOneThatWaitsForItsOwnAnswer) {
  const Box::Box under = Box::ShowCustom1("", "First?", "A", Note<'a'>);
  const Box::Box over = Box::ShowCustom1({}, "Second?", "B", Note<'b'>);
  WaitUntilShown(under);
  WaitUntilShown(over);
  // An empty title reads as the default one, and an absent one leaves the line out.
  EXPECT_EQ(mygui_ext::GetText(under->FindChild("title/Text")), "Notice");
  EXPECT_FALSE(over->FindChild("title")->IsActiveInHierarchy());
  // A tap reaches only the box on top.
  Tap(over->FindChild("btn_group/btn1"));
  RunFor(1);
  EXPECT_FALSE(over->IsShow());
  EXPECT_TRUE(under->IsShow());
  EXPECT_EQ(g_calls, "b");
  Tap(under->FindChild("btn_group/btn1"));
  RunFor(1);
  EXPECT_EQ(g_calls, "ba");
  EXPECT_FALSE(under->IsShow());
}

Routine AskThenNote() {
  co_yield Task::Call(Box::ConfirmContinue("?"));
  Note<'y'>();
}

TEST_F(MessageBoxes, ATaskGoesOnOnlyAfterAYes) {
  for (const char* answer : {"btn_no", "btn1"}) {
    Task::Run(AskThenNote());
    RunFor(1);
    Tap(answer);
    RunFor(1);
    // The dot ends each pass: ".y." means that the no added nothing before its dot and the yes
    // added one y.
    Note<'.'>();
  }
  EXPECT_EQ(g_calls, ".y.");
}

}  // namespace
}  // namespace dravik
