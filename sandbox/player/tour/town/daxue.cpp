// The university's windows: its recipes, a research bought out with gold and claimed, the order of heroes, and the
// next level, from the university in the town.

#include "features/alchemy/alchemy_panels.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

constexpr int kDaxue = 22;
constexpr int32_t kKaelCharter = 21013001;  // The first recipe, researchable in the fresh town.

std::string RowButton(std::string_view button) { return Format("item_{0}/btnlist/{1}", kKaelCharter, button); }

Ref<DaxueMainPanel> OpenDaxue(ClientDriver& driver) { return Roads::OpenBuilding<DaxueMainPanel>(driver, kDaxue); }

Ref<DaxueResearchPanel> OpenResearch(ClientDriver& driver) {
  OpenDaxue(driver);
  driver.Tap(RowButton("btn_research"));
  return driver.WaitForPanel<DaxueResearchPanel>();
}

}  // namespace

TOUR_STEP(DaxueRecipes) { return OpenDaxue(driver); }

TOUR_STEP(DaxueResearch) { return OpenResearch(driver); }

// The research started, bought out with gold in the speed-up window, and claimed from its row.
TOUR_STEP(DaxueResearchClaimed) {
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
  driver.TapInTown(kDaxue);
  driver.Tap("btn_upgrade");
  return driver.WaitForPanel<DaxueUpgradePanel>();
}

}  // namespace dravik::sandbox
