// The town's windows, from its buildings, their overlays and the windows that these open.

#include "features/main_city/panels/city_building_list_panel.h"
#include "features/main_city/panels/city_building_move_panel.h"
#include "features/main_city/panels/city_building_res_speed_panel.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/main_city/panels/city_building_tip_panel.h"
#include "features/main_city/panels/city_building_total_panel.h"
#include "features/main_city/panels/city_building_upgrade_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr int kMainBuilding = 1;
constexpr int kMarket = 12;
constexpr int kMineField = 14;
constexpr int kEmptyPlot = 16;

Ref<CityBuildingTotalPanel> OpenOverview(ClientDriver& driver) {
  return Roads::OpenBuilding<CityBuildingTotalPanel>(driver, kMainBuilding);
}

/// The first row of the overview whose button of that name a press would reach.
Weak<SceneObject> RowButton(const Ref<CityBuildingTotalPanel>& overview, std::string_view name) {
  Weak<SceneObject> found;
  ClientDriver::WaitUntil(Format("a row's {0}", name), [&] {
    const Weak<List> rows = overview->FindChild<List>("content");
    for (int row = 0; rows && row < rows->ItemCount() && !found; ++row) {
      const Weak<SceneObject> button = rows->GetItem(row)->Find(Format("buttons/{0}", name));
      if (button && UIManager::IsCanInput(button)) found = button;
    }
    return found != nullptr;
  });
  return found;
}

Ref<CityBuildingUpgradePanel> OpenBuildingUpgrade(ClientDriver& driver) {
  driver.Tap(RowButton(OpenOverview(driver), "btn_upgrade"));
  return driver.WaitForPanel<CityBuildingUpgradePanel>();
}

}  // namespace

TOUR_STEP(BuildingOverview) { return OpenOverview(driver); }

TOUR_STEP(BuildingUpgrade) { return OpenBuildingUpgrade(driver); }

// The fresh town's one team builds on the mine field, so an upgrade finds no team free.
TOUR_STEP(BuildingNoFreeTeam) {
  OpenBuildingUpgrade(driver);
  driver.Tap("bottom/btn_upgrade");
  return driver.WaitForPanel<CityBuildingTipPanel>();
}

// The fresh town's mine field is upgrading, with half an hour left.
TOUR_STEP(BuildingSpeedUp) {
  driver.TapInTown(kMineField);
  driver.Tap("btn_speedup");
  return driver.WaitForPanel<CityBuildingSpeedupPanel>();
}

TOUR_STEP(BuildingBoost) {
  driver.TapInTown(kMarket);
  driver.Tap("btn_addres");
  return driver.WaitForPanel<CityBuildingResSpeedPanel>();
}

TOUR_STEP(BuildingList) {
  driver.TapInTown(kEmptyPlot);
  return driver.WaitForPanel<CityBuildingListPanel>();
}

TOUR_STEP(BuildingMove) {
  driver.HoldInTown(kMarket);
  return driver.WaitForPanel<CityBuildingMovePanel>();
}

}  // namespace dravik::sandbox
