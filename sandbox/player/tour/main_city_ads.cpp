// The airship's advert. A tap on the airship opens its tip, but the airship stands at the town's edge, where the
// driver's drags cannot bring it clear of the bars.

#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(AdsRewardTipsPanel, "opens from the airship, which the driver cannot bring clear of the bars");
TOUR_NOT_REACHED(AdsHeadPanel, "floats over the airship, under every step");

}  // namespace dravik::sandbox
