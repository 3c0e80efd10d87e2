// The campaign's map over the town: the road from home to a stage, and the map's own motion and taps.

#include "core/module/plugin_mm.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/main_city/main_city_control.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

class CampaignMap : public PlayTest {
 public:
  static Ref<TollgateBigMap2> View() { return PluginMM::mainCity->tollgate_map_panel()->_big_map1.Lock(); }
  /// Home's "risk" and the hub's campaign card, until the map has opened the current island.
  void OpenMap() {
    ReachHome();
    Tap("risk");
    Tap("wanfa_1");
    WaitUntil("the island", [] { return PluginMM::mainCity->IsTollgatePanelIslandShow(); });
  }
};

TEST_F(CampaignMap, HomesRiskOpensTheCurrentIslandAndItsStageTheEntry) {
  OpenMap();
  RunFor(0.2);
  EXPECT_EQ(PluginMM::mainCity->tollgate_map_panel()->choose_chapter_id, 10111);
  Tap("pass111010");
  const Ref<TollgateEnterPanel> entry = WaitForPanel<TollgateEnterPanel>();
  EXPECT_EQ(entry->tollgate_id, 111010);
}

}  // namespace
}  // namespace dravik
