// The island expeditions from the guild window's expeditions tab; the first road joins a guild by the quick join,
// and the later ones find the guild window at once.

#include "core/module/plugin_mm.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_expore_help_panel.h"
#include "features/island/island_expore_result_panel.h"
#include "features/island/island_expore_task_panel.h"
#include "features/island/island_expore_toplist_panel.h"
#include "features/island/island_yueka_tips_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

/// The team of the month card, third in the tab's row of teams.
constexpr int kMonthCardTeamItem = 2;

/// The guild window on its expeditions tab, with the islands come.
Ref<GangMainPanel> OpenExpeditions(ClientDriver& driver) {
  const Ref<GangMainPanel> guild = Roads::OpenGuildTab(driver, "gang_expedition");
  driver.WaitUntil("the islands", [] { return PluginMM::island->model->ExploreInfo != nullptr; });
  driver.RunFor(0.5);
  return guild;
}

}  // namespace

TOUR_STEP(IslandExporeTaskPanel) {
  OpenExpeditions(driver);
  driver.Tap("btn_tansuo");
  return driver.WaitForPanel<IslandExporeTaskPanel>();
}

TOUR_STEP(IslandExporeHelpPanel) {
  OpenExpeditions(driver);
  driver.Tap("btn_zhuzhan");
  return driver.WaitForPanel<IslandExporeHelpPanel>();
}

TOUR_STEP(IslandExporeToplistPanel) {
  OpenExpeditions(driver);
  driver.Tap("btn_zhuzhan");
  driver.WaitForPanel<IslandExporeHelpPanel>();
  driver.RunFor(0.5);
  driver.Tap("btn_toplist");
  return driver.WaitForPanel<IslandExporeToplistPanel>();
}

TOUR_STEP(IslandYuekaTipsPanel) {
  const Ref<GangMainPanel> guild = OpenExpeditions(driver);
  driver.Tap(guild->FindChild<List>("viewstack/gang_expedition/team_list")->GetItem(kMonthCardTeamItem));
  return driver.WaitForPanel<IslandYuekaTipsPanel>();
}

TOUR_STEP(IslandExporeResultPanel) {
  OpenExpeditions(driver);
  driver.Tap("btn_reward");
  return driver.WaitForPanel<IslandExporeResultPanel>();
}

}  // namespace dravik::sandbox
