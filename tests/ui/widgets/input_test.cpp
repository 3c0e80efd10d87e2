/*
 * Feeds points, presses, drags and fingers to the event system and checks which widget answers and
 * in what order. Widgets go on the canvas first, and a step makes them ready to be hit. Hit only
 * asks which object lies under a point, while presses and drags leave a log of names and events;
 * TakeEvents returns that log and empties it, so a check covers what came since the last one. The
 * closing tests follow the handlers of listeners through init, show, hide and term.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/host/clock.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"
#include "tests/support/widgets.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/events/drag_and_drop.h"
#include "ui/widgets/events/ui_event_handler.h"
#include "ui/widgets/events/ui_event_listener.h"
#include "ui/widgets/mask/rect_mask_2d.h"

namespace dravik {
namespace {

class Pointer : public WidgetTest {
 protected:
  static std::string Hit(Vector2 point) {
    Step();
    const Weak<SceneObject> hit = EventSystem::current->HitTest(point);
    return hit ? hit->name : "";
  }
};

/// Takes only horizontal drags, and asks for a repeat in every frame.
struct Sideways : DragEventHandler, IPointerDownHandler, IPointerRepeatHandler {
  // Masking the flags declines a vertical drag: nothing is left in them, the base class is not
  // called, and the drag is offered to the next handler above.
  void OnBeginDrag(PointerEventData& event) override {
    event.drag_flags &= PointerEventData::kDragHorizontal;
    if (event.drag_flags != 0) DragEventHandler::OnBeginDrag(event);
  }
  void OnPointerDown(PointerEventData& event) override { event.fastRepeat = true; }
  void OnPointerRepeat(PointerEventData& event) override { ++repeats; }

  int repeats = 0;
};

// The raycaster with the lower priority number wins, so the upper canvas at 10 comes before the
// other at 20. Always takes hits outside its own rectangle, but not off the screen at -1, and a
// graphic turned away by 180 degrees takes none. A mask also cuts off hits: at 60 the masked image
// lies beyond its width of 40.
TEST_F(Pointer, HitsFollowPriorityDepthFiltersAndRaycastTypes) {
  Add("back");
  const auto front = Add("front");
  EXPECT_EQ(Hit({50, 50}), "front");
  front->set_raycastType(RaycastType::Never);
  EXPECT_EQ(Hit({50, 50}), "back");
  front->set_raycastType(RaycastType::Always);
  EXPECT_EQ(Hit({500, 500}), "front");
  EXPECT_EQ(Hit({-1, 50}), "");
  front->transform()->SetLocalEulerAngles({0, 180, 0});
  EXPECT_EQ(Hit({500, 500}), "");

  const auto upper = widget_stage::AddCanvas();
  const auto mask = Add<RectMask2D>("mask", {0, 0, 40, 100}, upper);
  Add("masked", {0, 0, 100, 100}, mask->sceneObject());
  canvas->GetComponent<GraphicRaycaster>()->set_priority(20);
  upper->GetComponent<GraphicRaycaster>()->set_priority(10);
  EXPECT_EQ(Hit({20, 50}), "masked");
  EXPECT_EQ(Hit({60, 50}), "back");
  const auto group = mask->AddComponent<CanvasGroup>();
  group->blocks_raycasts = false;
  EXPECT_EQ(Hit({20, 50}), "back");
  group->blocks_raycasts = true;
  upper->GetComponent<GraphicRaycaster>()->can_input = false;
  EXPECT_EQ(Hit({20, 50}), "back");

  // The handler's y counts from the opposite end of the 960-high screen: the point at 50 arrives
  // as 910 and is refused, the one at 70 as 890 and passes.
  EventSystem::isCanInputHandler.Add([](CheckInputInfo& info) { info.can_input = info.pos.y < 900; });
  EXPECT_EQ(Hit({20, 50}), "");
  EXPECT_EQ(Hit({20, 70}), "back");
  EventSystem::filterRaycastHandler.Add([](Array<RaycastResult>& results) { results.clear(); });
  EXPECT_EQ(Hit({20, 70}), "");
}

// The nested canvas gets its root's priority less one, 19 against 20. That puts it ahead of the
// root's own graphics even though those were added later, and still behind the panel at 10.
TEST_F(Pointer, ANestedCanvasSortsJustAheadOfItsRootAndBehindAPanelAbove) {
  const Weak<SceneObject> nested = SceneObject::CreateRect("nested", canvas);
  for (const int axis : {0, 1}) nested->rectTransform()->DockToSide(axis, false, 0, axis == 0 ? 200 : 100);
  nested->AddComponent<Canvas>();
  nested->AddComponent<UIState>();
  const auto nested_raycaster = nested->AddComponent<GraphicRaycaster>();
  Add("inner", {0, 0, 200, 100}, nested);
  Add("own", {0, 0, 300, 100});
  const auto top = widget_stage::AddCanvas("top");
  Add("above", {0, 0, 100, 100}, top);
  canvas->GetComponent<GraphicRaycaster>()->set_priority(20);
  top->GetComponent<GraphicRaycaster>()->set_priority(10);
  EXPECT_EQ(Hit({50, 50}), "above");
  EXPECT_EQ(Hit({150, 50}), "inner");
  EXPECT_EQ(nested_raycaster->priority(), 19);
  EXPECT_EQ(Hit({250, 50}), "own");
}

TEST_F(Pointer, ACollidersHitComesAfterThatOfACameraCanvasUnlessItBlocks) {
  const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
  camera->AddComponent<PhysicsRaycaster>();
  const auto box = SceneObject::Create("box");
  box->transform()->SetPosition({0, 0, 5});
  box->AddComponent<BoxCollider>();
  canvas->GetComponent<Canvas>()->set_mode(CanvasMode::Camera);
  canvas->GetComponent<Canvas>()->set_world_camera(camera);
  Add("panel", {200, 400, 140, 160});
  EXPECT_EQ(Hit({270, 480}), "panel");
  canvas->GetComponent<GraphicRaycaster>()->blockingObjects = BlockingObjects::All;
  EXPECT_EQ(Hit({270, 480}), "box");
}

// The panel's middle, (270, 480), is the screen's centre, straight in front of the card. The card
// is small, so (210, 410) misses it and still reaches the panel. Blocking by ThreeD passes a flat
// collider over.
TEST_F(Pointer, AFlatColliderIsHitInItsPlaneAndBlocksOnlyAsSuch) {
  const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
  camera->AddComponent<Physics2DRaycaster>();
  const auto card = SceneObject::Create("card");
  card->transform()->SetPosition({0, 0, 5});
  card->AddComponent<BoxCollider2D>()->size = {0.2F, 0.2F};
  canvas->GetComponent<Canvas>()->set_mode(CanvasMode::Camera);
  canvas->GetComponent<Canvas>()->set_world_camera(camera);
  Add("panel", {200, 400, 140, 160});
  const Weak<GraphicRaycaster> raycaster = canvas->GetComponent<GraphicRaycaster>();
  EXPECT_EQ(Hit({270, 480}), "panel");
  raycaster->blockingObjects = BlockingObjects::ThreeD;
  EXPECT_EQ(Hit({270, 480}), "panel");
  raycaster->blockingObjects = BlockingObjects::TwoD;
  EXPECT_EQ(Hit({270, 480}), "card");
  EXPECT_EQ(Hit({210, 410}), "panel");
  card->SetActive(false);
  EXPECT_EQ(Hit({270, 480}), "panel");
}

// Repeats start after 0.46 seconds, and the hold falls between the first two. A hold does not
// cancel the click, and the second Hold in the log is its end, told by value1. The right button
// tells the widget nothing.
TEST_F(Pointer, ALongPressRepeatsHoldsAndStillClicks) {
  const auto button = Add<Button>("b");
  Step();
  PressAt({50, 50});
  RunFor(0.46);
  EXPECT_EQ(TakeEvents(), "b.Down");
  RunFor(0.32);
  EXPECT_EQ(TakeEvents(), "b.Repeat b.Hold b.Repeat");
  Release();
  EXPECT_EQ(TakeEvents(), "b.Up b.Click b.Hold");
  EXPECT_EQ(UIBehaviour::GetUIEventData()->value1, UIEvent::kHoldEnd);
  EXPECT_TRUE(button->HasHold());

  PressAt({50, 50}, MouseButton::kRight);
  Release(MouseButton::kRight);
  EXPECT_EQ(TakeEvents(), "");
}

// Presses 0.28 seconds apart count as a row and presses 0.32 apart do not; a press on another
// object starts again at 1 however soon it comes. With input refused the press has no object,
// which is logged as "none".
TEST_F(Pointer, PressesInARowCountWithinAThirdOfASecondAndAPressOnNothingIsStillTold) {
  Add<Button>("b");
  Add<Button>("other", {200, 0, 100, 100});
  Array<std::string> pressed;
  PointerInputModule::OnPointerDownEvent.Add(
      Unowned([&](Weak<SceneObject> object) { pressed.push_back(object ? object->name : "none"); }));
  Step();
  const auto count = [&] { return input->GetLastPointerEventData(PointerInputModule::kMouseLeftId)->clickCount; };
  // A click takes two frames; the one between makes up the rest of the time from press to press.
  const double frames = 2 * HostClock::kFixedStepInterval;
  Click({50, 50});
  EXPECT_EQ(count(), 1);
  StepOf(0.28 - frames);
  Click({50, 50});
  EXPECT_EQ(count(), 2);
  StepOf(0.32 - frames);
  Click({50, 50});
  EXPECT_EQ(count(), 1);
  Click({250, 50});
  EXPECT_EQ(count(), 1);
  EventSystem::isCanInputHandler.Add([](CheckInputInfo& info) { info.can_input = false; });
  Click({50, 50});
  EXPECT_EQ(Join(pressed, " "), "b b b other none");
  EventSystem::isCanInputHandler.Clear();

  // As in a battle: the hold comes before the first repeat.
  RunFor(1);
  TakeEvents();
  EventSystem::current->holdThreshold = 0.2F;
  PressAt({50, 50});
  RunFor(0.25);
  EXPECT_EQ(TakeEvents(), "b.Down b.Hold");
  RunFor(0.3);
  EXPECT_EQ(TakeEvents(), "b.Repeat");
  Release();
}

TEST_F(Pointer, ADragPastTheThresholdTakesThePressFromAButton) {
  Add<Button>("b", {0, 0, 100, 100}, Add<DragEventHandler>("list")->sceneObject());
  Step();
  Drag({50, 50}, {55, 55}, 1);
  EXPECT_EQ(TakeEvents(), "b.Down b.Up b.Click");
  RunFor(0.4);
  Drag({50, 50}, {50, 56}, 1);
  EXPECT_EQ(TakeEvents(), "b.Down list.BeginDrag b.Up list.Drag list.EndDrag");
}

TEST_F(Pointer, ADragOnAButtonCancelsItsClickOnlyTenPixelsFromWhereTheDragBegan) {
  Add<Button>("b")->AddComponent<DragEventHandler>();
  Step();
  // The drag begins at 56, past the threshold, and ends 6 pixels on.
  Drag({50, 50}, {62, 50}, 2);
  EXPECT_EQ(TakeEvents(), "b.Down b.BeginDrag b.Drag b.Drag b.Up b.Click b.EndDrag");
  RunFor(0.4);
  // The drag begins at 56 and ends at 80, 24 pixels on, so the click is dropped.
  Drag({50, 50}, {80, 50}, 5);
  EXPECT_EQ(TakeEvents(), "b.Down b.BeginDrag b.Drag b.Drag b.Drag b.Drag b.Drag b.Up b.EndDrag");
}

TEST_F(Pointer, ADeclinedDragGoesToTheHandlerAbove) {
  Add<Sideways>("inner", {0, 0, 100, 100}, Add<DragEventHandler>("outer")->sceneObject());
  Step();
  Drag({50, 50}, {70, 50}, 1);
  EXPECT_EQ(TakeEvents(), "inner.BeginDrag inner.Drag inner.EndDrag");
  Drag({50, 50}, {50, 70}, 1);
  EXPECT_EQ(TakeEvents(), "outer.BeginDrag outer.Drag outer.EndDrag");
}

// The second press, on a button that does not ask for fast repeats, gets none, so the flag does
// not outlast its press. With touches the count stays at 3, and the finger's event data is gone
// after its release.
TEST_F(Pointer, FastRepeatLastsOnePressAndTouchesIgnoreIt) {
  const auto eager = Add<Sideways>("eager");
  Add<Button>("b", {200, 0, 100, 100});
  Step();
  Drag({50, 50}, {50, 50}, 2);
  EXPECT_EQ(eager->repeats, 3);
  Drag({250, 50}, {250, 50}, 2);
  EXPECT_EQ(TakeEvents(), "b.Down b.Up b.Click");

  input->use_touches = true;
  RunFor(0.4);
  for (const bool down : {true, true, false}) {
    InputQueue::SetFinger(0, {50, 50}, down);
    InputQueue::SetFinger(1, {250, 50}, down);
    Step();
  }
  EXPECT_EQ(eager->repeats, 3);
  EXPECT_EQ(TakeEvents(), "b.Down b.Up b.Click");
  EXPECT_FALSE(input->GetLastPointerEventData(1));
}

TEST_F(Pointer, ADropComesBeforeTheEndOfItsDrag) {
  Add<Button>("card")->AddComponent<Dragable>();
  Add<Dropable>("slot", {200, 0, 100, 100});
  Dropable::OnDropEvent.Add(Unowned([&] { events.push_back("drop"); }));
  Dragable::OnEndDragEvent.Add(Unowned([&] { events.push_back("end"); }));
  Step();
  Drag({50, 50}, {250, 50});
  Drag({50, 50}, {400, 50});
  EXPECT_EQ(TakeEvents(), "card.Down card.Up drop end card.Down card.Up end");
}

// Begin and drag are both logged as "drag", so the single entry is the begin. The OnDrag before it
// is not told because no drag is running, and after Clear neither the drag nor the end is.
TEST_F(Pointer, ADragThatAReuseEndedIsNotToldAgain) {
  const auto card = Add<Button>("card")->AddComponent<Dragable>();
  for (auto* told : {&Dragable::OnBeginDragEvent, &Dragable::OnDragEvent, &Dragable::OnEndDragEvent})
    told->Add(Unowned([&, told] { events.push_back(told == &Dragable::OnEndDragEvent ? "end" : "drag"); }));
  const Ref<PointerEventData> event = New<PointerEventData>();
  card->OnDrag(*event);
  card->OnBeginDrag(*event);
  card->Clear();
  card->OnDrag(*event);
  card->OnEndDrag(*event);
  EXPECT_EQ(TakeEvents(), "drag");
}

// Down and Up appear twice because the button and the extra handler both log them. The throw in
// onRepeat costs one error but not the Hold that follows, and the click's handler destroys the
// widget before a Click is logged.
TEST_F(Pointer, HandlersMayThrowAndDestroyTheirWidget) {
  const auto button = Add<Button>("b");
  button->AddComponent<PointerEventHandler>();
  button->onRepeat.Add([] { throw UsageError("repeat"); });
  button->onClick.Add([button] { button->sceneObject()->DestroyNow(); });
  Step();
  const ExpectedErrors errors;
  PressAt({50, 50});
  RunFor(0.54);
  Release();
  Step();
  EXPECT_EQ(TakeEvents(), "b.Down b.Down b.Hold b.Up b.Up");
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_FALSE(button);
}

struct View : UIEventHandler {
  // Throws after noting the step, so the tests can see that a failing init does not keep the later
  // steps from coming.
  void OnInit() override {
    steps += "init ";
    throw UsageError("init");
  }
  void OnShow() override { steps += "show "; }
  void OnHide() override { steps += "hide "; }
  void OnTerm() override { steps += "term "; }
  void OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) override {
    if (type == UIEvent::Click) steps += sender.name() + " ";
  }

  std::string steps;
};

// Setting the same handler again starts nothing anew. The second handler replaces the first while
// the view is inactive: the first gets its term at once, but the second has no init until the view
// is shown. The click stops at the nearest listener, so outer never notes it.
TEST_F(Pointer, TheNearestListenersHandlerLivesThroughItsStepsAndGetsTheEvents) {
  const ExpectedErrors errors;
  const auto outer = New<View>(), first = New<View>(), second = New<View>();
  canvas->AddComponent<UIEventListener>()->SetHandler(outer);
  const auto listener = Add<UIEventListener>("view");
  const auto view = listener->sceneObject();
  listener->SetHandler(first);
  listener->SetHandler(first);
  Add<Button>("b", {0, 0, 100, 100}, view)->MakeClick();
  for (const bool active : {false, true, false}) view->SetActive(active);
  listener->SetHandler(second);
  EXPECT_EQ(second->steps, "");
  view->SetActive(true);
  view->DestroyNow();
  EXPECT_EQ(outer->steps, "init show ");
  EXPECT_EQ(first->steps, "init show b hide show hide term ");
  EXPECT_EQ(second->steps, "init show hide term ");
}

struct Watcher : UIEventHandler {
  void OnUpdate() override { ++frames; }
  void OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) override {
    if (type == UIEvent::OnRectChange) ++resizes;
  }

  int frames = 0;
  int resizes = 0;
};

// Frames are counted from a baseline taken after the first step: three steps and the one after the
// resize make 4, and the two steps with the listener disabled add none.
TEST_F(Pointer, AListenersHandlerHearsOfResizesAndRunsFramesOnlyWhileShown) {
  const auto watcher = New<Watcher>();
  const auto listener = Add<UIEventListener>("view");
  listener->SetHandler(watcher);
  Step();
  const int frames = watcher->frames;
  Step(3);
  EXPECT_EQ(watcher->frames - frames, 3);
  listener->rectTransform()->SetSize(0, 50);
  Step();
  EXPECT_EQ(watcher->resizes, 1);
  listener->set_enabled(false);
  Step(2);
  EXPECT_EQ(watcher->frames - frames, 4);
  EXPECT_FALSE(watcher->HasShow());
}

}  // namespace
}  // namespace dravik
