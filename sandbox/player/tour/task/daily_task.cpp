// The daily tasks, from the main screen's strip: a running task's detail and from it the special task, and the skip
// of the second slot's cool-down once its done task has been claimed.

#include "core/module/plugin_mm.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/daily/daily_task_panels.h"
#include "sandbox/player/tour/tour.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik::sandbox {
namespace {

constexpr std::string_view kDoneTask = "dailytask/list/taskitem2";

/// The detail of the first task still running: the battles before may have done those of the first slots.
Ref<DailyTaskPanel> OpenDetail(ClientDriver& driver) {
  const Array<Ref<DailyTaskInfo>>& tasks = PluginMM::dailytask->model->tasklist;
  const int slot = tasks.FindIndex([](const auto& task) { return task->status == DailyTaskModel::STATUS_RUNNING; });
  if (slot < 0) throw UsageError("no daily task is running, whose detail the tour opens");
  driver.Tap(driver.WaitForNode(Format("dailytask/list/taskitem{0}", slot + 1)));
  return driver.WaitForPanel<DailyTaskPanel>();
}

}  // namespace

TOUR_STEP(DailyTaskPanel) { return OpenDetail(driver); }

TOUR_STEP(DailyTaskSpPanel) {
  OpenDetail(driver);
  driver.Tap("btn_sp_reward");
  return driver.WaitForPanel<DailyTaskSpPanel>();
}

TOUR_STEP(DailyTaskCdPanel) {
  driver.Tap(driver.WaitForNode(kDoneTask));
  const auto rewards = driver.WaitForPanel<CommonRewardPanel>();
  driver.Tap(rewards->FindChild("btn_ok"));
  ClientDriver::WaitUntil("the slot's cool-down", [] {
    return ClientDriver::FindNode("dailytask/list/taskitem2/box/speed") &&
           ClientDriver::FindNode("dailytask/list/taskitem2/box/speed")->IsActiveInHierarchy();
  });
  driver.Tap(std::string(kDoneTask) + "/box");
  return driver.WaitForPanel<DailyTaskCdPanel>();
}

}  // namespace dravik::sandbox
