#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "features/main_city/main_city_control.h"
#include "sandbox/server/home.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

/// The campaign's map over the town: shown, it lays over the town, and its close button takes it off again,
/// leaving it loaded.
class TownMap : public PlayTest {
 public:
  void SetUp() override {
    EnterGame();
    sandbox.game.ForEachSession(sandbox::EnterHome);
    WaitUntil("the town", [] { return !PluginMM::scene->InFightScene && PluginMM::scene->IsSceneLoaded(); });
  }
};

TEST_F(TownMap, TheMapLaysOverTheTownAndItsCloseButtonOnlyDeactivatesIt) {
  EXPECT_FALSE(PluginMM::mainCity->IsTollgatePanelVisable());
  PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
  WaitUntil("the map", [] { return PluginMM::mainCity->IsTollgatePanelVisable(); });
  Tap("btn_exit");
  WaitUntil("the map gone", [] { return !PluginMM::mainCity->IsTollgatePanelVisable(); });
  // Shown again, the same window comes back at once, loaded.
  PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
  EXPECT_TRUE(PluginMM::mainCity->IsTollgatePanelVisable());
  PluginMM::mainCity->HideTollgatePanel(true);
  EXPECT_FALSE(PluginMM::mainCity->IsTollgatePanelVisable());
}

}  // namespace
}  // namespace dravik
