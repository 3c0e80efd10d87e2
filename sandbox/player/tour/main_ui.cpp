// The windows of the main screen that no road of taps opens on its own.

#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_NOT_REACHED(BackgroundPanel,
                 "lies unseen under every window, and passes the touches that none takes to the scene");

}  // namespace dravik::sandbox
