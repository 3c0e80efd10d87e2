// The arena from the game-mode hub: the season's carry-over while its notice waits, and then the arena's home.

#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/arena/arena_jicheng_panel.h"
#include "features/arena/arena_main_panel.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "sandbox/player/tour.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kArenaCard = 2;

/// From home by the hub's arena card.
void TapArenaCard(ClientDriver& driver) {
  driver.Tap("risk");
  const Ref<WanfaMainPanel> hub = driver.WaitForPanel<WanfaMainPanel>();
  driver.WaitUntil("the hub shown", [&] { return hub->Visible(); });
  hub->FindChild<List>("scroll_rect_info/list")
      ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == kArenaCard; }), true, false);
  ClientDriver::RunFor(0.2);
  driver.Tap("wanfa_2");
}

}  // namespace

/// The new player's first look: the carry-over, whose notice is then read.
TOUR_STEP(ArenaJichengPanel) {
  TapArenaCard(driver);
  return driver.WaitForPanel<ArenaJichengPanel>();
}

TOUR_STEP(ArenaMainPanel) {
  TapArenaCard(driver);
  return driver.WaitForPanel<ArenaMainPanel>();
}

TOUR_NOT_REACHED(ArenaNoticePanel, "the arena's base is open at the start, so its unlock notice never shows");

}  // namespace dravik::sandbox
