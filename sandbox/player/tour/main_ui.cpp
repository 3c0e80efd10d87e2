// The windows of the main screen's bars.

#include "features/main_city/panels/yueka_tips_panel.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {

// The second building team is the month card's, which a new player lacks.
TOUR_STEP(SecondTeamOffer) {
  driver.Tap("item_list/item2");
  return driver.WaitForPanel<YuekaTipsPanel>();
}

TOUR_NOT_REACHED(ExitButtonPanel,
                 "shows in a scene whose main-screen mode holds the exit button, and none does: the town's mode leaves "
                 "it out, and every other scene's is empty");

}  // namespace dravik::sandbox
