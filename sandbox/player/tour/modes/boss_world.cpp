// The world boss from the game-mode hub: its screen, the boss's tips, the grades and the next star's, the slayers, and
// one battle with its bar and its finish; and, after every other step, a late blow that fells the worn-down boss, so
// that once its window has ended the screen tells the boss's new star and then the day's reward; then, in the next
// window, a battle begun just before its end, whose last ten seconds count down.

#include "core/module/plugin_mm.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/panels/world_boss_finish_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/panels/world_boss_toplist_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/boss/world/world_boss_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/effects/count_down_panel.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kWorldBossCard = 6;
/// How long before the window's end the late blow comes: by then the roster's blows have left the boss its last point,
/// and the battle ends well within the window.
constexpr int32_t kLateBlowSeconds = 600;
/// How long before the window's end the last battle is entered: long enough for the battle to begin, and short enough
/// that its last ten seconds come while the board waits for the first move.
constexpr int32_t kLastBattleSeconds = 30;

Ref<WorldBossMainPanel> OpenWorldBoss(ClientDriver& driver) {
  const auto panel = Roads::OpenHubCard<WorldBossMainPanel>(driver, kWorldBossCard);
  driver.WaitUntil("the boss and its board",
                   [] { return PluginMM::world_boss->model->boss_info && PluginMM::world_boss->model->toplist_info; });
  return panel;
}

/// The window of that class, once it stands on the screen; null before.
template <class Window>
Ref<Window> Shown() {
  const Ref<Window> window = UIManager::FindPanel<Window>();
  return window && window->Visible() ? window : nullptr;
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
  const int32_t late = *model.boss_info->end_time - kLateBlowSeconds - TimeUtils::GetServerTimeSec();
  if (late > 0) driver.AdvanceServerClock(late);
  EnterBattle(driver);
  Player(Player::Style::kSensible).PlayBattle();
  const Ref<WorldBossFinishPanel> finish = driver.WaitForPanel<WorldBossFinishPanel>();
  driver.WaitUntil("the finish shown", [&] { return finish->Visible(); });
  if (*model.finish_info->hp != 0) throw Error("The world boss outlived the late blow");
  const int32_t end = *model.boss_info->end_time;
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

/// The next window's boss, fought from half a minute before the window's end: the battle counts its last ten seconds
/// down, and the window's end then finishes it, lost.
TOUR_STEP(CountDownPanel) {
  const WorldBossModel& model = *PluginMM::world_boss->model;
  const Array<Ref<MyPanel2>> home = Tour::ShownWindows();
  driver.AdvanceServerClock(*model.boss_info->next_time - TimeUtils::GetServerTimeSec() + 1);
  OpenWorldBoss(driver);
  // The last window's reward, which the steps before only looked at, is taken as the screen offers it: through the
  // new star's window, where it shows.
  WorldBossControl& control = *PluginMM::world_boss;
  if (control.GetWorldBossDailyReward()) {
    driver.WaitUntil("the new star or the day's reward",
                     [] { return Shown<WorldBossLevelUpPanel>() || Shown<WorldBossDailyReward>(); });
    if (const Ref<WorldBossLevelUpPanel> star = Shown<WorldBossLevelUpPanel>()) driver.Tap(star->FindChild("btn_next"));
    driver.Tap(driver.WaitForPanel<WorldBossDailyReward>()->FindChild("btn_get"));
    driver.WaitUntil("the day's reward taken", [&] { return !control.GetWorldBossDailyReward(); });
  }
  driver.WaitUntil("the next window's boss",
                   [&] { return *model.boss_info->end_time > TimeUtils::GetServerTimeSec(); });
  const int32_t end = *model.boss_info->end_time;
  Tour::CloseBackTo(home);
  driver.AdvanceServerClock(end - kLastBattleSeconds - TimeUtils::GetServerTimeSec());
  EnterBattle(driver);
  return driver.WaitForPanel<CountDownPanel>();
}

/// The count-down lasts as long as its battle, which the window's end finishes.
TOUR_CLOSE(CountDownPanel) {
  const Ref<WorldBossFinishPanel> finish = ClientDriver::WaitForPanel<WorldBossFinishPanel>();
  ClientDriver::WaitUntil("the finish shown", [&] { return finish->Visible(); });
  ClientDriver::Tap(finish->FindChild("btn_return"));
  ClientDriver::WaitUntil("the battle left", [] { return !Shown<CountDownPanel>(); });
}

TOUR_NOT_REACHED(WorldBossRewardPanel, "the grades' rewards of every colour, which no window opens");

}  // namespace dravik::sandbox
