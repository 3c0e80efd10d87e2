/*
 * Sends pointer, wheel and scripted movement to a scroll view and checks where its content comes
 * to rest and which events it raises. The fixture's content is 1000 high in a view of 200, so its
 * anchored y runs from 0 at the top to 800 at the bottom. Input is queued and takes effect as
 * frames pass, which is why the tests drag or set a position first, then step or settle, and
 * compare last.
 */
#include "tests/support/list_stage.h"
#include "tests/support/near.h"
#include "tests/support/widgets.h"
#include "ui/widgets/controls/scrollbar.h"
#include "ui/widgets/scroll/scroll_rect_move_state.h"

namespace dravik {
namespace {

/// A viewport of 200 x 200 around (200, 200), over ten rows of 100.
class Scrolling : public WidgetTest {
 protected:
  Scrolling() {
    for (int i = 0; i < 10; ++i)
      rows.push_back(Add(ToText(i), {0, 900.0F - 100 * i, 200, 100}, Content())->sceneObject());
    Step(2);
    // Events raised while the view was being set up are thrown away, so that the tests see just
    // their own.
    TakeEvents();
  }

  Weak<SceneObject> Content() const { return view->content->sceneObject(); }
  float Y() const { return view->content->AnchoredPosition().y; }
  void Settle() const {
    // A movement asked for just now may not have begun, and IsMoving would end the wait at once;
    // one frame goes by first.
    Step();
    ASSERT_TRUE(RunUntil([&] { return !view->IsMoving(); }));
  }
  /// The first 20 units only begin the drag.
  static void DragBy(float distance, int frames) {
    // DragBy(400, 4) presses at 200, moves to 220 to begin the drag, then to 320, 420, 520 and
    // 620: the pointer travels 420 and the content 400. The button stays down until the caller
    // releases it.
    const float start = 200 + std::copysign(20.0F, distance);
    PressAt({200, 200});
    MoveTo({200, start});
    for (int i = 1; i <= frames; ++i) MoveTo({200, start + distance * i / frames});
  }

  const Weak<ScrollRect> view = widget_stage::AddScrollView(canvas, {100, 100, 200, 200}, {200, 1000});
  Array<Weak<SceneObject>> rows;
};

TEST_F(Scrolling, AFlickCoastsOnAndReportsTheEdgeOnce) {
  DragBy(400, 4);
  EXPECT_EQ(Y(), 400);
  Release();
  Settle();
  EXPECT_EQ(Y(), 800);
  EXPECT_TRUE(view->IsAtBottom());
  EXPECT_EQ(std::ranges::count(events, "view.ScrollReachEdge"), 1);
  EXPECT_THAT(TakeEvents(), testing::StartsWith("view.BeginDrag view.ScrollStart view.EndDrag view.ScrollReachEdge"));
  EXPECT_EQ(UIBehaviour::GetUIEventData()->data, Value(MoveDirection::Down));
}

TEST_F(Scrolling, AnOverDragMeetsResistanceAndSpringsAllTheWayBack) {
  DragBy(-200, 1);
  // Pulling 200 past the edge of a view 200 high moves the content by about 71 only. After the
  // release it must return to exactly 0, not merely near it.
  EXPECT_NEAR(Y(), -0.355F * 200, 0.1F);
  Release();
  RunFor(2);
  EXPECT_EQ(Y(), 0);

  view->movementType = MovementType::Clamped;
  DragBy(-200, 1);
  EXPECT_EQ(Y(), 0);
}

TEST_F(Scrolling, AContentShorterThanItsViewStaysAtBothEnds) {
  const auto short_view = widget_stage::AddScrollView(canvas, {400, 100, 200, 200}, {200, 100});
  Step(2);
  EXPECT_TRUE(short_view->IsAtTop() && short_view->IsAtBottom());
  // The scroll range is negative here, 100 - 200, so the normalized position has to settle on one
  // of its ends instead of coming from a division.
  const float rest = short_view->verticalNormalizedPosition();
  EXPECT_TRUE(rest == 0 || rest == 1) << rest;
  short_view->SetContentAnchoredPosition({0, 50});
  Step();
  ASSERT_TRUE(RunUntil([&] { return !short_view->IsMoving(); }));
  EXPECT_EQ(short_view->content->AnchoredPosition().y, 0);
}

// A drag that holds still stops the scroll for that frame; only the drag flag tells it from the end of a scroll.
TEST_F(Scrolling, ADragThatHoldsStillStops) {
  DragBy(60, 2);
  TakeEvents();
  Step();
  EXPECT_EQ(TakeEvents(), "view.ScrollStop");
  EXPECT_TRUE(view->IsDraging());
  Release();
}

TEST_F(Scrolling, AViewPassesADragAcrossItsAxisToTheOneAroundIt) {
  // The inner view hangs 50 below row 0 and covers the screen from y 150 to 300, which includes
  // the point at 200 where DragBy presses.
  const auto inner = widget_stage::AddScrollView(rows[0], {0, -50, 200, 150}, {900, 150}, true);
  rows[0]->SetSiblingIndex(-1);
  Step();
  DragBy(60, 2);
  EXPECT_FALSE(inner->IsDraging());
  EXPECT_EQ(Y(), 60);
}

TEST_F(Scrolling, SnapsWhereInertiaWouldHaveStopped) {
  // A centred row i needs y = 100 * i - 50, so 450 centres row 5, and 400 puts row edges on the
  // view's edges. From 180 the nearest stops would be 150 and 200; the speed carries the choice
  // further on.
  for (const auto& [snap, rest] : {std::pair(ItemSnapType::Center, 450),
                                   {ItemSnapType::RightOrTop, 400},
                                   {ItemSnapType::LeftOrBottom, 400},
                                   {ItemSnapType::Zero, 0}}) {
    view->itemSnapType = snap;
    view->SetContentAnchoredPosition({0, 180});
    view->velocity = {0, 500};
    view->SetContentDirty();
    Settle();
    EXPECT_EQ(Y(), rest) << ToText(snap);
  }
}

TEST_F(Scrolling, MovesToTargets) {
  // Rows 0 and 1 already fill the view, so no movement starts.
  view->MoveToTarget(rows[1], false, true);
  EXPECT_FALSE(view->IsMoveTo());
  view->MoveToTarget(rows[5], false, false);
  Step();
  // Row 5 ends 600 below the top, and 600 - 200 = 400 is the least scroll that shows it whole.
  EXPECT_EQ(Y(), 400);
  EXPECT_TRUE(view->IsTargetVisible(rows[5], 0));
  EXPECT_FALSE(view->IsTargetVisible(rows[6], 0.5F));

  const auto bar = Add<Scrollbar>("bar");
  view->set_verticalScrollbar(bar);
  view->MoveToTarget(rows[9], true, true);
  Settle();
  EXPECT_EQ(Y(), 800);
  EXPECT_FALSE(view->IsMoveTo());
  EXPECT_EQ(bar->value(), 0);
  EXPECT_NEAR(bar->size(), 0.2F, 0.005F);
  bar->set_value(0.75F);
  // The bar counts from the bottom: 0.75 leaves a quarter of the range above the view, 0.25 * 800
  // = 200.
  EXPECT_EQ(Y(), 200);

  view->MoveToTargetNow(rows[0], true, true);
  EXPECT_EQ(Y(), 0);
  view->MoveToLast(false);
  Step();
  EXPECT_EQ(Y(), 800);
}

TEST_F(Scrolling, TheWheelUsesItsLargerComponent) {
  view->scrollSensitivity = 10;
  InputQueue::MoveMouse({200, 200});
  InputQueue::TurnWheel({3, -1});
  Step();
  EXPECT_THAT(view->content->AnchoredPosition(), IsNear(0, 30));
}

TEST_F(Scrolling, FollowsTheSelectionAndSelectsWhatItPasses) {
  view->set_enabled(false);
  const auto group = Content()->AddComponent<ToggleGroup>();
  for (const auto row : rows) row->AddComponent<Toggle>()->set_group(group);
  view->moveToSelection = MoveToSelection::CenterAndAutoSelect;
  view->set_enabled(true);
  group->SelectItemById("4");
  Settle();
  EXPECT_EQ(Y(), 350);
  view->SetContentAnchoredPosition({0, 640});
  Settle();
  EXPECT_EQ(group->GetSelectedItemId(), "7");
  // The view's middle lies at 640 + 100 = 740, inside row 7. Selecting a row because it was passed
  // must not pull the content on to that row's centred place at 650.
  EXPECT_EQ(Y(), 640);
}

TEST_F(Scrolling, AnArrowShowsWhileThereIsMore) {
  const auto arrow = Add<ScrollRectMoveState>("arrow");
  arrow->set_enabled(false);
  arrow->scrollRect = view;
  arrow->dir = MoveDirection::Down;
  arrow->set_enabled(true);
  const auto renderer = arrow->GetComponent<CanvasRenderer>();
  EXPECT_EQ(renderer->alpha(), 0);
  RunFor(0.2);
  // The arrow fades in over some frames, so its alpha is read at once and again after 0.2 seconds.
  // At the bottom nothing lies further down, and it fades out.
  EXPECT_EQ(renderer->alpha(), 1);
  view->MoveToLast(false);
  RunFor(0.2);
  EXPECT_EQ(renderer->alpha(), 0);
}

}  // namespace
}  // namespace dravik
