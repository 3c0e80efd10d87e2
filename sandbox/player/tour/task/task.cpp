// The achievements, the role window's page "menu_chengjiu", from the head bar's head; the titles from the campaign
// map's "task", and the raise of the first title once the guild's visit has finished its tasks.

#include "data/entity/activities/task.h"

#include "core/module/plugin_mm.h"
#include "features/role/profile/role_info_panel.h"
#include "features/task/title/task_control.h"
#include "features/task/title/task_panels.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {

TOUR_STEP(Achievements) {
  driver.Tap("head/head");  // The head bar's tappable box, inside its picture's frame.
  const auto info = driver.WaitForPanel<RoleInfoPanel>();
  ClientDriver::WaitUntil("the achievements' tab",
                          [&] { return info->FindChild("menulist/menu_chengjiu", true, false) != nullptr; });
  driver.Tap(info->FindChild("menulist/menu_chengjiu"));
  driver.WaitForNode("achieve_normal2001");
  return info;
}

namespace {

Ref<TaskPanel> OpenTasks(ClientDriver& driver) {
  Roads::OpenCampaignMap(driver);
  driver.Tap("task");
  return driver.WaitForPanel<TaskPanel>();
}

}  // namespace

TOUR_STEP(TaskPanel) { return OpenTasks(driver); }

TOUR_STEP(TitleInfoPanel) {
  OpenTasks(driver);
  driver.Tap("btn_title_details");
  return driver.WaitForPanel<TitleInfoPanel>();
}

// The guild's steps have visited it: nothing of the first title's tasks is left to do. The effect ends by itself and
// takes the task window with it.
TOUR_STEP(TitleGetPanel) {
  ClientDriver::WaitUntil("the guild's visit claimed", [] {
    const Ref<ChTask> visit = PluginMM::task->model->GetChTask(20001);
    return !visit || visit->status == TaskModel::TASK_OVER_STATUS;
  });
  OpenTasks(driver);
  driver.RunFor(1);  // A look at the rows.
  driver.Tap("btn_update");
  return driver.WaitForPanel<TitleGetPanel>();
}

}  // namespace dravik::sandbox
