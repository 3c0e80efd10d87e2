// The leaderboards from home's bottom bar, on the arena's board, and the rewards of that board.

#include "features/toplist/toplist_detail_panel.h"
#include "features/toplist/toplist_reward_panel.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

Ref<ToplistDetailPanel> OpenBoards(ClientDriver& driver) {
  driver.Tap("tiplist");
  return driver.WaitForPanel<ToplistDetailPanel>();
}

}  // namespace

TOUR_STEP(ToplistDetailPanel) { return OpenBoards(driver); }

TOUR_STEP(ToplistRewardPanel) {
  OpenBoards(driver);
  driver.Tap("btn_reward_detail");
  return driver.WaitForPanel<ToplistRewardPanel>();
}

}  // namespace dravik::sandbox
