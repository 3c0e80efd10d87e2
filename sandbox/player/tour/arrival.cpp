// The windows that the town opens by itself on the first arrival, before any road of taps: they come first.

#include "features/summon/screens/yuansu_ads_panel.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {

/// The element pool's advert, which the first entry shows once the pools have come; "btn_exit" closes it.
TOUR_STEP(ElementPoolAdvert) { return driver.WaitForPanel<YuansuAdsPanel>(); }

}  // namespace dravik::sandbox
