// The season track, from home's left-bottom "lantu": its window, its rules, the wish card's offer from the wish card,
// and the purchase of levels from the reward tab.

#include "features/task/season/lantu_panels.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

Ref<LantuMainPanel> OpenSeason(ClientDriver& driver) {
  driver.Tap(driver.WaitForNode("lantu"));
  const auto window = driver.WaitForPanel<LantuMainPanel>();
  driver.WaitForNode("mission_card1");
  return window;
}

}  // namespace

TOUR_STEP(LantuMainPanel) { return OpenSeason(driver); }

TOUR_STEP(LantuTipPanel) {
  OpenSeason(driver);
  driver.Tap("btn_tip");
  return driver.WaitForPanel<LantuTipPanel>();
}

TOUR_STEP(LantuWishCardPanel) {
  OpenSeason(driver);
  driver.Tap("wish_icon");
  return driver.WaitForPanel<LantuWishCardPanel>();
}

TOUR_STEP(LantuBuyPanel) {
  OpenSeason(driver);
  driver.Tap("tap_group/reward");
  driver.Tap(driver.WaitForNode("btn_maiduan"));
  return driver.WaitForPanel<LantuBuyPanel>();
}

}  // namespace dravik::sandbox
