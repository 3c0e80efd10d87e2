// The world boss from the game-mode hub: its screen, the boss's tips, the grades and the next star's, the slayers, and
// one battle with its bar and its finish. The day's reward and the boss's new star come only by mail after a window.

#include "core/module/plugin_mm.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/panels/world_boss_finish_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/panels/world_boss_toplist_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/player.h"
#include "sandbox/player/tour.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/server/fights.h"
#include "ui/common/common_message_panel.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kWorldBossCard = 6;

Ref<WorldBossMainPanel> OpenWorldBoss(ClientDriver& driver) {
  const auto panel = Roads::OpenHubCard<WorldBossMainPanel>(driver, kWorldBossCard);
  driver.WaitUntil("the boss and its board", [] {
    return PluginMM::world_boss->model->_boss_info && PluginMM::world_boss->model->_toplist_info;
  });
  return panel;
}

/// Into the boss's battle by the editor's fight button, which stays open beneath it.
void EnterBattle(ClientDriver& driver) {
  OpenWorldBoss(driver);
  driver.Tap("btn_tiaozhan");
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  driver.WaitUntil("the editor shown", [&] { return editor->Visible(); });
  SeedFights(1);
  driver.Tap(editor->FindChild("btn1"));
  driver.WaitUntil("the boss's bar", [] {
    const auto hud = PluginMM::world_boss->_fight_hp_panel;
    return hud && hud->Visible();
  });
}

}  // namespace

TOUR_STEP(WorldBossMainPanel) { return OpenWorldBoss(driver); }

TOUR_STEP(WorldBossTipPanel) {
  OpenWorldBoss(driver);
  driver.Tap("btn_tips");
  return driver.WaitForPanel<WorldBossTipPanel>();
}

TOUR_STEP(WorldBossToplistPanel) {
  OpenWorldBoss(driver);
  driver.Tap("btn_toplist");
  return driver.WaitForPanel<WorldBossToplistPanel>();
}

TOUR_STEP(WorldBossRankRisePanel) {
  OpenWorldBoss(driver);
  driver.Tap("btn_toplist");
  driver.WaitForPanel<WorldBossToplistPanel>();
  driver.Tap("btn_rank_rise");
  driver.WaitForPanel<CommonMessagePanel>();
  driver.Tap("btn1");
  return driver.WaitForPanel<WorldBossRankRisePanel>();
}

TOUR_STEP(WorldBossKillerPanel) {
  OpenWorldBoss(driver);
  driver.Tap("btn_killer");
  return driver.WaitForPanel<WorldBossKillerPanel>();
}

TOUR_STEP(WorldBossFinishPanel) {
  EnterBattle(driver);
  Player(Player::Style::kSensible).PlayBattle();
  return driver.WaitForPanel<WorldBossFinishPanel>();
}

TOUR_NOT_REACHED(
    WorldBossFightHpPanel,
    "the battle's bar, on the screen throughout the finish's step, which plays the battle; it goes only with "
    "the battle");
TOUR_NOT_REACHED(WorldBossDailyReward,
                 "the day's grade reward, which comes by mail once a window of the boss has ended");
TOUR_NOT_REACHED(WorldBossLevelUpPanel, "the boss's new star, shown before the day's reward that comes by mail");
TOUR_NOT_REACHED(WorldBossRewardPanel, "the grades' rewards of every colour, which no window opens");

}  // namespace dravik::sandbox
