/*
 * Opens the game's shared menus, tips and dialogs and checks how they behave when tapped. The
 * PANEL_ROW entries each show one panel with sample data and return it, and two small builders
 * supply fresh menu choices and cost rows. The tests below follow one path: show a panel with a
 * recording callback, wait until it is shown, tap children by name, let time run, then compare
 * texts, visibility and what the callback recorded. Waiting comes before tapping, and time must
 * pass before a check that a panel has closed.
 */
#include "data/entity/item.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/consume/consume_panels.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/input/common_number_panel.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/input/input_field.h"

namespace dravik {
namespace {

constexpr char kIcon[] = "icon_buff_24010502";

// Every call builds new items, so a selection changed by one menu can't leak into the next. The
// first entry starts selected, the first two have an icon, and the third has its button switched
// off.
SimpleMenuItems Choices() {
  SimpleMenuItems items{New<SimpleMenuItem>("By level"), New<SimpleMenuItem>("By power"),
                        New<SimpleMenuItem>("By age")};
  items[0]->select_flag = true;
  items[0]->icon = items[1]->icon = "common/clock";
  items[2]->btn_active = false;
  return items;
}

Array<Ref<CommonConsume2Panel::ConsumeEquip>> Costs() {
  Array<Ref<CommonConsume2Panel::ConsumeEquip>> costs;
  // Each row has ten more on the left than on the right: 12 gives 2 and 3400 gives 3390. The last
  // gives 4999999990, which needs more than 32 bits, so the loop variable must stay int64_t.
  for (const int64_t held : {12L, 3400L, 5'000'000'000L}) {
    const auto& cost = costs.emplace_back(New<CommonConsume2Panel::ConsumeEquip>());
    cost->res_id = kIcon;
    cost->left = held;
    cost->right = held - 10;
  }
  return costs;
}

PANEL_ROW(CommonMenuPanel) {
  CommonMenuPanel::Show(Choices(), nullptr, {100, 700}, {100, 40});
  return PlayTest::WaitForPanel<CommonMenuPanel>();
}
PANEL_ROW(CommonMenuPanel2) {
  CommonMenuPanel2::Show("Sort heroes", "The order is kept for the next visit.", Choices(), nullptr);
  return PlayTest::WaitForPanel<CommonMenuPanel2>();
}
PANEL_ROW(CommonTipPanel) {
  return CommonTipPanel::ShowTip("", "Resets every day.", "Match three pieces to send troops forward.");
}
PANEL_ROW(CommonTipPanel2) {
  const auto tip =
      CommonTipPanel2::ShowTip("common_tip2", "Stage chest", "Clear the stage with three stars to open it.", "Go",
                               Array{Make<entity::EquipItem>([](auto& item) {
    item.equip_id = 21010115;  // Growth fruit.
    item.stack_num = 5;
  })},
                               {}, {}, "");
  tip->align_rc = {100, 700, 100, 40};
  return tip;
}
PANEL_ROW(CommonTipPanel2_Plain) { return CommonTipPanel2::ShowTip("Energy returns with time.", nullptr); }
PANEL_ROW(CommonTipPanel2_Equip) { return CommonTipPanel2::ShowZhenrongEquipTip("Opens at level 20.", nullptr); }
PANEL_ROW(CommonNumberPanel) {
  return CommonNumberPanel::ShowPanelWithRangeAndMax("Buy", "How many potions?", 1, 1, 99, 1, 2, {}, {}, 40);
}
PANEL_ROW(CommonInputPanel) {
  return CommonInputPanel::ShowPanel("", "Type the code to disband the guild.", 4, true, "4821", {});
}
PANEL_ROW(CommonConsumePanel) {
  return CommonConsumePanel::ShowPanel2("Train this hero?", kIcon, 500, 380, kIcon, 9, 8, {}, "train");
}
PANEL_ROW(CommonConsume2Panel) { return CommonConsume2Panel::ShowPanel("Forge this sword?", Costs(), {}); }

using CommonWindows = Panels;

TEST_F(CommonWindows, AMenuOpensWhereItFitsAndReportsOneChoice) {
  // The callback captures this array by reference, so it has to be declared before the menu is
  // shown and outlive any tap.
  Array<std::string> chosen;
  const SimpleMenuItems items = Choices();
  const Vector2 corner{100, 20};
  CommonMenuPanel::Show(items, Unowned([&](Ref<SimpleMenuItem> item) { chosen.push_back(item->title); }), corner,
                        {50, 30});
  const auto menu = WaitForPanel<CommonMenuPanel>();
  WaitUntilShown(menu);
  // The corner (100, 20) and the size (50, 30) put the expected position at (100, 50), with less
  // than one unit of tolerance.
  EXPECT_LT(glm::distance(mygui_ext::GetScreenPos(menu), corner + Vector2(0, 30)), 1)
      << "above, since below is no room";

  // Child 2 is the entry whose button is off: the tap must neither close the menu nor add to the
  // recorded titles.
  Click(CenterOf(menu->sceneObject()->Child(2)));
  RunFor(1);
  EXPECT_TRUE(menu->IsShow());
  // A second entry tapped while the menu fades out is no second choice.
  Click(CenterOf(menu->sceneObject()->Child(1)));
  // Just one step passes between the two taps. A full second here would let the menu finish
  // closing, and the second tap would no longer test the fade.
  Step();
  Click(CenterOf(menu->sceneObject()->Child(0)));
  RunFor(1);
  EXPECT_THAT(chosen, testing::ElementsAre("By power"));
  // The test keeps references to the same items the menu was given, so it can see the selection
  // move from the first entry to the second.
  EXPECT_TRUE(items[1]->select_flag && !items[0]->select_flag && !menu->IsShow());
}

TEST_F(CommonWindows, ATipReplacesTheLastWithItsOwnLayout) {
  const auto first = CommonTipPanel2::ShowTip("a", "first", "d", nullptr);
  WaitUntilShown(first);
  int presses = 0;
  const auto tip = CommonTipPanel2::ShowTip("common_tip2", "", "second", "Go", {}, Unowned([&] { ++presses; }), {}, "");
  WaitUntilShown(tip);
  // Both calls return the same panel object, so a reference kept from an earlier tip shows
  // whatever the latest call put there.
  EXPECT_EQ(tip, first);
  EXPECT_EQ(tip->align_order, "d");
  EXPECT_EQ(tip->cachedRectTransform()->Size().x, 620);
  EXPECT_EQ(TextOf("content"), "second");
  Tap("btn1");
  RunFor(0.5);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(tip->IsShow());
}

TEST_F(CommonWindows, AHelpTipOfOnlyATextIsTitledHelpAndABubbleRewritesItsTextInPlace) {
  const auto help = CommonTipPanel::ShowTip("Match three pieces.");
  WaitUntilShown(help);
  EXPECT_EQ(TextOf("title/Text"), Lang::GetString("common_help"));
  EXPECT_FALSE(help->FindChild("tip")->IsActiveSelf());

  const auto bubble = CommonTipPanel2::ShowTip("Ends in 10 s", nullptr);
  WaitUntilShown(bubble);
  bubble->set_text("Ends in 9 s");
  bubble->updateview();
  EXPECT_EQ(TextOf("content"), "Ends in 9 s");
}

// The tip's height comes from its text, which is laid out as the tip shows: placed before, it would grow over its
// anchor.
TEST_F(CommonWindows, ATipOfSeveralLinesLiesBelowItsAnchor) {
  const auto dialog = CommonInputPanel::ShowPanel("", "", {});
  WaitUntilShown(dialog);
  const Weak<SceneObject> anchor = dialog->FindChild("input");
  const auto tip =
      CommonTipPanel2::ShowTip("A text long enough to take three lines of the tip, and then a fourth.", anchor);
  WaitUntilShown(tip);
  RunFor(0.5);
  // The tip and its anchor have different parents, so both bounds are computed in the space of the
  // tip's parent before they are compared.
  const RectTransform& space = *tip->sceneObject()->Parent()->rectTransform();
  const Bounds below = rect_ext::CalculateRelativeRectTransformBounds(space, *tip->sceneObject()->rectTransform());
  const Bounds above = rect_ext::CalculateRelativeRectTransformBounds(space, *anchor->rectTransform());
  // Guards the next check: with a text of one line, the tip would hardly grow and its position
  // would prove little.
  EXPECT_GT(below.size.y, 100) << "several lines";
  // Here y grows upwards, so lying below means that the tip's top edge is no higher than the
  // anchor's bottom edge, give or take one unit.
  EXPECT_LE(below.max().y, above.min().y + 1);
}

TEST_F(CommonWindows, ANumberStaysWithinItsRange) {
  Array<int> seen;
  int confirmed = 0;
  // The range lies above the widget's default one.
  const auto dialog = CommonNumberPanel::ShowUse("", 205, 201, 212, Unowned([&](int32_t n) { confirmed = n; }),
                                                 Unowned([&](int32_t n, auto) { seen.push_back(n); }));
  WaitUntilShown(dialog);
  for (const char* button : {"btn_addten", "btn_delten", "btn_delten", "btn_add"}) {
    Tap(button);
    RunFor(1);
  }
  // Five reports come from four taps, because the starting value 205 is reported too. Then 215 is
  // cut to 212, 202 fits, 192 is raised to 201, and adding one gives 202.
  EXPECT_THAT(seen, testing::ElementsAre(205, 212, 202, 201, 202));

  // Typed text bypasses the step buttons, so the limit must hold here as well: 999 is confirmed as
  // 212.
  dialog->FindChild<InputField>("num_input")->set_text("999");
  Tap(dialog->FindChild("btn_yes"));
  RunFor(1);
  EXPECT_EQ(confirmed, 212);
}

// The jump to the maximum, the texts of the dialog for using items, and the ways out that confirm nothing.
TEST_F(CommonWindows, ACountDialogJumpsToItsMaximumAndLeavesWithoutConfirming) {
  int cancels = 0;
  Array<int> confirmed;
  const Action<int32_t> confirm = Unowned([&](int32_t n) { confirmed.push_back(n); });
  Ref<CommonNumberPanel> dialog;
  {
    // The scope ends right after the dialog is created, so this collector covers that call alone
    // and the one further down starts afresh.
    const ExpectedErrors errors;
    dialog =
        CommonNumberPanel::ShowPanelWithRangeAndMax("Buy", "", 3, 1, 99, 1, 1, Unowned([&] { ++cancels; }), confirm, 7);
    EXPECT_TRUE(errors.Lines().empty());
  }
  WaitUntilShown(dialog);
  EXPECT_FALSE(dialog->FindChild("content/desc")->IsActiveSelf());
  dialog->updateTip("Costs 70");
  EXPECT_EQ(TextOf("content/desc"), "Costs 70");
  Tap("btn_max");
  Tap("btn_yes");
  RunFor(1);
  // The jump goes to 7, the last argument, and not to 99, the upper end of the range.
  EXPECT_THAT(confirmed, testing::ElementsAre(7));

  const auto use = CommonNumberPanel::ShowUse("Use", 2, 1, 5, confirm, {});
  WaitUntilShown(use);
  EXPECT_FALSE(use->FindChild("btn_max")->IsActiveSelf());
  EXPECT_FALSE(use->FindChild("content/desc")->IsActiveSelf());
  EXPECT_EQ(TextOf("btn_yes"), Lang::GetString("package_tip_use"));
  use->Hide();

  for (const char* way_out : {"btn_no", "back", "btn_exit"}) {
    const auto count =
        CommonNumberPanel::ShowPanelWithRange("", "", 2, 1, 5, 1, 1, Unowned([&] { ++cancels; }), confirm);
    WaitUntilShown(count);
    // Comparing through string_view matters: == on two char pointers would compare addresses, not
    // letters.
    if (std::string_view(way_out) == "back") {
      UIManager::OnPressBack();
    } else {
      Tap(way_out);
    }
    RunFor(1);
    EXPECT_FALSE(count->IsShow()) << way_out;
  }
  // The first dialog had a counting cancel callback too, so a total of 1 also shows that
  // confirming with btn_yes does not cancel.
  EXPECT_EQ(cancels, 1) << "only the cancel button cancels";
  EXPECT_EQ(confirmed.size(), 1);

  const ExpectedErrors errors;
  // A reversed range is reported as an error, yet the dialog still has to appear, or the wait
  // would not succeed. The collector is created first so that it catches the message.
  WaitUntilShown(CommonNumberPanel::ShowPanelWithRange("", "", 5, 9, 4, 1, 1, {}, confirm));
  EXPECT_TRUE(errors.Has("min:9>max:4"));
}

TEST_F(CommonWindows, TheTextDialogStaysUntilItsCallbackHidesIt) {
  const auto dialog = CommonInputPanel::ShowPanel("", "", 12, true, "4821", [](std::string text, Ref<MyPanel2> panel) {
    if (text == "right") panel->Hide();
  });
  WaitUntilShown(dialog);
  EXPECT_EQ(TextOf("title/Text"), Lang::GetString("common_tishi"));
  EXPECT_EQ(TextOf("code"), "4821");
  EXPECT_TRUE(dialog->FindChild("btn1")->IsActiveSelf());
  EXPECT_EQ(dialog->FindChild<InputField>("input")->characterLimit, 12);
  for (const char* text : {"wrong", "right"}) {
    // On the second pass this proves that "wrong" left the dialog open. It asserts because tapping
    // on in a hidden dialog would make no sense.
    ASSERT_TRUE(dialog->IsShow());
    dialog->FindChild<InputField>("input")->set_text(text);
    Tap("btn2");
    RunFor(1);
  }
  EXPECT_FALSE(dialog->IsShow());
}

TEST_F(CommonWindows, NotAskingAgainOutlastsACancelAndHoldsForOneClass) {
  int spent = 0;
  const Action<> spend = Unowned([&] { ++spent; });
  WaitUntilShown(CommonConsume2Panel::ShowPanel("?", Costs(), spend, "forge"));
  Tap("toggle_item");
  Tap("btn_no");
  RunFor(1);
  EXPECT_EQ(spent, 0);
  // The toggle was set before the cancel and still counts: the same key now runs the action at
  // once, and the returned panel isn't showing.
  EXPECT_FALSE(CommonConsume2Panel::ShowPanel("?", Costs(), spend, "forge")->IsShow());
  EXPECT_EQ(spent, 1);

  // The key is again "forge" but the panel class differs, so the question must appear and the
  // count rises to 2 only through btn_yes.
  WaitUntilShown(CommonConsumePanel::ShowPanel2("?", kIcon, 2, 1, kIcon, 2, 1, spend, "forge"));
  Tap("btn_yes");
  EXPECT_EQ(spent, 2);
}

TEST_F(CommonWindows, ASpendDialogShowsItsRowsAndAsksAgainOnceTheToggleIsOff) {
  int spent = 0;
  const Action<> spend = Unowned([&] { ++spent; });
  const auto gold = CommonConsumePanel::ShowPanel("Train?", 500, 380, spend);
  WaitUntilShown(gold);
  EXPECT_EQ(TextOf("gold_info/arrtir1/text"), "500");
  EXPECT_EQ(TextOf("gold_info/arrtir/text"), "380");
  EXPECT_FALSE(gold->FindChild("equip_info")->IsActiveSelf());
  // This call passes no key, so the row holding the toggle is hidden.
  EXPECT_FALSE(gold->FindChild("toggle_item")->Parent()->IsActiveSelf()) << "no choice to remember";
  UIManager::OnPressBack();
  RunFor(1);
  EXPECT_FALSE(gold->IsShow());
  EXPECT_EQ(spent, 0);

  WaitUntilShown(CommonConsumePanel::ShowPanel("Train?", 500, 380, spend, "train_twice"));
  // Two taps bring the toggle back to off, so confirming must not store the answer.
  Tap("toggle_item");
  Tap("toggle_item");
  Tap("btn_yes");
  RunFor(1);
  EXPECT_EQ(spent, 1);
  const auto again = CommonConsumePanel::ShowPanel("Train?", 500, 380, spend, "train_twice");
  WaitUntilShown(again);
  // Still 1, since showing the dialog again with the same key asked first instead of spending by
  // itself.
  EXPECT_EQ(spent, 1);
}

}  // namespace
}  // namespace dravik
