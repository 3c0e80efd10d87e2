// The university's windows: its recipes, a research bought out with gold and claimed, the order of heroes, and the
// next level, from the university in the town.

#include "core/module/plugin_mm.h"
#include "data/defs/city_defs.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

constexpr int kDaxue = 22;
constexpr int32_t kKaelCharter = 21013001;  // The first recipe, researchable in the fresh town.

constexpr std::string_view kBubble = "node_pos22_base27/head/node/collect";

std::string RowButton(std::string_view button) { return Format("item_{0}/btnlist/{1}", kKaelCharter, button); }

/// A research done floats its bubble over the university, where it can cover the building, and a tap on it claims the
/// research: a player who comes back to the town to such a bubble, as after a lost connection, claims it there first.
/// Gives the claim's message, or none while the university has no research done.
Ref<DaxueMessagePanel> ClaimByTheBubble(ClientDriver& driver) {
  const Weak<CityBuilding> building = PluginMM::mainCity->GetCityBuilding(kDaxue);
  const auto& info = building ? building->GetBuildingInfo() : nullptr;
  if (!info || !info->data_lianjin ||
      info->data_lianjin->status != LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_YANJIU_DONE) {
    return nullptr;
  }
  driver.ShowInTown(kDaxue, kBubble);
  driver.Tap(kBubble);
  return driver.WaitForPanel<DaxueMessagePanel>();
}

/// The university in the town, tapped, once a research done is claimed and its message closed.
void TapDaxue(ClientDriver& driver) {
  const Array<Ref<MyPanel2>> before = Tour::ShownWindows();
  if (ClaimByTheBubble(driver)) Tour::CloseBackTo(before);
  driver.TapInTown(kDaxue);
}

Ref<DaxueMainPanel> OpenDaxue(ClientDriver& driver) {
  TapDaxue(driver);
  driver.Tap("btn_func");
  return driver.WaitForPanel<DaxueMainPanel>();
}

Ref<DaxueResearchPanel> OpenResearch(ClientDriver& driver) {
  OpenDaxue(driver);
  driver.Tap(RowButton("btn_research"));
  return driver.WaitForPanel<DaxueResearchPanel>();
}

}  // namespace

TOUR_STEP(DaxueRecipes) { return OpenDaxue(driver); }

TOUR_STEP(DaxueResearch) { return OpenResearch(driver); }

// The research started, bought out with gold in the speed-up window, and claimed from its row; one that an earlier try
// left done is claimed by its bubble.
TOUR_STEP(DaxueResearchClaimed) {
  if (const Ref<DaxueMessagePanel> message = ClaimByTheBubble(driver)) return message;
  OpenResearch(driver);
  driver.Tap("btn_forge");
  driver.Tap(RowButton("btn_skip"));
  Roads::SpeedUpWithGold(driver);
  driver.Tap(RowButton("btn_done"));
  return driver.WaitForPanel<DaxueMessagePanel>();
}

TOUR_STEP(DaxueOrder) {
  OpenDaxue(driver);
  driver.Tap(RowButton("btn_create"));
  return driver.WaitForPanel<DaxueCreatePanel>();
}

// Left closed: the upgrade would take the town's one building team, which home's own steps need busy.
TOUR_STEP(DaxueUpgrade) {
  TapDaxue(driver);
  driver.Tap("btn_upgrade");
  return driver.WaitForPanel<DaxueUpgradePanel>();
}

}  // namespace dravik::sandbox
