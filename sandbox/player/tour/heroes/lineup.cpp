// The line-up windows, which every mode opens with its own rules; here the campaign's, on its first stage once the
// campaign's steps have passed it, and the sweep of that stage.

#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/tollgate_auto_fight_panel.h"
#include "features/lineup/pickers/zhenrong_select_equip_panel.h"
#include "features/lineup/pickers/zhenrong_select_juanzhou_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_power_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

Ref<ZhenrongPanel> OpenEditor(ClientDriver& driver) {
  Roads::OpenFirstStageAgain(driver);
  driver.Tap("btn_enter");
  return driver.WaitForPanel<ZhenrongPanel>();
}

}  // namespace

TOUR_STEP(LineUpPower) {
  OpenEditor(driver);
  driver.Tap("btn_tips");
  return driver.WaitForPanel<ZhenrongPowerPanel>();
}

TOUR_STEP(LineUpPiece) {
  OpenEditor(driver);
  driver.Tap("equipment1/equipment");
  return driver.WaitForPanel<ZhenrongSelectEquipPanel>();
}

TOUR_STEP(LineUpScrolls) {
  OpenEditor(driver);
  driver.Tap("item_group/juanzhouitem1");
  return driver.WaitForPanel<ZhenrongSelectJuanzhouPanel>();
}

TOUR_STEP(Sweep) {
  Roads::OpenFirstStageAgain(driver);
  driver.Tap("btn_sweep");
  return driver.WaitForPanel<TollgateAutoFightPanel>();
}

}  // namespace dravik::sandbox
