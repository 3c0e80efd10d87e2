// The world boss from the game-mode hub: its screen, the boss's tips, the grades and the next star's, the slayers, and
// one battle with its bar and its finish; and, after every other step, a late blow that fells the worn-down boss, so
// that once its window has ended the screen tells the boss's new star and then the day's reward.

#include "core/module/plugin_mm.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/panels/world_boss_finish_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/panels/world_boss_toplist_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/boss/world/world_boss_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/player.h"
#include "sandbox/player/tour.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/server/fights.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kWorldBossCard = 6;
/// How long before the window's end the late blow comes: by then the roster's blows have left the boss its last point,
/// and the battle ends well within the window.
constexpr int32_t kLateBlowSeconds = 600;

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

/// Late in the window the player's blow fells the boss, which then returns a star higher; past the window's end the
/// day's reward carries that star, and the boss's screen shows it first.
TOUR_STEP(WorldBossLevelUpPanel) {
  const WorldBossModel& model = *PluginMM::world_boss->model;
  const int32_t late = *model._boss_info->end_time - kLateBlowSeconds - TimeUtils::GetServerTimeSec();
  if (late > 0) driver.AdvanceServerClock(late);
  EnterBattle(driver);
  Player(Player::Style::kSensible).PlayBattle();
  const Ref<WorldBossFinishPanel> finish = driver.WaitForPanel<WorldBossFinishPanel>();
  driver.WaitUntil("the finish shown", [&] { return finish->Visible(); });
  if (*model._finish_info->hp != 0) throw Error("The world boss outlived the late blow");
  const int32_t end = *model._boss_info->end_time;
  driver.Tap(finish->FindChild("btn_return"));
  const Ref<WorldBossMainPanel> again = driver.WaitForPanel<WorldBossMainPanel>();
  driver.WaitUntil("the boss's screen again", [&] { return again->Visible(); });
  driver.Tap(again->FindChild("btn_exit"));
  driver.WaitUntil("home", ClientDriver::IsHome);
  driver.AdvanceServerClock(end - TimeUtils::GetServerTimeSec() + 5);
  driver.WaitUntil("the day's reward in the mailbox",
                   [] { return PluginMM::world_boss->GetWorldBossDailyReward() != nullptr; });
  OpenWorldBoss(driver);
  return driver.WaitForPanel<WorldBossLevelUpPanel>();
}

/// The new star's window leads on to the day's reward at a tap.
TOUR_STEP(WorldBossDailyReward) {
  OpenWorldBoss(driver);
  driver.Tap(driver.WaitForPanel<WorldBossLevelUpPanel>()->FindChild("btn_next"));
  return driver.WaitForPanel<WorldBossDailyReward>();
}

TOUR_NOT_REACHED(WorldBossRewardPanel, "the grades' rewards of every colour, which no window opens");

}  // namespace dravik::sandbox
