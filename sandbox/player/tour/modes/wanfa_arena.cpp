// The arena from the game-mode hub: the season's carry-over while its notice waits, then the arena's home and what it
// opens: the rules, the opponents, the defence's test battle, the watch tower's record and a fight's report; and a won
// attack, whose finish leaves for the town, which opens the first reward of Silver.

#include "core/module/plugin_mm.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_help_panel.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/fight/arena_finish_panel.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "features/arena/fight/fight_vs_panel.h"
#include "features/arena/levels/arena_first_reward_panel.h"
#include "features/arena/levels/arena_jicheng_panel.h"
#include "features/arena/record/arena_record_panel.h"
#include "features/arena/record/arena_record_tips_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kArenaCard = 2;
constexpr uint32_t kArenaWinningSeed = 1;
constexpr int kArenaMostTries = 3;

Ref<ArenaMainPanel> OpenArena(ClientDriver& driver) { return Roads::OpenHubCard<ArenaMainPanel>(driver, kArenaCard); }

Ref<ArenaVsPanel> OpenOpponents(ClientDriver& driver) {
  OpenArena(driver);
  driver.Tap("btn_check");
  const Ref<ArenaVsPanel> opponents = driver.WaitForPanel<ArenaVsPanel>();
  driver.WaitUntil("the opponents listed", [&] { return opponents->page_status() == ArenaVsPanel::kSelectPage; });
  return opponents;
}

Ref<ArenaRecordPanel> OpenRecord(ClientDriver& driver) {
  OpenArena(driver);
  driver.Tap("harbor");
  const Ref<ArenaRecordPanel> record = driver.WaitForPanel<ArenaRecordPanel>();
  driver.WaitUntil("the log listed", [&] { return record->Visible() && record->FindChild("record")->IsActiveSelf(); });
  // The log asked for at the showing comes, and lists the rows again.
  ClientDriver::RunFor(1);
  return record;
}

Vector2 BesideTheName(const Weak<SceneObject>& row) {
  const Vector2 middle = ClientDriver::CenterOf(row);
  const Vector2 name = ClientDriver::CenterOf(mygui_ext::FindChild(row, "topinfo/player_name"));
  return {2 * middle.x - name.x, name.y};
}

/// The sparring robot, chosen by a press on its row at the height of its name and as far right of the row's middle as
/// the name is left of it, where nothing of the row but the row takes it; then attacked from the versus page.
void AttackTheRobot(ClientDriver& driver) {
  const Ref<ArenaVsPanel> opponents = OpenOpponents(driver);
  const auto& enemies = *PluginMM::arena->model->arena_info->enemies;
  const auto robot = enemies.Find([](const auto& enemy) { return enemy->is_robot.value_or(0) == 1; });
  if (!robot) throw Error("The arena offers no robot");
  const Weak<List> rows = opponents->FindChild<List>("state_select/content");
  rows->MoveToItem(Value(robot), true, false);
  ClientDriver::RunFor(0.5);
  ClientDriver::Click(BesideTheName(rows->FindItemByData(Value(robot))));
  driver.WaitUntil("the robot chosen",
                   [&] { return rows->GetFirstSelectedData().As<PackArena::ArenaEnemy>() == robot; });
  driver.Tap(opponents->FindChild("btnlist/btn_fight"));
  driver.WaitUntil("the versus page", [&] { return opponents->page_status() == ArenaVsPanel::kVersusPage; });
  ClientDriver::RunFor(0.5);
  driver.Tap(opponents->FindChild("btnlist/btn_fight"));
}

/// The finish of a won attack on the robot, as the sensible player; a defeat leaves the battle and tries again.
Ref<ArenaFinishPanel> WinOverTheRobot(ClientDriver& driver) {
  for (int tries = 1;; ++tries) {
    SeedFights(kArenaWinningSeed);
    AttackTheRobot(driver);
    Player player(Player::Style::kSensible);
    if (player.PlayBattle().is_win) {
      const Ref<ArenaFinishPanel> finish = driver.WaitForPanel<ArenaFinishPanel>();
      driver.WaitUntil("the finish shown", [&] { return finish->Visible(); });
      return finish;
    }
    if (tries == kArenaMostTries) throw Error(Format("The sensible player lost the arena {0} times", tries));
    player.ReachHomeOrBoard();
  }
}

}  // namespace

/// The new player's first look: the carry-over, whose notice is then read.
TOUR_STEP(ArenaJichengPanel) {
  Roads::OpenHubCard(driver, kArenaCard);
  return driver.WaitForPanel<ArenaJichengPanel>();
}

TOUR_STEP(ArenaMainPanel) { return OpenArena(driver); }

TOUR_STEP(ArenaHelpPanel) {
  OpenArena(driver);
  driver.Tap("btn_help");
  return driver.WaitForPanel<ArenaHelpPanel>();
}

TOUR_STEP(ArenaVsPanel) { return OpenOpponents(driver); }

/// The defence's editor, whose simulate button tries the defence against the attack line-up.
TOUR_STEP(FightVsPanel) {
  OpenArena(driver);
  driver.Tap("btn_edit");
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  driver.WaitUntil("the editor shown", [&] { return editor->Visible(); });
  driver.Tap("btn_simulate");
  return driver.WaitForPanel<FightVsPanel>();
}

TOUR_STEP(ArenaRecordPanel) { return OpenRecord(driver); }

TOUR_STEP(ArenaRecordTipsPanel) {
  const Ref<ArenaRecordPanel> record = OpenRecord(driver);
  driver.Tap(record->FindChild<List>("record/scroll/list")->GetItem(0));
  return driver.WaitForPanel<ArenaRecordTipsPanel>();
}

/// The first win reaches Silver: its finish's confirmation leaves for the town, which opens the arena again with the
/// first reward of the class.
TOUR_STEP(ArenaFirstRewardPanel) {
  const Ref<ArenaFinishPanel> finish = WinOverTheRobot(driver);
  driver.Tap(finish->FindChild("btn_confirm"));
  const Ref<ArenaFirstRewardPanel> reward = driver.WaitForPanel<ArenaFirstRewardPanel>();
  driver.WaitUntil("the first reward shown", [&] { return reward->Visible(); });
  return reward;
}

TOUR_STEP(ArenaFinishPanel) { return WinOverTheRobot(driver); }

TOUR_NOT_REACHED(
    ArenaLevelUpPanel,
    "its one opener, ArenaControl::ShowArenaLevelUpPanel, has no caller; ArenaLevelUpPanel's row shows it");
TOUR_NOT_REACHED(ArenaDailyRewardPanel,
                 "nothing calls its opener, and nothing asks for the daily reward that closes it; "
                 "ArenaDailyRewardPanel's row shows it");
TOUR_NOT_REACHED(ArenaNoticePanel,
                 "the town shows it when the arena's base, position 8, opens, which the sample player's stands from "
                 "the start: opened on the newcomer's road (--tour --newcomer), past the first island's boss");

}  // namespace dravik::sandbox
