// The windows that the town opens by itself on the first arrival, before any road of taps: they come first, in the
// order in which the town shows them. A step named after a window's class keeps that window open for its road.

#include "features/friend/invite_panel.h"
#include "features/summon/screens/yuansu_ads_panel.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {

/// The element pool's advert, which the first entry shows once the pools have come; "btn_exit" closes it.
TOUR_STEP(ElementPoolAdvert) { return driver.WaitForPanel<YuansuAdsPanel>(); }

/// The invitation prompt, once the first entry's offers have closed.
TOUR_STEP(InvitePanel) { return driver.WaitForPanel<InvitePanel>(); }

}  // namespace dravik::sandbox
