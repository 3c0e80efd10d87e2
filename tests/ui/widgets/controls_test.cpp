/*
 * Drives buttons, toggle groups, sliders and scrollbars with a simulated pointer or direct calls,
 * and checks their values, their looks and the events they raise. Events are compared as one
 * string of control and event names, which fixes their order as well as their number; taking them
 * also empties the record, so each check sees what came since the last one. Values set by code and
 * values set by the user are kept apart throughout, because only the latter raise change events
 * unless the code asks for them.
 */
#include "platform/canvas/canvas_group.h"
#include "tests/support/widgets.h"
#include "ui/widgets/controls/button_scale.h"
#include "ui/widgets/controls/number_slider.h"
#include "ui/widgets/controls/scrollbar.h"
#include "ui/widgets/controls/toggle_anims.h"

namespace dravik {
namespace {

class Controls : public WidgetTest {
 protected:
  /// Tabs "a", "b" and "c" side by side, which join in another order.
  Weak<ToggleGroup> AddTabs() {
    const auto group = Add<ToggleGroup>("tabs", {0, 0, 300, 100});
    for (int i = 0; i < 3; ++i) Add<Toggle>(std::string(1, 'a' + i), {100.0F * i, 0, 100, 100}, group->sceneObject());
    // The tabs join as c, a, b on purpose. Tests that expect index 1 for "b" or 0 and 2 for "a"
    // and "c" then prove that indexes follow the order on screen and not the order of joining.
    for (const char* name : {"c", "a", "b"}) Tab(name)->set_group(group);
    Step();
    return group;
  }
  Weak<Toggle> Tab(std::string_view name) { return canvas->Find("tabs")->Find(name)->GetComponent<Toggle>(); }
  Weak<RectTransform> AddPart(const Weak<Component>& control, float width) {
    const auto rect = Add("part", {}, control->sceneObject())->rectTransform();
    rect->SetSizeDelta({width, 0});
    return rect;
  }
};

TEST_F(Controls, TheCoolDownLimitsTheClickEventButNotTheHandlers) {
  const auto button = Add<Button>("b");
  int clicks = 0;
  button->onClick.Add(Unowned([&] { ++clicks; }));
  // Clicks at about 0, 0.2 and 0.4 seconds. The second falls into the cool-down and raises no
  // event, the third is late enough, but the handler runs for all three.
  for (int i = 0; i < 3; ++i) {
    button->MakeClick();
    RunFor(0.2);
  }
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(TakeEvents(), "b.Click b.Click");

  // A group on the canvas that is not interactable locks the buttons below it too.
  canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
  Click({50, 50});
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(TakeEvents(), "");
}

// Only the left button presses, any button holds, and a locked button raises nothing and runs no handler.
TEST_F(Controls, AHoldOfAnyButtonIsToldAndALockedButtonRaisesNothing) {
  const auto button = Add<Button>("b");
  int handled = 0;
  button->onClick.Add(Unowned([&] { ++handled; }));
  button->onRepeat.Add(Unowned([&] { ++handled; }));
  const Ref<PointerEventData> event = New<PointerEventData>();
  // The right button can hold but neither press nor click, so of the four calls below only the
  // hold leaves an event.
  event->button = InputButton::Right;
  event->isHold = true;
  button->OnPointerHold(*event);
  EXPECT_EQ(UIBehaviour::GetUIEventData()->value1, UIEvent::kHoldStart);
  button->OnPointerDown(*event);
  button->OnPointerClick(*event);
  button->OnPointerRepeat(*event);
  EXPECT_EQ(TakeEvents(), "b.Hold");
  EXPECT_TRUE(button->HasHold());
  EXPECT_EQ(handled, 0);

  event->button = InputButton::Left;
  // A new press with the left button clears the hold left from before.
  button->OnPointerDown(*event);
  EXPECT_FALSE(button->HasHold());
  button->OnPointerUp(*event);
  EXPECT_EQ(TakeEvents(), "b.Down b.Up");

  button->set_interactable(false);
  button->OnPointerDown(*event);
  button->OnPointerHold(*event);
  button->OnPointerUp(*event);
  button->OnPointerClick(*event);
  button->OnPointerRepeat(*event);
  button->MakeClick();
  EXPECT_EQ(TakeEvents(), "");
  EXPECT_EQ(handled, 0);
  EXPECT_FALSE(button->HasHold());
  EXPECT_THROW(ButtonScaleUtil::GetScaleInfo(ButtonScaleStyle(7)), KeyError);
}

// The light widgets show a seed button pressed with no pointer: its pressed colour as it stands, or the sprite
// that the sprite loader gives for its key.
TEST_F(Controls, ASeedButtonShowsItsPressedLookWithoutAPointer) {
  const auto button = Add<Button>("b");
  // A multiplier of 0.5 would also halve the alpha, so equality with plain black shows that it is
  // not applied here.
  button->colorMultiplier = 0.5F;
  button->pressedColor = Color::Black();
  button->SetState(true);
  EXPECT_EQ(button->targetGraphic()->color(), Color::Black());
  button->SetState(false);
  EXPECT_EQ(button->targetGraphic()->color(), Color::White());

  button->set_transition(Transition::SpriteSwap);
  button->pressedSpriteId = "common/star";
  // A sprite is in place beforehand, so that the empty result must come from the pressed look
  // replacing it.
  button->image()->set_tempSprite(New<Sprite>(ImageTexture::White()));
  button->SetState(true);
  EXPECT_FALSE(button->image()->activeSprite());
}

TEST_F(Controls, AButtonsLookFollowsThePointer) {
  const auto button = Add<Button>("b");
  // Waits for the colour fade to finish and reads the red channel as 0 to 255.
  const auto tint = [&] {
    RunFor(0.2);
    return Color32(button->image()->canvasRenderer().color).r;
  };
  Step();
  PressAt({50, 50});
  EXPECT_EQ(tint(), 200);
  // The button is still held but the pointer has left it: the pressed look goes, and the release
  // outside raises "Up" without a click.
  MoveTo({150, 50});
  EXPECT_EQ(tint(), 245);
  Release();
  EXPECT_EQ(TakeEvents(), "b.Down b.Up");

  // No frame passes between these calls, so the fade to black has not moved anything yet when the
  // next one replaces it.
  button->image()->CrossFadeColor(Color::White(), 0, true, true);
  button->image()->CrossFadeColor(Color::Black(), 0.1F, true, true);
  button->image()->CrossFadeColor(Color::White(), 0.1F, true, true);
  EXPECT_EQ(button->image()->canvasRenderer().color, Color::White());

  button->pressedSprite = New<Sprite>(ImageTexture::White());
  button->set_transition(Transition::SpriteSwap);
  MoveTo({50, 50});
  PressAt({50, 50});
  EXPECT_EQ(button->image()->activeSprite(), button->pressedSprite);
  // Locked while pressed and released while locked: the pressed sprite must not come back once the
  // button is unlocked.
  button->set_interactable(false);
  Release();
  button->set_interactable(true);
  EXPECT_FALSE(button->image()->activeSprite());
}

TEST_F(Controls, AScaledButtonClicksOnceItHasGrownBackUnlessItWasHidden) {
  const auto scale = Add<Button>("b")->AddComponent<ButtonScale>();
  MoveTo({50, 50});
  Step();
  PressAt({50, 50});
  RunFor(0.2);
  EXPECT_FLOAT_EQ(scale->transform()->LocalScale().x, 0.9F);
  Release();
  // Shortly after the release the button is still growing, so "Down" and "Up" are told but the
  // click is held back until the scale is 1 again.
  RunFor(0.06);
  EXPECT_EQ(TakeEvents(), "b.Down b.Up");
  RunFor(0.4);
  EXPECT_EQ(TakeEvents(), "b.Click");
  EXPECT_EQ(scale->transform()->LocalScale(), Vector3(1));

  Click({50, 50});
  // Hiding the button during the growth drops the waiting click and sets the scale straight back
  // to 1.
  scale->sceneObject()->SetActive(false);
  RunFor(0.4);
  EXPECT_EQ(TakeEvents(), "b.Down b.Up");
  EXPECT_EQ(scale->transform()->LocalScale(), Vector3(1));
}

TEST_F(Controls, OnlyClicksAskAndReport) {
  const auto group = AddTabs();
  const auto mark = Add("mark", {0, 200, 10, 10});
  Tab("b")->graphic = mark;
  // Selecting by code and playing the effect raise no events.
  Tab("b")->PlayEffect(true);
  group->SelectItemById("a");
  EXPECT_EQ(TakeEvents(), "");

  Click({150, 50});
  // The group asks with "PreChange" before it switches and reports "Change" after it, both ahead
  // of the tab's own click. The mark starts at alpha 0 and fades in.
  EXPECT_EQ(TakeEvents(), "b.Down b.Up tabs.PreChange tabs.Change b.Click");
  EXPECT_EQ(group->GetSelectedIndexList(), Array{1});
  EXPECT_EQ(mark->canvasRenderer().alpha(), 0);
  RunFor(0.4);
  EXPECT_EQ(mark->canvasRenderer().alpha(), 1);
  // A click on the tab that is already on changes nothing, so the group neither asks nor reports.
  Tab("b")->MakeClick();
  EXPECT_EQ(TakeEvents(), "b.Click");

  // Cancelling the data of an event stops the change between asking and switching: "b" stays on.
  // The count of 2 covers the selections of "a" and "b", so a change made by code is counted as
  // well.
  UIBehaviour::BordcastEvent.Add(
      [](UIBehaviour&, std::string_view, const Ref<UIEventData>& data) { data->canceled = true; });
  Tab("c")->MakeClick();
  EXPECT_EQ(TakeEvents(), "tabs.PreChange c.Click");
  EXPECT_EQ(group->GetSelectedItemId(), "b");
  EXPECT_EQ(group->ChangeCount, 2);
}

TEST_F(Controls, AGroupsSettingsAndMembers) {
  const auto group = AddTabs();
  group->allowMultiSelect = true;
  Tab("c")->sceneObject()->SetActive(false);
  // A hidden tab can still be selected; index 3 is out of range and is ignored.
  group->SelectItemByIndex(2);
  group->SelectItemByIndex(3);
  Tab("a")->MakeClick();
  EXPECT_EQ(group->GetSelectedIndexList(), (Array{0, 2}));
  Tab("c")->sceneObject()->DestroyNow();
  // With "c" gone, "a" is the last one on. A click does not turn it off, even in a group that
  // allows several.
  Tab("a")->MakeClick();
  EXPECT_EQ(group->ToggleCount(), 2);
  EXPECT_TRUE(Tab("a")->isOn());

  // canChange also blocks a selection made by code, but not SetAllTogglesOff.
  group->canChange = false;
  group->SelectItemById("b");
  EXPECT_FALSE(Tab("b")->isOn());
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->HasSelection());
}

TEST_F(Controls, ASelectionIsRestoredOnceInTheNextShowing) {
  for (const SelectionSaveMode mode : {SelectionSaveMode::ByName, SelectionSaveMode::ByIndex}) {
    std::string restored;
    for (int showing = 0; showing < 3; ++showing) {
      const auto group = AddTabs();
      group->saveMode = mode;
      UIHelper::InitComps(canvas);
      restored += group->GetSelectedItemId();
      // The first showing starts with "a" and leaves "c" behind. The second restores "c" and
      // stores nothing, because its mode is None when it is destroyed. The third gets "a" again,
      // since a remembered selection is used up once restored. Hence "aca".
      if (showing == 0) group->SelectItemById("c");
      else group->saveMode = SelectionSaveMode::None;
      group->sceneObject()->DestroyNow();
    }
    EXPECT_EQ(restored, "aca");
  }
}

TEST_F(Controls, ARememberedSelectionWaitsWhileATabIsOnAndOneOutOfRangeFallsBackToTheDefault) {
  // The memory is static and outlives the groups, so it is cleared even if a check fails.
  const ScopeExit forget([] { ToggleGroup::ClearSelectionHistory(); });
  // One showing of the group: with fewer tabs if asked, a tab switched on beforehand if named,
  // then the restoring, and at the end remembered or not.
  const auto show = [&](int tabs, bool select_default, std::string_view on, bool remember) {
    const auto group = AddTabs();
    group->saveMode = SelectionSaveMode::ByIndex;
    group->selectDefault = select_default;
    if (tabs < 3) Tab("c")->sceneObject()->DestroyNow();
    if (!on.empty()) group->SelectItemById(on);
    UIHelper::InitComps(canvas);
    const std::string selected = group->GetSelectedItemId();
    if (!remember) group->saveMode = SelectionSaveMode::None;
    group->sceneObject()->DestroyNow();
    return selected;
  };
  EXPECT_EQ(show(3, true, "c", true), "c");
  // "b" is already on, so the remembered "c" waits and comes back in the next showing.
  EXPECT_EQ(show(3, true, "b", false), "b");
  EXPECT_EQ(show(3, true, "", true), "c");
  // Index 2 does not exist among two tabs, so the default "a" is taken, or nothing if there is no
  // default. The memory is not used up by this, and the last showing with three tabs still finds
  // "c".
  EXPECT_EQ(show(2, true, "", false), "a");
  EXPECT_EQ(show(2, false, "", false), "");
  EXPECT_EQ(show(3, false, "", false), "c");
}

TEST_F(Controls, CompanionsAnimateAToggle) {
  const auto config = AddTabs()->AddComponent<ToggleAnimConfig>();
  config->change_scale = config->move_to_last = true;
  const auto tab = Tab("a");
  tab->AddComponent<ToggleAnim>();
  const auto knob = Add("knob", {0, 0, 20, 20}, tab->sceneObject())->rectTransform();
  tab->AddComponent<ToggleSlider>()->move_bar = knob;
  tab->MakeClick();
  Step(2);
  // The knob of 20 travels to the right end of a tab of 100, from 0 to 80. After two frames it has
  // covered 32.
  EXPECT_NEAR(knob->OffsetMin().x, 32, 0.01);
  RunFor(0.4);
  EXPECT_EQ(knob->OffsetMin().x, 80);
  EXPECT_FLOAT_EQ(tab->transform()->LocalScale().y, 1.2F);
  EXPECT_EQ(tab->transform()->SiblingIndex(), 2);
}

TEST_F(Controls, ASliderKeepsItsLimitsAndFollowsADrag) {
  const auto slider = Add<Slider>("s", {0, 0, 200, 20});
  slider->set_fillRect(AddPart(slider, 0));
  slider->set_handleRect(AddPart(slider, 20));
  slider->set_maxValue(10);
  slider->set_wholeNumbers(true);
  slider->SetInputLimit(2, 8);
  // The input limits hold 9 to 8 and raise -1 to 2. Halves are rounded to the even number, so 2.5
  // gives 2 but 3.5 gives 4.
  for (const auto& [input, stored] : {std::pair(9.0F, 8.0F), {2.5F, 2.0F}, {3.5F, 4.0F}, {-1.0F, 2.0F}}) {
    slider->set_value(input);
    EXPECT_EQ(slider->value(), stored);
  }
  Step();
  Drag({100, 10}, {200, 10}, 20);
  // The press in the middle jumps from 2 to 5, and the drag passes 6, 7 and 8. That makes four
  // changes; at 8 the input limit holds, so the rest of the way raises nothing.
  EXPECT_EQ(TakeEvents(), "s.Down s.Change s.Change s.Change s.Change s.Up");
  EXPECT_FLOAT_EQ(slider->fillRect()->Size().x, 160);

  // Turning the layout along swaps the 200 x 20 to 20 x 200. The fill keeps its 160, and counted
  // from the top a share of 0.8 puts the handle at 1 - 0.8 = 0.2.
  slider->SetDirection(SlideDirection::TopToBottom, true);
  EXPECT_EQ(slider->fillRect()->Size(), Vector2(20, 160));
  EXPECT_FLOAT_EQ(slider->handleRect()->AnchorMin().y, 0.2F);
}

// Code that sets a slider runs its handlers but raises no "Change"; only a value that changed is told.
TEST_F(Controls, ASliderTellsOnlyAChangedValueAndRaisesChangeOnlyWhenAsked) {
  const auto slider = Add<Slider>("s", {0, 0, 200, 20});
  EXPECT_EQ(slider->value(), 1);
  Array<float> told;
  slider->onValueChanged.Add(Unowned([&](float value) { told.push_back(value); }));
  slider->set_minValue(-10);
  slider->set_maxValue(10);
  slider->SetInputLimit(0, 8);
  // A lower input limit of 0 does not hold back -4, unlike a limit above 0. 9 is then cut to 8, a
  // second 8 is no change, and -2.5 rounds to -2, so three values are told. The single "Change"
  // comes from the call that asked for it.
  slider->set_value(-4);
  slider->Set(9, true);
  slider->Set(8, true);
  slider->set_wholeNumbers(true);
  slider->set_value(-2.5F);
  EXPECT_EQ(told, (Array{-4.0F, 8.0F, -2.0F}));
  EXPECT_EQ(TakeEvents(), "s.Change");
  slider->set_minValue(5);
  slider->set_maxValue(5);
  // Equal ends leave no range to divide by; the share is then given as 1.
  EXPECT_EQ(slider->normalizedValue(), 1);
}

// A drag that begins on the handle keeps the handle under the same point of the finger.
TEST_F(Controls, ASliderDraggedByItsHandleKeepsTheGrabPoint) {
  const auto slider = Add<Slider>("s", {0, 0, 200, 20});
  slider->set_handleRect(AddPart(slider, 20));
  slider->set_value(0.5F);
  Step();
  // The handle spans 90 to 110, so 105 grabs it. 40 of 200 pixels add 0.2 to the 0.5; jumping to
  // the pointer would give more.
  Drag({105, 10}, {145, 10}, 8);
  EXPECT_NEAR(slider->value(), 0.7, 1e-5);
}

TEST_F(Controls, StepButtonsLockAtTheEnds) {
  const auto steps = Add<NumberSlider>("steps");
  // Switched off until the slider and both buttons are assigned, as the enabling has to find them.
  steps->set_enabled(false);
  steps->slider = Add<Slider>("s");
  steps->btnAdd = Add<Button>("add");
  steps->btnDec = Add<Button>("dec");
  steps->set_enabled(true);
  // A new slider stands at 1, the upper end of its range, so one step down reaches the lower end
  // and one step up the upper one. The button pointing outwards is locked there.
  steps->btnDec->MakeClick();
  EXPECT_TRUE(steps->btnAdd->interactable() && !steps->btnDec->interactable());
  steps->btnAdd->MakeClick();
  EXPECT_TRUE(!steps->btnAdd->interactable() && steps->btnDec->interactable());
}

TEST_F(Controls, AScrollbarPagesToThePointerAndKeepsTheGrabPoint) {
  const auto bar = Add<Scrollbar>("bar", {0, 0, 200, 20});
  bar->set_handleRect(AddPart(bar, 0));
  Step();
  PressAt({70, 10});
  // Paging goes on while the button is held, over several frames, until the handle has come to the
  // pointer.
  Step(10);
  Release();
  EXPECT_NEAR(bar->value(), 0.4, 1e-5);
  // The handle now lies under the pointer, so pressing the same point grabs it instead of paging.
  // Moving 17 pixels in all shifts the value by 0.1 with no jump at the start.
  PressAt({70, 10});
  MoveTo({71, 10});
  MoveTo({87, 10});
  EXPECT_NEAR(bar->value(), 0.5, 1e-5);
}

}  // namespace
}  // namespace dravik
