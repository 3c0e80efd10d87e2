// The campaign's windows on the road from home to a stage: the map, a stage's entry and, through the editor, its
// battle, rating and rewards; and the rune that a stage not reached yet brings.

#include "features/bag/rune/rune_panels.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/panels/tollgate_pvp_enter_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/role/system/account_bind_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/common/tip/common_tips.h"

namespace dravik::sandbox {
namespace {

/// A seed that the sensible player wins; the set-up follows the seed and the line-up, whatever the stage.
constexpr uint32_t kCampaignWinningSeed = 1;
constexpr int kMostTries = 3;

Ref<TollgateEnterPanel> OpenEntry(ClientDriver& driver) {
  Roads::OpenCampaignMap(driver);
  driver.Tap(Roads::kFirstStage);
  return driver.WaitForPanel<TollgateEnterPanel>();
}

/// The campaign's next stage, fought along the road from home as the sensible player, until a win: its rating.
Ref<TollgatePassOKPanel> WinNextStage(ClientDriver& driver) {
  for (int tries = 1;; ++tries) {
    SeedFights(kCampaignWinningSeed);
    Player player(Player::Style::kSensible);
    player.ReachBattle();
    if (player.PlayBattle().is_win) return driver.WaitForPanel<TollgatePassOKPanel>();
    if (tries == kMostTries) throw Error(Format("The sensible player lost the stage {0} times", tries));
    // Out of the defeat, back home.
    player.ReachHomeOrBoard();
  }
}

}  // namespace

TOUR_STEP(CampaignMap) { return Roads::OpenCampaignMap(driver); }

TOUR_STEP(StageEntry) { return OpenEntry(driver); }

/// A stage not reached yet that wins a rune shows the rune instead: the island's boss.
TOUR_STEP(LockedRuneStage) {
  Roads::OpenCampaignMap(driver);
  driver.Tap("pass111080");
  return driver.WaitForPanel<RuneShowTipPanel>();
}

/// What the stage's elements mean, over the entry.
TOUR_STEP(StageElements) {
  OpenEntry(driver);
  driver.Tap("elements");
  return driver.WaitForPanel<CommonTipPanel2>();
}

TOUR_STEP(StageLineUp) {
  OpenEntry(driver);
  driver.Tap("btn_enter");
  return driver.WaitForPanel<ZhenrongPanel>();
}

// The first stage asks for the store's rating once its heroes' scores have shown.
TOUR_STEP(StageWon) {
  WinNextStage(driver);
  return driver.WaitForPanel<AppStoreRatePanel>();
}

/// The duel after the first stage, before the next win passes it.
TOUR_STEP(DuelEntry) {
  Roads::OpenCampaignMap(driver);
  driver.Tap("pass111020");
  return driver.WaitForPanel<TollgatePVPEnterPanel>();
}

TOUR_STEP(StageRewards) {
  WinNextStage(driver);
  driver.Tap("btn_next");
  return driver.WaitForPanel<TollgatePassRewardPanel>();
}

TOUR_STEP(StageRating) { return WinNextStage(driver); }

}  // namespace dravik::sandbox
