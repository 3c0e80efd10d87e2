// The menu bars' shared rules, on a bar of four icons over a small tree: which icons show, when the bar tells of a
// change, where an icon stands among the shown ones, what a click reaches and how the icons wobble.

#include "features/main_ui/bars/menu_bar_base.h"
#include "tests/ui/framework/panel_fixture.h"

namespace dravik {
namespace {

using namespace widget_stage;

NAMED_ENUM(ProbeMenu, Alpha = 0, Beta = 1, Gamma = 2, Delta = 3, Lost = 4, Count = 5);

/// Alpha, Gamma and Delta switched on, Beta off; Delta waits for feature 7; "lost" is missing from the tree.
class ProbeBar : public mainui::MenuBar_Base<ProbeMenu> {
 public:
  Array<ProbeMenu> clicked;
  int updates = 0;

 protected:
  void InitInfos() override {
    InitMenu(ToInt(ProbeMenu::Count));
    AddMenu(ProbeMenu::Alpha, true, 0);
    AddMenu(ProbeMenu::Beta, false, 0);
    AddMenu(ProbeMenu::Gamma, true, 0);
    AddMenu(ProbeMenu::Delta, true, 7);
    AddMenu(ProbeMenu::Lost, true, 0);
  }
  void OnClick(ProbeMenu type) override { clicked.push_back(type); }
  void OnUpdateUI() override { ++updates; }
};

class MenuBar : public PanelFixture {
 public:
  MenuBar() {
    AddDialog("bars", [](const Node& root) {
      const Node row = AddNode(root, "row", {0, 200, 400, 100});
      for (const char* name : {"alpha", "beta", "gamma", "delta"}) {
        const Node icon = AddWidget<Button>(row, name, {0, 0, 50, 50})->sceneObject();
        AddNode(icon, "icon", {0, 0, 50, 50});
      }
      AddWidget<Button>(row, "btn_more", {350, 0, 50, 50});
    });
    UILogic::GetFuncOpenHandler = Unowned([this](int func_id) { return open.Contains(func_id); });
  }
  ~MenuBar() override { UILogic::GetFuncOpenHandler = nullptr; }

  Ref<ProbeBar> OpenBar() {
    const auto panel = New<ProbePanel>("bars");
    const auto bar = panel->AddChild<ProbeBar>("row");
    {
      const ExpectedErrors errors;
      Open(panel);
      EXPECT_TRUE(errors.Has("BindInfos, cant find name:lost"));
    }
    bar->IconChangeEvent.AddLisenter(owner, [this] { ++changes; });
    return bar;
  }

  const Ref<Object> owner = New<Object>();
  Array<int> open;
  int changes = 0;
};

TEST_F(MenuBar, AnIconShowsWhileSwitchedOnAndUnlockedAndTheBarTellsOnlyOfAChange) {
  const Ref<ProbeBar> bar = OpenBar();
  // A missing icon is still counted; the locked one is not.
  EXPECT_EQ(bar->GetVisibleCount(), 3);
  EXPECT_TRUE(bar->GetIconVisible(ProbeMenu::Alpha));
  EXPECT_FALSE(bar->GetIconVisible(ProbeMenu::Beta));
  EXPECT_FALSE(bar->GetIconVisible(ProbeMenu::Delta));
  EXPECT_FALSE(bar->FindChild("beta")->IsActiveSelf());
  // A switched-off icon has no object to give, though its tree has one; a locked one has.
  EXPECT_FALSE(bar->GetIconObject(ProbeMenu::Beta));
  EXPECT_EQ(bar->GetIconObject(ProbeMenu::Delta), bar->FindChild("delta"));

  bar->SetLogicOpen(ProbeMenu::Alpha, true);
  EXPECT_EQ(changes, 0);
  const int updates = bar->updates;
  bar->ToggleLogicOpen(ProbeMenu::Beta);
  EXPECT_EQ(changes, 1);
  EXPECT_GT(bar->updates, updates);
  EXPECT_TRUE(bar->FindChild("beta")->IsActiveSelf());
  EXPECT_EQ(bar->GetVisibleCount(), 4);

  // Unlocking alone shows an icon at the next update; switching off hides it however unlocked it is.
  open = {7};
  bar->ToggleLogicOpen(ProbeMenu::Gamma);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(bar->GetIconVisible(ProbeMenu::Delta));
  EXPECT_FALSE(bar->GetIconVisible(ProbeMenu::Gamma));
  EXPECT_FALSE(bar->FindChild("gamma")->IsActiveSelf());
  // Two toggles come back to where they were, and each tells of its change.
  bar->ToggleLogicOpen(ProbeMenu::Gamma);
  bar->ToggleLogicOpen(ProbeMenu::Gamma);
  EXPECT_EQ(changes, 4);
}

TEST_F(MenuBar, AnIconsPlaceCountsOnlyTheShownAndAClickReachesOnlyTheIcons) {
  const Ref<ProbeBar> bar = OpenBar();
  // Alpha, Gamma and the bar's own button are shown: Gamma second, the button third, the hidden ones nowhere.
  EXPECT_EQ(bar->GetVisibleIndex(bar->FindChild("alpha")), 0);
  EXPECT_EQ(bar->GetVisibleIndex(bar->FindChild("gamma")), 1);
  EXPECT_EQ(bar->GetVisibleIndex(bar->FindChild("btn_more")), 2);
  EXPECT_EQ(bar->GetVisibleIndex(bar->FindChild("beta")), -1);
  EXPECT_EQ(bar->GetVisibleIndex(bar->FindChild("gamma/icon")), -1);

  Tap(bar->FindChild("gamma"));
  Tap(bar->FindChild("btn_more"));
  EXPECT_THAT(bar->clicked, testing::ElementsAre(ProbeMenu::Gamma));
}

TEST_F(MenuBar, TheWobblingIconsTurnTogetherAndOneThatStopsStandsStraight) {
  const Ref<ProbeBar> bar = OpenBar();
  const auto angle = [&](const char* icon) {
    return bar->FindChild(std::string(icon) + "/icon")->transform()->LocalEulerAngles().z;
  };
  bar->PlayShake(ProbeMenu::Alpha, true);
  bar->PlayShake(ProbeMenu::Gamma, true);
  float widest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    RunFor(0.03);
    EXPECT_FLOAT_EQ(angle("alpha"), angle("gamma"));
    const float turn = std::remainder(angle("alpha"), 360.0F);
    EXPECT_LE(std::abs(turn), 15.01F);
    widest = std::max(widest, std::abs(turn));
  }
  EXPECT_GT(widest, 5);
  bar->PlayShake(ProbeMenu::Gamma, false);
  EXPECT_FLOAT_EQ(std::remainder(angle("gamma"), 360.0F), 0);
  EXPECT_FALSE(bar->IsPlayShake(ProbeMenu::Gamma));
}

}  // namespace
}  // namespace dravik
