// The airship's advert: a tap on the airship, or on the bubble over it, opens its tip.

#include "features/main_city/ads/ads_panels.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {

constexpr int kAirship = 6;

// Its advert's bubble floats over it, and takes the tap.
TOUR_STEP(AdvertTip) {
  driver.ShowInTown(kAirship);
  driver.Tap("ads_head_panel/node1/btn");
  return driver.WaitForPanel<AdsRewardTipsPanel>();
}

}  // namespace dravik::sandbox
