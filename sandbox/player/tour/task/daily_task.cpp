// The daily tasks, from the main screen's strip: a running task's detail and from it the special task, and the skip
// of the second slot's cool-down once its done task has been claimed.

#include "features/task/daily/daily_task_panels.h"
#include "sandbox/player/tour/tour.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik::sandbox {
namespace {

constexpr std::string_view kRunningTask = "dailytask/list/taskitem1";
constexpr std::string_view kDoneTask = "dailytask/list/taskitem2";

Ref<DailyTaskPanel> OpenDetail(ClientDriver& driver) {
  driver.Tap(driver.WaitForNode(kRunningTask));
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
