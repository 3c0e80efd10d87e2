// The event stages from the game-mode hub's card: the slot machine, an event's stages from its card, the roll coin's
// confirmation while the offer runs, and a won stage of the star group, whose rise the town then tells.

#include "features/activity/event/event_panels.h"
#include "features/activity/event_control.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"

namespace dravik::sandbox {
namespace {

constexpr uint32_t kEventWinningSeed = 1;
/// The star group's first trial stands in the second slot of the first offer.
constexpr int kStarGroupSlot = 2;
constexpr int32_t kStarGroupStage = 208010;

Ref<EventEnterPanel> OpenTheEvent(ClientDriver& driver, int slot) {
  const Ref<EventPanel> machine = Roads::OpenSlotMachine(driver);
  driver.Tap(machine->FindChild(Format("result_tips/card_list/card{0}/btn_go_fight", slot)));
  const Ref<EventEnterPanel> event = driver.WaitForPanel<EventEnterPanel>();
  driver.WaitUntil("the stages listed", [&] { return event->Visible(); });
  return event;
}

}  // namespace

TOUR_STEP(EventPanel) { return Roads::OpenSlotMachine(driver); }

TOUR_STEP(EventEnterPanel) { return OpenTheEvent(driver, 1); }

TOUR_STEP(EventUseCoinPanel) {
  Roads::OpenSlotMachine(driver);
  driver.Tap("btn_go");
  return driver.WaitForPanel<EventUseCoinPanel>();
}

TOUR_STEP(EventUpgradePanelNew) {
  const Ref<EventEnterPanel> event = OpenTheEvent(driver, kStarGroupSlot);
  driver.Tap(event->FindChild(Format("tollgateitem{0}/btn_fight", kStarGroupStage)));
  driver.WaitForPanel<ZhenrongPanel>();
  SeedFights(kEventWinningSeed);
  driver.Tap("btn2");
  Player player(Player::Style::kSensible);
  if (!player.PlayBattle().is_win) throw Error("The sensible player lost the star group's first stage");
  driver.WaitForPanel<TollgatePassOKPanel>();
  driver.Tap("btn_next");
  driver.WaitForPanel<TollgatePassRewardPanel>();
  driver.Tap("btn_leave");
  return driver.WaitForPanel<EventUpgradePanelNew>();
}

TOUR_NOT_REACHED(EventUpgradePanel, "no screen opens the detailed star window");
TOUR_NOT_REACHED(EventStarTipPanel, "opens only from the detailed star window");

}  // namespace dravik::sandbox
