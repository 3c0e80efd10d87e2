// The common windows of players and defeats, and the common layers and dialogs that no road of the game opens.

#include "battle/dialogs/fail_tips_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/fade/screen_fades.h"
#include "ui/common/fail/fight_fail_panel.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik::sandbox {
namespace {

/// A seed on which the careless player loses the campaign's next stage.
constexpr uint32_t kLosingSeed = 10;

}  // namespace

/// The campaign's next stage lost by the careless player, and the defeat window left without a choice: back on the map,
/// the ways to get stronger, while the campaign is still early.
TOUR_STEP(FightFailPanel) {
  SeedFights(kLosingSeed);
  Player player(Player::Style::kCareless);
  player.ReachBattle();
  if (player.PlayBattle().is_win) throw Error("The careless player won the campaign's next stage");
  // A revive for diamonds is offered first, while the player has them, and declined.
  driver.WaitUntil("the defeat",
                   [] { return UIManager::FindPanel<FailTipsPanel>() || UIManager::FindPanel<CommonMessagePanel>(); });
  if (const Ref<CommonMessagePanel> revive = UIManager::FindPanel<CommonMessagePanel>())
    driver.Tap(revive->FindChild("btn_no"));
  const Ref<FailTipsPanel> defeat = driver.WaitForPanel<FailTipsPanel>();
  driver.WaitUntil("the defeat shown", [&] { return defeat->Visible(); });
  // Any press leaves the defeat: the hint's, which takes none itself, falls on the window.
  ClientDriver::Click(ClientDriver::CenterOf(defeat->FindChild("hint")));
  return driver.WaitForPanel<FightFailPanel>();
}

/// The map's switch to the hard stages of an island that the campaign has passed fades the screen to black and back.
TOUR_STEP(HardStagesFade) {
  Roads::OpenCampaignMap(driver);
  driver.Tap("btn_exchange");
  const Ref<BlackScreenPanel> fade = driver.WaitForPanel<BlackScreenPanel>();
  ClientDriver::WaitUntil("the fade shown", [&] { return fade->Visible(); });
  return fade;
}

/// The fade takes no press: it lightens and hides by itself once the map has switched.
TOUR_CLOSE(BlackScreenPanel) {
  const Ref<BlackScreenPanel> fade = UIManager::FindPanel<BlackScreenPanel>();
  ClientDriver::WaitUntil("the fade gone", [&] { return !fade || !fade->IsShow(); });
}

TOUR_NOT_REACHED(WhiteScreenPanel,
                 "only a story's white fade shows it, as the prologue's second battle opens, which the sample player "
                 "has passed: seen on the newcomer's road (--tour --newcomer)");
TOUR_NOT_REACHED(CommonMenuPanel2, "no window of the game asks through it; only its developer aid shows it");
TOUR_NOT_REACHED(CommonNumberPanel, "no window of the game asks for a count through it");

}  // namespace dravik::sandbox
