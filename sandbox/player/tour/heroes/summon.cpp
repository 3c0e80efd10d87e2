// The summon hall and the hero pools' screens, from the main screen's "summon" and "summon3x".

#include "features/summon/screens/hero_summon3x_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

Ref<HeroSummonPanel> OpenPool(ClientDriver& driver, int pool_id) {
  return Roads::OpenSummonScreen<HeroSummonPanel>(driver, Format("activity_list_item_{0}", pool_id));
}

}  // namespace

// A close that comes within a second of the screen's last click is dropped, so the tour waits the second out first.
TOUR_CLOSE(HeroSummonPanel) { ClientDriver::RunFor(Roads::kSummonClickWait); }
TOUR_CLOSE(HeroSummon3xPanel) { ClientDriver::RunFor(Roads::kSummonClickWait); }

TOUR_STEP(SummonHall) { return Roads::OpenSummonHall(driver); }

TOUR_STEP(StandardSummon) { return OpenPool(driver, 1); }

TOUR_STEP(SummonRates) {
  OpenPool(driver, 1);
  driver.Tap("btn_help");
  return driver.WaitForPanel<HeroSummonRatioPanel>();
}

TOUR_STEP(TripleSummon) {
  driver.Tap("summon3x");
  return driver.WaitForPanel<HeroSummon3xPanel>();
}

}  // namespace dravik::sandbox
