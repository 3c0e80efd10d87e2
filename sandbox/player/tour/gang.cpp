// The guilds from home's bottom bar, for a player without one.

#include "features/gang/find/gang_list_panel.h"
#include "sandbox/player/tour.h"

namespace dravik::sandbox {

TOUR_STEP(GangListPanel) {
  driver.Tap("gang");
  return driver.WaitForPanel<GangListPanel>();
}

}  // namespace dravik::sandbox
