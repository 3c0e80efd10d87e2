// The campaign's windows on the road from home to a stage: the map, a stage's entry and, through the editor, its
// battle and rewards.

#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {
namespace {

constexpr std::string_view kFirstStage = "pass111010";

/// Home's "risk" and the hub's campaign card, until the map has opened the current island.
Ref<TollgateMapPanel> OpenMap(ClientDriver& driver) {
  driver.Tap("risk");
  driver.Tap("wanfa_1");
  const Ref<TollgateMapPanel> map = driver.WaitForPanel<TollgateMapPanel>();
  driver.WaitForNode(kFirstStage);
  return map;
}

}  // namespace

TOUR_STEP(CampaignMap) { return OpenMap(driver); }

TOUR_STEP(StageEntry) {
  OpenMap(driver);
  driver.Tap(kFirstStage);
  return driver.WaitForPanel<TollgateEnterPanel>();
}

}  // namespace dravik::sandbox
