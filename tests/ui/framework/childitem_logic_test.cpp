/*
 * Checks how logic bound to one node of a panel turns the node's visibility, and the widget events
 * below it, into calls of its hooks. The probes append each hook to g_hooks, and TakeHooks returns
 * and empties that log, so an expectation covers what happened since the last take. Events arrive
 * either by a tap through the input or by a broadcast straight from the button. InputEvent and
 * VisibleChangeEvent belong to the class and not to one item, so a listener there hears of
 * whichever item acts.
 */
#include "ui/framework/logic/childitem_logic.h"

#include "tests/support/test.h"
#include "tests/ui/framework/panel_fixture.h"
#include "ui/widgets/events/event_data.h"
#include "ui/widgets/events/ui_event.h"

namespace dravik {
namespace {

/// Notes its hooks as "item.hook"; `default_clicks` names the clicks that it handles before `OnClick`.
class ProbeItem : public ChilditemLogic {
 public:
  Array<std::string> default_clicks;

 private:
  void OnShow() override { g_hooks.push_back("item.show"); }
  void OnHide() override { g_hooks.push_back("item.hide"); }
  void OnClick(const std::string& id) override { g_hooks.push_back("item." + id); }
  void OnScrollStart(const std::string& id) override { g_hooks.push_back("item.scroll"); }
  // Answering true ends the click here, and OnClick is not called for it.
  bool ProcessDefaultClick(const std::string& id) override { return default_clicks.Contains(id); }
};

using ItemLogic = PanelFixture;

TEST_F(ItemLogic, AClickIsFramedByInputEventsEvenWhenTheDefaultTakesIt) {
  const auto panel = Open("dialog");
  const auto item = New<ProbeItem>();
  item->Bind(panel->FindChild("bar"));
  EXPECT_EQ(TakeHooks(), "item.show");
  ChilditemLogic::InputEvent.Add(
      Unowned([](ChilditemInputType type, Weak<UIBehaviour>) { g_hooks.push_back(EnumName(type)); }));
  // The first tap goes through to OnClick. The second is taken by the default handling, and yet
  // both are framed by ClickStart and ClickEnd.
  Tap(panel->FindChild("bar/btn_gold"));
  item->default_clicks = {"btn_gold"};
  Tap(panel->FindChild("bar/btn_gold"));
  EXPECT_EQ(TakeHooks(), "ClickStart item.btn_gold ClickEnd ClickStart ClickEnd");

  const Weak<Button> gold = panel->FindChild<Button>("bar/btn_gold");
  // ScrollMove leaves nothing in the log; of the two broadcasts only ScrollStart is noted.
  gold->FireBroadcastEvent(UIEvent::ScrollMove);
  gold->FireBroadcastEvent(UIEvent::ScrollStart);
  EXPECT_EQ(TakeHooks(), "item.scroll");
  // Hidden with its object, it hears nothing.
  panel->FindChild("bar")->SetActive(false);
  // Broadcast from the button and not tapped, so the silence is the item's own and not that of a
  // tap that found no target.
  gold->FireBroadcastEvent(UIEvent::ScrollStart);
  gold->FireBroadcastEvent(UIEvent::Click);
  EXPECT_EQ(TakeHooks(), "item.hide");
}

class RoutedItem : public ProbeItem {
 public:
  // The route is given by id while no object is bound yet, so it does not depend on when Bind is
  // called.
  RoutedItem() { ClickOn("btn_gold", &RoutedItem::Gold); }

 private:
  void Gold() { g_hooks.push_back("item.gold"); }
};

TEST_F(ItemLogic, ARoutedClickReachesItsMethodInsteadOfOnClick) {
  const auto panel = Open("dialog");
  const auto item = New<RoutedItem>();
  item->Bind(panel->FindChild("bar"));
  // Drops the item.show that binding to an active node brings.
  TakeHooks();
  Tap(panel->FindChild("bar/btn_gold"));
  EXPECT_EQ(TakeHooks(), "item.gold");
}

TEST_F(ItemLogic, ItemsShownInOneFrameAreAnnouncedOnce) {
  const auto panel = Open("dialog");
  int announced = 0;
  ChilditemLogic::VisibleChangeEvent.Add(Unowned([&announced] { ++announced; }));
  const auto bar = New<ProbeItem>();
  const auto page = New<ProbeItem>();
  // The bar is active and shows at once. The page is bound while inactive, so its show comes only
  // with SetActive below.
  bar->Bind(panel->FindChild("bar"));
  page->Bind(panel->FindChild("page"));
  panel->FindChild("page")->SetActive(true);
  // Two items were shown since the last announcement, and this call sends one for both. The second
  // call finds nothing new and must stay silent.
  ChilditemLogic::LateUpdate();
  ChilditemLogic::LateUpdate();
  EXPECT_EQ(announced, 1);
  // A hiding counts as a change as well.
  panel->FindChild("page")->SetActive(false);
  ChilditemLogic::LateUpdate();
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(TakeHooks(), "item.show item.show item.hide");
}

/// Notes the hooks whose arguments come from the event's data.
class RoutingItem : public ProbeItem {
  void OnHold(const std::string& id, bool is_start) override { g_hooks.push_back(Format("hold:{0}", is_start)); }
  void OnChange(const std::string& id) override { g_hooks.push_back("change"); }
  void OnScrollReachEdge(const std::string& id, MoveDirection dir) override {
    g_hooks.push_back("edge:" + std::string(EnumName(dir)));
  }
  void OnDrop(const Weak<SceneObject>& from, const Weak<SceneObject>& to) override {
    g_hooks.push_back("drop:" + from->name + ">" + to->name);
  }
};

// Each event reaches its hook with what its data says; a listener of the input events that throws stops no hook.
TEST_F(ItemLogic, EachEventReachesItsHookWithItsData) {
  const auto panel = Open("dialog");
  const auto item = New<RoutingItem>();
  item->Bind(panel->FindChild("bar"));
  // The listener notes the event before it throws, so the log shows both that it was called and
  // that the hook after it still ran.
  ChilditemLogic::InputEvent.Add(Unowned([](ChilditemInputType type, Weak<UIBehaviour>) {
    g_hooks.push_back(EnumName(type));
    throw std::runtime_error("a listener that fails");
  }));
  TakeHooks();
  const Weak<Button> gold = panel->FindChild<Button>("bar/btn_gold");
  // Makes a fresh event and lets the caller fill in only the fields that matter for its hook.
  const auto data = [](auto fill) {
    const auto event = New<UIEventData>();
    fill(*event);
    return event;
  };
  const ExpectedErrors errors;
  gold->FireBroadcastEvent(UIEvent::Hold, data([](UIEventData& e) { e.value1 = UIEvent::kHoldStart; }));
  gold->FireBroadcastEvent(UIEvent::Hold, data([](UIEventData& e) { e.value1 = UIEvent::kHoldEnd; }));
  gold->FireBroadcastEvent(UIEvent::Change, data([](UIEventData&) {}));
  gold->FireBroadcastEvent(UIEvent::ScrollReachEdge, data([](UIEventData& e) { e.data = MoveDirection::Right; }));
  // `go1` is what is dropped, and the button that sends the event is the place it is dropped on,
  // hence page>btn_gold.
  gold->FireBroadcastEvent(UIEvent::Drop, data([&](UIEventData& e) { e.go1 = panel->FindChild("page"); }));
  gold->FireBroadcastEvent(UIEvent::Click, data([](UIEventData&) {}));
  EXPECT_EQ(TakeHooks(),
            "hold:True hold:False Change change edge:Right drop:page>btn_gold ClickStart item.btn_gold ClickEnd");
  // Change, ClickStart and ClickEnd each ran the throwing listener, which makes three. Hold, the
  // scroll edge and the drop send no input event, so they add no failure.
  EXPECT_EQ(errors.Lines().size(), 3) << "each failure reported";
}

// Bound to another object, the logic leaves the first one: its events and its hiding no longer reach it.
TEST_F(ItemLogic, AnItemBoundElsewhereLeavesItsFirstObject) {
  const auto panel = Open("dialog");
  // The page has to be active, or the second Bind would bring no item.show.
  panel->FindChild("page")->SetActive(true);
  const auto item = New<ProbeItem>();
  item->Bind(panel->FindChild("bar"));
  item->Bind(panel->FindChild("page"));
  EXPECT_EQ(TakeHooks(), "item.show item.hide item.show") << "moved, it starts again on the second object";
  EXPECT_EQ(item->sceneObject(), panel->FindChild("page"));
  // Both of these happen on the first object, which the item has left, so neither the event nor
  // the hiding may be noted.
  panel->FindChild<Button>("bar/btn_gold")->FireBroadcastEvent(UIEvent::ScrollStart);
  panel->FindChild("bar")->SetActive(false);
  EXPECT_EQ(TakeHooks(), "");
  EXPECT_TRUE(item->Visible());
  panel->FindChild("page")->SetActive(false);
  EXPECT_EQ(TakeHooks(), "item.hide");
}

/// Draws on a model's event and on a plain one, as a row's view of a list does.
class RefreshedItem : public ProbeItem {
 public:
  // Without a method RefreshOn calls OnRefresh, with one it calls that method. Both subscriptions
  // are made before the item is bound, yet they act only while it is shown.
  RefreshedItem(MyEvent<int>& changed, Multicast<>& tapped) {
    RefreshOn(changed);
    RefreshOn(tapped, &RefreshedItem::Tapped);
  }

 private:
  void OnRefresh() override { g_hooks.push_back("item.refresh"); }
  void Tapped() { g_hooks.push_back("item.tapped"); }
};

TEST_F(ItemLogic, AnItemRefreshesAfterItsShowAndAtEachEventOnlyWhileItIsShown) {
  MyEvent<int> changed;
  Multicast<> tapped;
  const auto panel = Open("dialog");
  const auto item = New<RefreshedItem>(changed, tapped);
  item->Bind(panel->FindChild("page"));
  changed.Invoke(1);
  tapped.Invoke();
  EXPECT_EQ(TakeHooks(), "") << "bound to a hidden object";
  panel->FindChild("page")->SetActive(true);
  changed.Invoke(2);
  tapped.Invoke();
  panel->FindChild("page")->SetActive(false);
  changed.Invoke(3);
  tapped.Invoke();
  // The first refresh belongs to the show itself, the second to event 2. Events 1 and 3 fell
  // outside the showing and are lost, not kept for later.
  EXPECT_EQ(TakeHooks(), "item.show item.refresh item.refresh item.tapped item.hide");
}

}  // namespace
}  // namespace dravik
