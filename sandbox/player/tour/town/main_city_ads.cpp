// The airship's advert: a tap on the airship, or on the bubble over it, opens its tip.

#include "features/main_city/ads/ads_panels.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {

constexpr int kAirship = 6;

// Its advert's bubble floats over it, and takes the tap; the icons down the screen's right edge, which grow in number
// as the account does, can cover it where the airship alone would be in view.
TOUR_STEP(AdvertTip) {
  constexpr std::string_view kBubble = "ads_head_panel/node1/btn";
  driver.ShowInTown(kAirship, kBubble);
  driver.Tap(kBubble);
  return driver.WaitForPanel<AdsRewardTipsPanel>();
}

}  // namespace dravik::sandbox
