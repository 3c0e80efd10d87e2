/*
 * Builds compound widgets out of simple ones on a test canvas, drives them by clicks, selections
 * or passing time, and checks how the parts react together. Components that depend on other parts
 * or on settings are set up while they or their parents are off, and start working when switched
 * on. Where a widget is meant to report bad input, the errors are collected and counted as part of
 * the result.
 */
#include "platform/canvas/canvas_group.h"
#include "tests/support/near.h"
#include "tests/support/widgets.h"
#include "ui/widgets/anim/move_anim.h"
#include "ui/widgets/compound/number_input.h"
#include "ui/widgets/compound/pet_card.h"
#include "ui/widgets/compound/view_stack.h"
#include "ui/widgets/image/sprite_list.h"

namespace dravik {
namespace {

using Compound = WidgetTest;

TEST_F(Compound, ANumberInputKeepsWithinItsLimits) {
  const auto number = Add<NumberInput>("number", {0, 300, 10, 10});
  // Switched off until the input and both buttons are assigned, so that it starts with all its
  // parts in place.
  number->set_enabled(false);
  number->input = Add<InputField>("input", {0, 200, 10, 10});
  number->btnAdd = Add<Button>("add");
  number->btnDec = Add<Button>("dec", {100, 0, 100, 100});
  number->set_enabled(true);
  number->SetMinValue(1);
  number->SetMaxValue(10);

  // Typed text is corrected in the field itself: 25 becomes the maximum 10, and text that is no
  // number becomes the minimum 1. The button that would lead beyond the limit is locked each time.
  number->input->set_text("25");
  EXPECT_EQ(number->input->text(), "10");
  EXPECT_FALSE(number->btnAdd->interactable());
  number->input->set_text("abc");
  EXPECT_EQ(number->input->text(), "1");
  EXPECT_FALSE(number->btnDec->interactable());
  Step();
  Click({50, 50});
  EXPECT_EQ(number->value(), 2);
  // The button is held down without a release, so the value has to climb by repeats until it
  // reaches 10.
  PressAt({50, 50});
  EXPECT_TRUE(RunUntil([&] { return number->value() == 10; }));
  Release();
  // Equal limits are allowed and lock both buttons; a minimum above the maximum throws.
  number->SetMinValue(10);
  EXPECT_FALSE(number->btnAdd->interactable() || number->btnDec->interactable());
  EXPECT_THROW(number->SetMinValue(11), UsageError);
}

TEST_F(Compound, ASpriteListSizesItselfAndStretchesItsSpritesButNotTheGaps) {
  const auto row = Add<SpriteList>("row");
  row->gap = 2;
  row->SetSpriteList(Array(3, New<Sprite>(ImageTexture::White(), Rect{0, 0, 20, 30})));
  // Three sprites of 20 and two gaps of 2 make 64.
  EXPECT_THAT(row->rectTransform()->Size(), IsNear(64, 30));
  row->rectTransform()->SetSize(0, 128);
  Step();
  // 128 is twice the natural 64, so the sprites double to 40 while the gap stays 2. The fifth
  // vertex opens the second sprite: -64 + 40 + 2 = -22.
  EXPECT_THAT(row->canvasRenderer().vertices()[4].position, IsNear(-22, -15, 0));
  row->SetSpriteList(nullptr);
  Step();
  EXPECT_TRUE(row->canvasRenderer().vertices().empty());
}

TEST_F(Compound, AViewStackShowsTheViewNamedLikeTheSelection) {
  const auto group = Add<ToggleGroup>("tabs");
  const auto stack = Add<ViewStack>("stack");
  for (const char* name : {"a", "b", "c"}) Add<Toggle>(name, {}, group->sceneObject())->set_group(group);
  const auto a = Add("a", {}, stack->sceneObject())->sceneObject();
  const auto b = Add("b", {}, stack->sceneObject())->sceneObject();
  stack->set_toggleGroup(group);
  group->SelectItemById("b");
  EXPECT_FALSE(a->IsActiveSelf());
  // The view that is shown also comes first among its siblings, although it was added second.
  EXPECT_EQ(b->SiblingIndex(), 0);

  const ExpectedErrors errors;
  // Tab "c" has no view of its name. The stack reports it and keeps showing "b" instead of going
  // blank.
  group->SelectItemById("c");
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_TRUE(b->IsActiveSelf());
}

TEST_F(Compound, ChildrenGlideInOneAfterTheOther) {
  const auto parent = widget_stage::AddNode(canvas, "parent", {});
  const auto first = Add("first", {-50, -50, 100, 100}, parent)->rectTransform();
  const auto second = Add("second", {-50, -50, 100, 100}, parent)->rectTransform();
  // Hidden while the animation is added and set up, so that it starts with these settings when the
  // parent is shown.
  parent->SetActive(false);
  const auto anim = parent->AddComponent<MoveAnim>();
  anim->child_anim = true;
  anim->child_wait = 0.1F;
  parent->SetActive(true);
  Step(5);
  // The children start at 100, 100 and glide to 0, 0. After five frames the first is halfway and
  // the second is still waiting its turn. Hiding the parent cuts the glide short and puts them at
  // their end places.
  EXPECT_THAT(first->AnchoredPosition(), IsNear(50, 50));
  EXPECT_THAT(second->AnchoredPosition(), IsNear(100, 100));
  parent->SetActive(false);
  EXPECT_THAT(second->AnchoredPosition(), IsNear(0, 0));
}

TEST_F(Compound, APetsIdIsTheNumberThatEndsItsPicturesName) {
  const ExpectedErrors errors;
  for (const auto& [name, id] : {std::pair("Pet_1203", 1203), {"pet_12a", 0}, {"pet", 0}, {"pet_0", 0}}) {
    EXPECT_EQ(PetCardRender::GetPetId(widget_stage::Named(New<ImageTexture>(1, 1), name)), id) << name;
  }
  EXPECT_EQ(PetCardRender::GetPetId(nullptr), 0);
  // Four of the five calls give 0 but three errors are logged, so one of them passes quietly.
  EXPECT_EQ(errors.Count(), 3);
  EXPECT_TRUE(errors.Has("GetPetId, error name:pet_12a"));
}

TEST_F(Compound, PetCardsAreLaidOutByTheirConfigurationAndCrossFade) {
  PetCardRender::config = OrderedMap<std::string, std::string>{{"1203.1", "400,200,0.5,0.5,100"}};
  const auto switcher = Add<PetCardSwitcher>("switcher");
  switcher->SetTexture(widget_stage::Named(New<ImageTexture>(8, 8), "Pet_1203"));
  // A cross-fade takes about a second, so this waits until the first picture stands alone.
  RunFor(1.1);
  const auto card = switcher->sceneObject()->Child(1)->GetComponent<PetCardRender>();
  // The window is 0.25 wide and 0.5 high, which is a card of 100 x 100 within the configured 400 x
  // 200; the texture's own 8 x 8 plays no part.
  EXPECT_EQ(card->uvRect(), (Rect{0.125F, 0.25F, 0.25F, 0.5F}));

  switcher->SetTexture(widget_stage::Named(New<ImageTexture>(200, 200), "pet_7"));
  RunFor(0.5);
  EXPECT_NEAR(card->canvasRenderer().alpha(), 0.5F, 0.05F);
  RunFor(0.6);
  // The old card has let go of its texture, and the other card now has its place among the
  // children, so it is fetched anew. Without a configuration the texture's own 200 x 200 counts,
  // and the window of 0.5 is centred at 0.25.
  EXPECT_FALSE(card->texture());
  EXPECT_EQ(switcher->sceneObject()->Child(1)->GetComponent<PetCardRender>()->uvRect(),
            (Rect{0.25F, 0.25F, 0.5F, 0.5F}));
}

}  // namespace
}  // namespace dravik
