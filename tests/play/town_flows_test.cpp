#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "features/main_city/ads/ads_panels.h"
#include "features/main_city/main_city_control.h"
#include "sandbox/server/home.h"
#include "tests/play/play.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

/// The town of a new player, entered from its login.
class TownFlows : public PlayTest {
 public:
  void SetUp() override {
    EnterGame();
    sandbox.game.ForEachSession(sandbox::EnterHome);
    WaitUntil("the town", [] { return !PluginMM::scene->InFightScene && PluginMM::scene->IsSceneLoaded(); });
  }
};

/// The campaign's map lays over the town, and its home button takes it off again, leaving it loaded.
TEST_F(TownFlows, TheMapLaysOverTheTownAndItsCloseButtonOnlyDeactivatesIt) {
  EXPECT_FALSE(PluginMM::mainCity->IsTollgatePanelVisable());
  PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
  WaitUntil("the map", [] { return PluginMM::mainCity->IsTollgatePanelVisable(); });
  Tap("return_home");
  WaitUntil("the map gone", [] { return !PluginMM::mainCity->IsTollgatePanelVisable(); });
  // Shown again, the same window comes back at once, loaded.
  PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
  EXPECT_TRUE(PluginMM::mainCity->IsTollgatePanelVisable());
  PluginMM::mainCity->HideTollgatePanel(true);
  EXPECT_FALSE(PluginMM::mainCity->IsTollgatePanelVisable());
}

/// The airship's overlay comes with the advert info, and touching the airship opens the advert's tip.
TEST_F(TownFlows, TheAirshipOpensTheAdvertsTip) {
  WaitUntil("the airship's overlay", [] { return UIManager::FindPanel<AdsHeadPanel>() != nullptr; });
  PluginMM::mainCity->PlayAdsObject();
  WaitForPanel<AdsRewardTipsPanel>();
}

}  // namespace
}  // namespace dravik
