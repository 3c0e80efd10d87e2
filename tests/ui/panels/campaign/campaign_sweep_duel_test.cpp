#include "features/campaign/panels/tollgate_pvp_enter_panel.h"
#include "features/campaign/tollgate_auto_fight_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_info.h"
#include "platform/host/screen.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kTicket = 21011704;

PANEL_ROW(TollgateAutoFightPanel) {
  SampleTeam();
  SampleBag({{kTicket, 3}, {21010119, 40}});
  return TollgateAutoFightPanel::ShowPanel(111010);
}

/// Three sweeps' rewards.
PANEL_ROW(TollgateAutoFightPanel_Results) {
  SampleTeam();
  SampleBag({{kTicket, 3}});
  const auto panel = TollgateAutoFightPanel::ShowPanel(111010);
  const auto result = Make<PackTollgate::M2C_TOLLGATE_QUICK_FIN>([](auto& r) {
    r.tollgate_id = 111010;
    for (int time = 0; time < 3; ++time) {
      r.rewards.Ensure().push_back(Make<PackTollgate::OneTimeReward>([&](auto& reward) {
        for (const auto& [item, count] : {std::pair{21010119, 5 + time}, {21010115, 1}}) {
          reward.equips.Ensure().push_back(Make<PackReward::RewardEquipItem>([&](auto& e) {
            e.equip_id = item;
            e.num = count;
          }));
        }
      }));
    }
  });
  OpcodeMap::DispatchProbuf(ToInt(PackTollgate::M2C_TOLLGATE_QUICK_FIN::kOpcode), result);
  return panel;
}

PANEL_ROW(TollgatePVPEnterPanel) {
  SampleTeam();
  SampleBag({{kTicket, 1}});
  return TollgatePVPEnterPanel::ShowPanel(111020);
}

}  // namespace

// A reply that names no rewards (the list is optional) empties the results and still frees the team's heroes of their
// pending level-up, where it stopped half-way with the rows of the sweep before.
TEST_F(Panels, TollgateAutoFightPanel_AReplyWithoutRewardsShowsNoRowsAndFreesTheTeam) {
  const auto panel = Cast<TollgateAutoFightPanel>(OpenTollgateAutoFightPanel_Results());
  WaitUntilShown(panel);
  const Weak<List> rows = panel->FindChild<List>("state3/scroll_rect_items/content");
  WaitUntil("the three sweeps' rows", [&] { return panel->state == 3 && rows->ItemCount() == 3; });
  const Ref<HeroInfo> hero = panel->_cur_zhenrong->heroList[0]->ch_hero;
  ASSERT_TRUE(hero);
  hero->levelinfo = New<ChHeroLevelUp>();
  const auto result = Make<PackTollgate::M2C_TOLLGATE_QUICK_FIN>([](auto& r) { r.tollgate_id = 111010; });
  OpcodeMap::DispatchProbuf(ToInt(PackTollgate::M2C_TOLLGATE_QUICK_FIN::kOpcode), result);
  WaitUntil("no rows", [&] { return rows->ItemCount() == 0; });
  EXPECT_FALSE(hero->levelinfo);
}

// "VS" stands between the two sides with as little room above it as below, neither wider than the word: a band as wide
// as two rows of heroes lay above it, the sides held apart at the top and the bottom of a fixed height.
TEST_F(Panels, TollgatePVPEnterPanel_VersusStandsCloseBetweenTheSides) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    WaitUntilShown(OpenTollgatePVPEnterPanel());
    const Ref<TollgatePVPEnterPanel> panel = UIManager::FindPanel<TollgatePVPEnterPanel>();
    const Rect versus = DrawnRect(*panel->FindChild<Text>("content/vs"));
    const Rect tabs = ScreenRectOf(panel->FindChild("content/self/zhenrong_info"));
    const Rect enemy = ScreenRectOf(panel->FindChild("content/other/topinfo"));
    ASSERT_GT(versus.height, 0);
    const float above = tabs.yMin() - versus.yMax();
    const float below = versus.yMin() - enemy.yMax();
    EXPECT_GT(below, 0);
    EXPECT_NEAR(above, below, 3);
    EXPECT_LT(above, versus.height) << "above " << above << ", below " << below;
    UIManager::HidePanel<TollgatePVPEnterPanel>();
    RunFor(0.5);
  }
}

// The energy that a sweep or a duel costs reads on the button's gold face within the brown edge of the button's name:
// cream on gold, the figure could hardly be told from the face; and it stands on the face, clear of the lower rim.
class CostLooks : public Panels {
 public:
  CostLooks() : Panels(HostOptions::Display::kOffscreen) {}

  static int EdgedPixels(const Ref<IPanel>& shown, const std::string& button) {
    WaitUntilShown(shown);
    const auto panel = Cast<MyPanel2>(shown);
    Text& figure = *panel->FindChild<Text>(button + "/price");
    const int edged = CountPixelsInText(figure, kBrownRim, 40);
    // The name's box is the button's face, above its lower rim.
    EXPECT_PRED2(LiesWithin, DrawnRect(figure), ScreenRectOf(panel->FindChild(button + "/Text")));
    panel->Hide();
    RunFor(0.5);
    return edged;
  }
};

TEST_F(CostLooks, TheSweepsAndTheDuelsCostReadWithinADarkEdge) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    EXPECT_GE(EdgedPixels(OpenTollgateAutoFightPanel(), "state1/btn_go"), 5);
    EXPECT_GE(EdgedPixels(OpenTollgatePVPEnterPanel(), "btnlist/btn_enter"), 5);
  }
}

}  // namespace dravik
