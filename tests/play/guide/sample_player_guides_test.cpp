// The sample player is past the tutorial, so that the other suites, which play it, meet no pointer: home, the campaign,
// the roster and a card, the summon hall and a building's window start no guide.

#include "core/module/plugin_mm.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/guide/guide_base.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/main_city/panels/city_building_total_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/task/task_guide_control.h"
#include "sandbox/player/tour/roads.h"
#include "tests/play/guide/guide_states.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using task_guide::GuideBase;

class SamplePlayerGuides : public GuidesAtHome {
 public:
  void SetUp() override {
    GuidesAtHome::SetUp();
    WaitUntil("the heroes", [] { return !PluginMM::hero->model->herodic.empty(); });
    _shown.emplace();
  }
  void TearDown() override { _shown.reset(); }

  /// After the choices that the window's showing asks for, and a group's wait for its step.
  void ExpectNoGuide(std::string_view where) {
    RunFor(2.5);
    const GuideBase* playing = GuideBase::current();
    EXPECT_EQ(playing, nullptr) << where << ": " << (playing ? playing->GetNameDesc() : "");
    EXPECT_EQ(_shown->count(), 0) << where;
  }

 private:
  std::optional<GuideWindowsShown> _shown;
};

TEST_F(SamplePlayerGuides, Home) { ExpectNoGuide("home"); }

// Each road from home in a test of its own, since the roads start there.
TEST_F(SamplePlayerGuides, TheCampaignsMap) {
  sandbox::Roads::OpenCampaignMap(*this);
  ExpectNoGuide("the map's island");
}

TEST_F(SamplePlayerGuides, AStagesEntry) {
  sandbox::Roads::OpenCampaignMap(*this);
  Tap(sandbox::Roads::kFirstStage);  // The current stage.
  WaitForPanel<TollgateEnterPanel>();
  ExpectNoGuide("a stage's entry");
}

TEST_F(SamplePlayerGuides, TheRoster) {
  sandbox::Roads::OpenRoster(*this);
  ExpectNoGuide("the roster");
}

TEST_F(SamplePlayerGuides, AHerosCard) {
  sandbox::Roads::OpenHeroCard(*this, PluginMM::hero->model->herodic.begin()->first);
  ExpectNoGuide("a hero's card");
}

TEST_F(SamplePlayerGuides, TheSummonHallAndABuildingsWindow) {
  sandbox::Roads::OpenSummonHall(*this);
  ExpectNoGuide("the summon hall");
  PressBack();
  WaitUntil("home", [] {
    return !UIManager::FindPanel<HeroSummonListPanel>() || !UIManager::FindPanel<HeroSummonListPanel>()->IsShow();
  });
  sandbox::Roads::OpenBuilding<CityBuildingTotalPanel>(*this, 1);
  ExpectNoGuide("the main building's window");
}

}  // namespace
}  // namespace dravik
