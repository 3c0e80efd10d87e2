// The guild's two bosses from the guild window of a member: the old boss's details, next star, ranking and a battle
// with its result; the new boss's advice and the heroes that counter it, its ranking, its chests and what one holds,
// a battle with its result, whose play again starts a second that fells the boss and opens the period's reward. Each
// battle's boss bar is awaited before it is played. A player without a guild joins Ember Court from the list first.

#include "core/module/plugin_mm.h"
#include "features/gang/boss/gang_boss_edit_panel.h"
#include "features/gang/boss/gang_boss_hp_panel.h"
#include "features/gang/boss/gang_boss_info_panel.h"
#include "features/gang/boss/gang_boss_toplist_panel.h"
#include "features/gang/boss/gang_finish_panel.h"
#include "features/gang/boss_new/gang_boss_new_box_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_box_tip_panel.h"
#include "features/gang/boss_new/gang_boss_new_end_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_finish_panel.h"
#include "features/gang/boss_new/gang_boss_new_hp_panel.h"
#include "features/gang/boss_new/gang_boss_new_kezhi_panel.h"
#include "features/gang/boss_new/gang_boss_new_tip_panel.h"
#include "features/gang/boss_new/gang_boss_new_toplist_panel.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/main/gang_join_show_panel.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr std::string_view kDirectGuild = "Ember Court";

/// Joins the guild that takes a player at once, by its row's button in the list.
void JoinAGuild(ClientDriver& driver) {
  if (const auto popup = UIManager::FindPanel<GangJoinShowPanel>()) popup->Hide();
  driver.Tap("gang");
  const Ref<GangListPanel> list = driver.WaitForPanel<GangListPanel>();
  Weak<SceneObject> join;
  ClientDriver::WaitUntil("the direct guild's join", [&] {
    const Weak<List> rows = list->FindChild<List>("scroll_gang_list/content", false, false);
    if (!rows || !list->Shown()) return false;
    for (const Ref<PackGang::GangSimpleData>& gang : *list->Shown()->arr_gang) {
      if (gang->title.value_or("") != kDirectGuild) continue;
      const Weak<SceneObject> row = rows->FindItemByData(Value(gang));
      join = row ? mygui_ext::FindChild(row, "btn_add", true, false) : nullptr;
    }
    return join != nullptr;
  });
  driver.Tap(join);
  ClientDriver::WaitUntil("the own guild", [] { return PluginMM::gang->HasGang(); });
}

/// The guild window on a boss's tab, once the boss's state has come.
Ref<GangMainPanel> OpenTab(ClientDriver& driver, std::string_view tab) {
  if (!PluginMM::gang->HasGang()) JoinAGuild(driver);
  if (!UIManager::FindPanel<GangMainPanel>()) driver.Tap("gang");
  const Ref<GangMainPanel> window = driver.WaitForPanel<GangMainPanel>();
  ClientDriver::WaitUntil("the bosses' states", [] {
    return PluginMM::gang_boss->model->boss_info && PluginMM::gang_bossnew->model->boss_info;
  });
  driver.Tap(Format("tags/{0}", tab));
  ClientDriver::RunFor(0.3);
  return window;
}

/// From the tab's challenge into the battle, by the editor's fight button.
void Challenge(ClientDriver& driver, std::string_view tab) {
  OpenTab(driver, tab);
  driver.Tap("bottom/btn_tiaozhan");
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  ClientDriver::WaitUntil("the editor shown", [&] { return editor->Visible(); });
  SeedFights(1);
  driver.Tap(editor->FindChild("btn1"));
}

}  // namespace

TOUR_STEP(GangBossInfoPanel) {
  OpenTab(driver, "gang_boss");
  driver.Tap("btn_more");
  return driver.WaitForPanel<GangBossInfoPanel>();
}

TOUR_STEP(GangBossEditPanel) {
  OpenTab(driver, "gang_boss");
  driver.Tap("btn_edit");
  return driver.WaitForPanel<GangBossEditPanel>();
}

/// A battle against the old boss, played until its result shows.
Ref<GangFinishPanel> FightTheOldBoss(ClientDriver& driver) {
  Challenge(driver, "gang_boss");
  driver.WaitForPanel<GangBossHpPanel>();
  Player(Player::Style::kSensible).PlayBattle();
  return driver.WaitForPanel<GangFinishPanel>();
}

TOUR_STEP(GangFinishPanel) { return FightTheOldBoss(driver); }

// After the battle the ranking holds the player too. A soak's later rounds fight no battle of their own, and the next
// boss, which comes after the day's end, starts with an empty ranking, on which the tab opens nothing: the player
// fights it first, as one who wants to see the ranking would.
TOUR_STEP(GangBossToplistPanel) {
  const Array<Ref<MyPanel2>> home = Tour::ShownWindows();
  OpenTab(driver, "gang_boss");
  if (PluginMM::gang_boss->model->boss_info->toplist.empty()) {
    FightTheOldBoss(driver);
    Tour::CloseBackTo(home);
    OpenTab(driver, "gang_boss");
  }
  driver.Tap("toplist_info");
  return driver.WaitForPanel<GangBossToplistPanel>();
}

TOUR_STEP(GangBossNewTipPanel) {
  OpenTab(driver, "gang_boss2");
  driver.Tap("btn_tips");
  return driver.WaitForPanel<GangBossNewTipPanel>();
}

TOUR_STEP(GangBossNewKezhiPanel) {
  OpenTab(driver, "gang_boss2");
  driver.Tap("btn_tips");
  const Ref<GangBossNewTipPanel> tip = driver.WaitForPanel<GangBossNewTipPanel>();
  ClientDriver::WaitUntil("the advice shown", [&] { return tip->Visible(); });
  driver.Tap(tip->FindChild("item1"));
  return driver.WaitForPanel<GangBossNewKezhiPanel>();
}

TOUR_STEP(GangBossNewToplistPanel) {
  OpenTab(driver, "gang_boss2");
  driver.Tap("btn_toplist");
  return driver.WaitForPanel<GangBossNewToplistPanel>();
}

TOUR_STEP(GangBossNewBoxRewardPanel) {
  OpenTab(driver, "gang_boss2");
  driver.Tap("btn_reward");
  return driver.WaitForPanel<GangBossNewBoxRewardPanel>();
}

TOUR_STEP(GangBossNewBoxTipPanel) {
  OpenTab(driver, "gang_boss2");
  driver.Tap("btn_reward");
  const Ref<GangBossNewBoxRewardPanel> boxes = driver.WaitForPanel<GangBossNewBoxRewardPanel>();
  ClientDriver::WaitUntil("the boxes shown", [&] { return boxes->Visible(); });
  // The first box of the winners' first row.
  const Weak<SceneObject> row = boxes->FindChild<List>("reward_info/scroll/content/info1/list")->GetFirstItem();
  driver.Tap(mygui_ext::FindChild<List>(row, "scroll_rect_reward/reward_list")->GetFirstItem());
  return driver.WaitForPanel<GangBossNewBoxTipPanel>();
}

// A won battle's result offers another while the period is open: its "btn_play" enters the second, which fells the boss
// that the first left at 40 %, and whose result offers none.
TOUR_STEP(GangBossNewFinishPanel) {
  Challenge(driver, "gang_boss2");
  driver.WaitForPanel<GangBossNewHpPanel>();
  Player(Player::Style::kSensible).PlayBattle();
  const Ref<GangBossNewFinishPanel> first = driver.WaitForPanel<GangBossNewFinishPanel>();
  Weak<SceneObject> again;
  ClientDriver::WaitUntil("the result's play again", [&] {
    again = first->Visible() ? first->FindChild("btn_play", true, false) : nullptr;
    return again != nullptr;
  });
  SeedFights(1);
  driver.Tap(again);
  ClientDriver::WaitUntil("the first result gone", [&] { return !first->IsShow(); });
  driver.WaitForPanel<GangBossNewHpPanel>();
  Player(Player::Style::kSensible).PlayBattle();
  Ref<GangBossNewFinishPanel> second;
  ClientDriver::WaitUntil("the second result shown", [&] {
    second = UIManager::FindPanel<GangBossNewFinishPanel>();
    return second && second != first && second->Visible();
  });
  return second;
}

// The period's reward, which the guild window offers until it is fetched: on the way back from the second battle, or
// once the window opens again when the way home closed the guild under it. Its "btn_ok" fetches the reward, and then
// closes it.
TOUR_STEP(GangBossNewEndRewardPanel) {
  if (!UIManager::FindPanel<GangBossNewEndRewardPanel>()) driver.Tap("gang");
  return driver.WaitForPanel<GangBossNewEndRewardPanel>();
}
TOUR_CLOSES_BY(GangBossNewEndRewardPanel, "btn_ok");

}  // namespace dravik::sandbox
