// The newcomer's road through the opening: the story told while the first battle prepares, its log, the choice of a
// gender and the name that comes with it, the prompt to watch the stories, and the chronicle's rune at the win; then
// home, the campaign's map with the first island's stages and the guide's pointer at the next, and past its battle the
// chest, whose task leads to the summon hall.

#include "features/bag/rune/rune_panels.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/gift/gift_panels.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/story/panels/scenario_dialog_log_panel.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/panels/scenario_skip_panel.h"
#include "features/task/title/task_panels.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/player/unattended/story_taps.h"

namespace dravik::sandbox {
namespace {

/// The stage after the opening, which the map opens on.
constexpr std::string_view kNextStage = "pass101020";
/// The town guide's words that ask for the college.
constexpr std::string_view kCollegesGuide = "taskguide_task50_0";

Ref<ScenarioDialogPanel> Dialog() { return UIManager::FindPanel<ScenarioDialogPanel>(); }

/// The dialog holds a whole line, which waits for its tap.
bool LineWaits() {
  const Ref<ScenarioDialogPanel> dialog = Dialog();
  return dialog && dialog->IsPanelActive() && dialog->WaitingClick();
}

template <class Panel>
bool Shows() {
  const Ref<Panel> panel = UIManager::FindPanel<Panel>();
  return panel && panel->IsShow();
}

}  // namespace

NEWCOMER_STEP(ScenarioDialogPanel) {
  ClientDriver::WaitUntil("the story's first line", LineWaits, 120);
  return Dialog();
}

// The log of what was said: from a speaker's line, whose box has the log's button.
NEWCOMER_STEP(ScenarioDialogLogPanel) {
  TapStoriesOnUntil("a speaker's line", [] { return LineWaits() && ClientDriver::FindNode("btn_log") != nullptr; });
  driver.Tap("btn_log");
  return driver.WaitForPanel<ScenarioDialogLogPanel>();
}

NEWCOMER_STEP(RoleChangeGenderPanel) {
  driver.PressBack();
  ClientDriver::WaitUntil("the log closed", [] { return !Shows<ScenarioDialogLogPanel>(); });
  TapStoriesOnUntil("the choice of a gender", Shows<RoleChangeGenderPanel>);
  return UIManager::FindPanel<RoleChangeGenderPanel>();
}

// The offered name taken, the story goes on to the battle, whose scene asks whether to watch the stories.
NEWCOMER_STEP(ScenarioSkipPanel) {
  TapStoriesOnUntil("the prompt to watch", Shows<ScenarioSkipPanel>);
  return UIManager::FindPanel<ScenarioSkipPanel>();
}

// Watching on: the battle's two lessons, the win, and the rune that the story gives.
NEWCOMER_STEP(RuneGetPanel) {
  driver.Tap("btn1");
  Player player;
  if (!player.PlayBattle().is_win) throw Error("The opening's battle was lost");
  TapStoriesOnUntil("the chronicle's rune", Shows<RuneGetPanel>);
  return UIManager::FindPanel<RuneGetPanel>();
}

// The won battle leads home and on to the campaign's map, which opens on the next stage.
NEWCOMER_STEP(TollgateMapPanel) {
  Player player;
  player.ReachHomeOrBoard();
  driver.ReachHome();
  driver.WaitForNode(kNextStage);
  return driver.WaitForPanel<TollgateMapPanel>();
}

// The guides point at the next stage on the map.
NEWCOMER_STEP(GuideArrowPanel) {
  ClientDriver::WaitUntil("the guide's pointer", Shows<task_guide::GuideArrowPanel>, 60);
  return UIManager::FindPanel<task_guide::GuideArrowPanel>();
}

// The pointer followed into the second stage, whose battle teaches without words; the map's pointer at the chest after
// it then opens the chest's task.
NEWCOMER_STEP(TaskTipPanel) {
  Player player;
  if (!player.PlayBattle().is_win) throw Error("The second stage's battle was lost");
  ClientDriver::WaitUntil("the chest's task", [&] {
    if (Shows<TaskTipPanel>()) return true;
    player.Act();
    return false;
  }, 180);
  return UIManager::FindPanel<TaskTipPanel>();
}

// On through the first island's last stages, the summons of the chest's task made, to the boss; home after it, the
// college is the task, and the town's guide asks for it over the main screen.
NEWCOMER_STEP(GuideTipPanel) {
  Player player;
  // The boss's story in the town is told first, and the tip then stands over the main screen.
  const auto asks_for_the_college = [] {
    const Ref<task_guide::GuideTipPanel> tip = UIManager::FindPanel<task_guide::GuideTipPanel>();
    const Ref<ScenarioDialogPanel> dialog = Dialog();
    return tip && tip->IsShow() && tip->langid == kCollegesGuide && !(dialog && dialog->IsPanelActive());
  };
  ClientDriver::WaitUntil("the town's guide", [&] {
    if (asks_for_the_college()) return true;
    player.Act();
    return false;
  }, 1200);
  // The summons' own gift opens on the way home, above the main screen and so above the tip, which does not wait for
  // it: the player closes it, and then reads the tip.
  while (const Ref<DiyGiftPanel> gift = UIManager::FindPanel<DiyGiftPanel>()) {
    if (!gift->IsShow()) break;
    driver.Tap(gift->FindChild("btn_exit"));
    ClientDriver::WaitUntil("the gift closed", [&] { return !gift->IsShow(); });
  }
  return UIManager::FindPanel<task_guide::GuideTipPanel>();
}

}  // namespace dravik::sandbox
