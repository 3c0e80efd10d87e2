// The newcomer's watch tower, locked until the first island's boss has fallen: its lock tapped in the town, while the
// town's guide only tells, opens it, and the arena's notice tells of the base that now stands.

#include "features/arena/arena_notice_panel.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

/// The watch tower's place in the town, the arena's base.
constexpr int kWatchTower = 8;
/// The lock that floats over it, where a tap goes.
constexpr std::string_view kWatchTowersLock = "node_pos8_base8/head/lock";

}  // namespace

NEWCOMER_STEP(ArenaNoticePanel) {
  driver.ShowInTown(kWatchTower, kWatchTowersLock);
  driver.Tap(kWatchTowersLock);
  return driver.WaitForPanel<ArenaNoticePanel>();
}

}  // namespace dravik::sandbox
