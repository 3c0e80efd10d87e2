// The summon hall and the hero pools' screens, from the main screen's "summon" and "summon3x".

#include "features/summon/screens/hero_summon3x_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "sandbox/player/tour.h"
#include "sandbox/player/tour/roads.h"

namespace dravik::sandbox {
namespace {

using Roads::kSummonClickWait;

// The pool's number picks its entry by node name: 1 gives "activity_list_item_1".
Ref<HeroSummonPanel> OpenPool(ClientDriver& driver, int pool_id) {
  return Roads::OpenSummonScreen<HeroSummonPanel>(driver, Format("activity_list_item_{0}", pool_id));
}

}  // namespace

TOUR_STEP(SummonHall) { return Roads::OpenSummonHall(driver); }

TOUR_STEP(StandardSummon) { return OpenPool(driver, 1); }

TOUR_STEP(SummonRates) {
  OpenPool(driver, 1);
  driver.Tap("btn_help");
  const auto rates = driver.WaitForPanel<HeroSummonRatioPanel>();
  // The panel is already found here; the wait holds back its return, so that the tour's next
  // press, such as the one that closes it, comes only after kSummonClickWait.
  ClientDriver::RunFor(kSummonClickWait);
  return rates;
}

// Starts from the main screen's own "summon3x" node, without going through OpenPool, and keeps the
// same wait before the window is handed over.
TOUR_STEP(TripleSummon) {
  driver.Tap("summon3x");
  const auto offer = driver.WaitForPanel<HeroSummon3xPanel>();
  ClientDriver::RunFor(kSummonClickWait);
  return offer;
}

}  // namespace dravik::sandbox
