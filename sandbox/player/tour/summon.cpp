// The summon hall and the hero pools' screens, from the main screen's "summon" and "summon3x".

#include "features/summon/screens/hero_summon3x_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {
namespace {

/// The hall ignores taps on its entries for half a second after it shows, and the pools' screens take one click a
/// second, their close button's too.
constexpr double kHallWait = 0.6;
constexpr double kClickWait = 1.1;

Ref<HeroSummonListPanel> OpenHall(ClientDriver& driver) {
  driver.Tap("summon");
  const auto hall = driver.WaitForPanel<HeroSummonListPanel>();
  ClientDriver::RunFor(kHallWait);
  return hall;
}

Ref<HeroSummonPanel> OpenPool(ClientDriver& driver, int pool_id) {
  OpenHall(driver);
  driver.Tap(Format("activity_list_item_{0}", pool_id));
  const auto pool = driver.WaitForPanel<HeroSummonPanel>();
  ClientDriver::RunFor(kClickWait);
  return pool;
}

}  // namespace

TOUR_STEP(SummonHall) { return OpenHall(driver); }

TOUR_STEP(StandardSummon) { return OpenPool(driver, 1); }

TOUR_STEP(SummonRates) {
  OpenPool(driver, 1);
  driver.Tap("btn_help");
  const auto rates = driver.WaitForPanel<HeroSummonRatioPanel>();
  ClientDriver::RunFor(kClickWait);
  return rates;
}

TOUR_STEP(TripleSummon) {
  driver.Tap("summon3x");
  const auto offer = driver.WaitForPanel<HeroSummon3xPanel>();
  ClientDriver::RunFor(kClickWait);
  return offer;
}

}  // namespace dravik::sandbox
