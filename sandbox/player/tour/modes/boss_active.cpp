// The festival's season boss from its entrance: its window, the day's rank tip that its first opening shows, the
// rankings, the stars' table, the slayers, and one fight with its finish and the new star's tip before the next; and
// past the festival's end, its reward.

#include "core/module/plugin_mm.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/period/period_activity_model.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/panels/active_boss_finish_panel.h"
#include "features/boss/active/panels/active_boss_hp_panel.h"
#include "features/boss/active/panels/active_boss_killer_panel.h"
#include "features/boss/active/panels/active_boss_main_panel.h"
#include "features/boss/active/panels/active_boss_result_panel.h"
#include "features/boss/active/panels/active_boss_star_change_panel.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/boss/active/panels/active_boss_top_list_tip_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "net/records/active.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kFestival = 7;

/// The boss's window by the entrance's button, once its boss and board have come; a tip of the day closed.
/// The window that an earlier step of this file left open serves as it stands.
Ref<ActiveBossMainPanel> OpenBoss(ClientDriver& driver) {
  Ref<ActiveBossMainPanel> panel = UIManager::FindPanel<ActiveBossMainPanel>();
  if (!panel || !panel->IsShow()) {
    driver.Tap(Roads::OpenPeriodActivity(driver, kFestival)->FindChild("activity_boss"));
    panel = driver.WaitForPanel<ActiveBossMainPanel>();
  }
  driver.WaitUntil("the boss and its board", [&] {
    const ActiveBossModel& model = *PluginMM::active_boss->model;
    return panel->Visible() && model.FindBoss(kFestival, panel->difficulty) &&
           model.FindTopList(kFestival, panel->difficulty);
  });
  if (const auto tip = UIManager::FindPanel<ActiveBossTopListTipPanel>()) {
    driver.Tap(tip->FindChild("btn_exit"));
    driver.WaitUntil("the tip closed", [] { return !UIManager::FindPanel<ActiveBossTopListTipPanel>(); });
  }
  return panel;
}

/// Into the boss's battle by the editor's fight button, and the battle played to its finish.
Ref<ActiveBossFinishPanel> FightTheBoss(ClientDriver& driver) {
  OpenBoss(driver);
  driver.Tap("btn_tiaozhan");
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  driver.WaitUntil("the editor shown", [&] { return editor->Visible(); });
  // The boss's line-ups start empty.
  Roads::FillLineupFromPicker(driver, editor);
  SeedFights(1);
  driver.Tap(editor->FindChild("btn1"));
  driver.WaitUntil("the boss's bar", [] {
    const auto hud = PluginMM::active_boss->_fight_hp_panel;
    return hud && hud->Visible();
  });
  Player(Player::Style::kSensible).PlayBattle();
  return driver.WaitForPanel<ActiveBossFinishPanel>();
}

}  // namespace

TOUR_STEP(ActiveBossMainPanel) { return OpenBoss(driver); }

// The first opening of the day shows the player's standing over the window.
TOUR_STEP(ActiveBossTopListTipPanel) {
  driver.Tap(Roads::OpenPeriodActivity(driver, kFestival)->FindChild("activity_boss"));
  driver.WaitForPanel<ActiveBossMainPanel>();
  return driver.WaitForPanel<ActiveBossTopListTipPanel>();
}

TOUR_STEP(ActiveBossTopListPanel) {
  OpenBoss(driver);
  driver.Tap("btn_toplist");
  return driver.WaitForPanel<ActiveBossTopListPanel>();
}

TOUR_STEP(ActiveBossStarChangePanel) {
  OpenBoss(driver);
  driver.Tap("btn_star_up");
  return driver.WaitForPanel<ActiveBossStarChangePanel>();
}

TOUR_STEP(ActiveBossKillerPanel) {
  OpenBoss(driver);
  driver.Tap("btn_killer");
  return driver.WaitForPanel<ActiveBossKillerPanel>();
}

TOUR_STEP(ActiveBossFinishPanel) { return FightTheBoss(driver); }

TOUR_STEP(ActiveBossFinishTipPanel) {
  const Ref<ActiveBossFinishPanel> finish = FightTheBoss(driver);
  driver.Tap(finish->FindChild("btn_play"));
  return driver.WaitForPanel<ActiveBossFinishTipPanel>();
}

// Past the festival's end, whose reward comes by mail and shows over home. The days passed end other modes' cycles too,
// whose results may come over it.
TOUR_STEP(ActiveBossResultPanel) {
  const PeriodActivityModel& activities = *PluginMM::period_activity->model;
  driver.WaitUntil("the activities' list", [&] { return activities.ActiveList != nullptr; });
  const Ref<PackActive::ActiveList> festival =
      activities.ActiveList->Find([](const auto& entry) { return entry->active_id == kFestival; });
  const int32_t left = festival->end_time - TimeUtils::GetServerTimeSec();
  if (left >= 0) driver.AdvanceServerClock(left + 1);
  const Ref<ActiveBossResultPanel> reward = driver.WaitForPanel<ActiveBossResultPanel>();
  driver.WaitUntil("the end reward shown", [&] { return reward->Visible(); });
  Roads::CloseWindowsOver(driver, reward);
  return reward;
}

}  // namespace dravik::sandbox
