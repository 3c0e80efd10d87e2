#include "ui/framework/logic/childitem_logic.h"

#include "tests/ui/framework/panel_fixture.h"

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
  Tap(panel->FindChild("bar/btn_gold"));
  item->default_clicks = {"btn_gold"};
  Tap(panel->FindChild("bar/btn_gold"));
  EXPECT_EQ(TakeHooks(), "ClickStart item.btn_gold ClickEnd ClickStart ClickEnd");

  const Weak<Button> gold = panel->FindChild<Button>("bar/btn_gold");
  gold->FireBroadcastEvent(UIEvent::ScrollMove);
  gold->FireBroadcastEvent(UIEvent::ScrollStart);
  EXPECT_EQ(TakeHooks(), "item.scroll");
  // Hidden with its object, it hears nothing.
  panel->FindChild("bar")->SetActive(false);
  gold->FireBroadcastEvent(UIEvent::ScrollStart);
  gold->FireBroadcastEvent(UIEvent::Click);
  EXPECT_EQ(TakeHooks(), "item.hide");
}

class RoutedItem : public ProbeItem {
 public:
  RoutedItem() { ClickOn("btn_gold", &RoutedItem::Gold); }

 private:
  void Gold() { g_hooks.push_back("item.gold"); }
};

TEST_F(ItemLogic, ARoutedClickReachesItsMethodInsteadOfOnClick) {
  const auto panel = Open("dialog");
  const auto item = New<RoutedItem>();
  item->Bind(panel->FindChild("bar"));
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
  bar->Bind(panel->FindChild("bar"));
  page->Bind(panel->FindChild("page"));
  panel->FindChild("page")->SetActive(true);
  ChilditemLogic::LateUpdate();
  ChilditemLogic::LateUpdate();
  EXPECT_EQ(announced, 1);
  panel->FindChild("page")->SetActive(false);
  ChilditemLogic::LateUpdate();
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(TakeHooks(), "item.show item.show item.hide");
}

/// Draws on a model's event and on a plain one, as a row's view of a list does.
class RefreshedItem : public ProbeItem {
 public:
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
  EXPECT_EQ(TakeHooks(), "item.show item.refresh item.refresh item.tapped item.hide");
}

}  // namespace
}  // namespace dravik
