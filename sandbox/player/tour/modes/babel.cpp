// The tower from the game-mode hub: its floors, the reward list, a won floor's result, and the third floor's offers
// once the first two are won; and, after every other step, the reset's reward at the next midnight.

#include "core/module/plugin_mm.h"
#include "features/babel/panels/babel_panel.h"
#include "features/babel/panels/babel_res_panel.h"
#include "features/babel/panels/babel_reset_panel.h"
#include "features/babel/panels/babel_reward_panel.h"
#include "features/babel/panels/babel_select_hero_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/handler.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kTowerCard = 7;
constexpr uint32_t kWinningSeed = 1;

Ref<BabelPanel> OpenTower(ClientDriver& driver) { return Roads::OpenHubCard<BabelPanel>(driver, kTowerCard); }

/// The current floor fought from the tower by the editor's fight button, as the sensible player, until its result.
Ref<BabelResPanel> WinFloor(ClientDriver& driver) {
  driver.Tap("btn_enter");
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  driver.WaitUntil("the editor shown", [&] { return editor->Visible(); });
  SeedFights(kWinningSeed);
  driver.Tap(editor->FindChild("btn2"));
  if (!Player(Player::Style::kSensible).PlayBattle().is_win)
    throw Error("The sensible player lost a floor of the tower");
  const Ref<BabelResPanel> result = driver.WaitForPanel<BabelResPanel>();
  driver.WaitUntil("the floor's result shown", [&] { return result->Visible(); });
  return result;
}

}  // namespace

TOUR_STEP(BabelPanel) { return OpenTower(driver); }

TOUR_STEP(BabelRewardPanel) {
  OpenTower(driver);
  driver.Tap("btn_reward");
  return driver.WaitForPanel<BabelRewardPanel>();
}

TOUR_STEP(BabelResPanel) {
  OpenTower(driver);
  return WinFloor(driver);
}

/// The second floor won, its result leads on to the third, a reward floor, whose offers show at once.
TOUR_STEP(BabelSelectHeroPanel) {
  OpenTower(driver);
  WinFloor(driver);
  driver.Tap("btn_next");
  driver.WaitForNode("restore1");
  driver.Tap("restore1");
  return driver.WaitForPanel<BabelSelectHeroPanel>();
}

/// At midnight the tower starts again from its first floor: the tower on the screen asks for the reward of the floor
/// that the day reached, which the reset's window shows; its button leads on to the prompt to climb again.
TOUR_STEP(BabelResetPanel) {
  OpenTower(driver);
  driver.AdvanceServerClock(kDay - TimeUtils::GetServerTimeSec() % kDay + 1);
  const Ref<BabelResetPanel> reward = driver.WaitForPanel<BabelResetPanel>();
  driver.WaitUntil("the reset's reward shown", [&] { return reward->Visible(); });
  return reward;
}

}  // namespace dravik::sandbox
