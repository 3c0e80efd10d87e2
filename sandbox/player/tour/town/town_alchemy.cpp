// The alchemy house on its plot of the fresh town: its recipes, a recipe's tip, a research started, sped up with gold
// and claimed, and a crafting job of the first recipe, ordered and then raised past the materials held. After the
// arrival's own windows, which a road that starts earlier would meet on its way.

#include "features/alchemy/alchemy_panels.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik::sandbox {
namespace {

constexpr int kHouse = 11;
constexpr int32_t kFireSalt = 21012101;  // Researched in the fresh town; a quicksilver a unit, two held.
constexpr int32_t kTincture = 21012102;  // Researched in a minute.

Ref<AlchemyMainPanel> OpenHouse(ClientDriver& driver) { return Roads::OpenBuilding<AlchemyMainPanel>(driver, kHouse); }

std::string RowNode(int32_t equip_id, std::string_view node) { return Format("item_{0}/{1}", equip_id, node); }

/// Opens the house, and taps that row's action once it shows.
void TapRow(ClientDriver& driver, int32_t equip_id, std::string_view action) {
  OpenHouse(driver);
  driver.Tap(RowNode(equip_id, Format("btnlist/{0}", action)));
}

void WaitClosed(std::string_view what, const Ref<MyPanel2>& panel) {
  ClientDriver::WaitUntil(Format("{0} to close", what), [&] { return !panel->IsShow(); });
}

}  // namespace

TOUR_STEP(AlchemyHouse) { return OpenHouse(driver); }

TOUR_STEP(AlchemyRecipeTip) {
  OpenHouse(driver);
  driver.Tap(RowNode(kFireSalt, "builiding_info"));
  return driver.WaitForPanel<AlchemyTipsPanel>();
}

TOUR_STEP(AlchemyResearch) {
  TapRow(driver, kTincture, "btn_research");
  return driver.WaitForPanel<AlchemyResearchPanel>();
}

// The research starts, and its row offers the speed-up.
TOUR_STEP(AlchemyResearchSpeedUp) {
  TapRow(driver, kTincture, "btn_research");
  const auto research = driver.WaitForPanel<AlchemyResearchPanel>();
  driver.Tap("btn_forge");
  WaitClosed("the research window", research);
  driver.Tap(RowNode(kTincture, "btnlist/btn_skip"));
  return driver.WaitForPanel<CityBuildingSpeedupPanel>();
}

// Gold ends the research, and its claim shows the result.
TOUR_STEP(AlchemyResearchClaim) {
  TapRow(driver, kTincture, "btn_skip");
  Roads::SpeedUpWithGold(driver);
  driver.Tap(RowNode(kTincture, "btnlist/btn_done"));
  return driver.WaitForPanel<AlchemyMessagePanel>();
}

TOUR_STEP(AlchemyCraft) {
  TapRow(driver, kFireSalt, "btn_create");
  return driver.WaitForPanel<AlchemyCreatePanel>();
}

// Two units take both quicksilvers; one more lacks its material.
TOUR_STEP(AlchemyMaterialShort) {
  TapRow(driver, kFireSalt, "btn_create");
  const auto craft = driver.WaitForPanel<AlchemyCreatePanel>();
  // The money bar's entries have a plus of that name too.
  driver.Tap(craft->FindChild("btn_add"));
  ClientDriver::WaitUntil("two units", [&] { return craft->num == 2; });
  driver.Tap("btn_forge");
  WaitClosed("the crafting window", craft);
  driver.Tap(RowNode(kFireSalt, "state3/btn_add"));
  return driver.WaitForPanel<AlchemyMaterialShortPanel>();
}

}  // namespace dravik::sandbox
