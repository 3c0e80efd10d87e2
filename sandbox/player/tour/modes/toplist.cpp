// The leaderboards from home's bottom bar and from the head over the town's lighthouse, on the arena's board, and the
// rewards of that board.

#include "features/toplist/toplist_detail_panel.h"
#include "features/toplist/toplist_reward_panel.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

/// The town's lighthouse, named by its template.
constexpr std::string_view kLighthouse = "617001";

Ref<ToplistDetailPanel> OpenBoards(ClientDriver& driver) {
  driver.Tap("tiplist");
  return driver.WaitForPanel<ToplistDetailPanel>();
}

}  // namespace

TOUR_STEP(ToplistDetailPanel) { return OpenBoards(driver); }

TOUR_STEP(LeaderboardHead) {
  driver.ShowSceneryInTown(kLighthouse, "toplist_enter");
  driver.Tap("toplist_enter");
  return driver.WaitForPanel<ToplistDetailPanel>();
}

TOUR_STEP(ToplistRewardPanel) {
  OpenBoards(driver);
  driver.Tap("btn_reward_detail");
  return driver.WaitForPanel<ToplistRewardPanel>();
}

}  // namespace dravik::sandbox
