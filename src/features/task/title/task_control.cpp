#include "features/task/task_control.h"

#include "ui/common/notice_control.h"

namespace dravik {

// TODO(task): the task window, kept in `task_panel`.
void TaskControl::ShowTaskPanel(bool show) {
  if (show) NoticeControl::ShowComingTip();
}

bool TaskControl::IsTaskPanelVisabel() const { return false; }

// TODO(task): the title details.
void TaskControl::ShowInfoPanel() { NoticeControl::ShowComingTip(); }

// TODO(task): the title-gained effect, which calls back as it ends.
void TaskControl::ShowUpgradePanel(int32_t oldtitle, int32_t nowtitle, std::function<void()> callback) {
  if (callback) callback();
}

// TODO(task): the stage task's tip.
void TaskControl::ShowTaskTipPanel(int32_t tollgate, int32_t status) {}

}  // namespace dravik
