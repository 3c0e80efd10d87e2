#include "features/task/daily/daily_task_panels.h"

#include "ui/common/notice_control.h"

namespace dravik {

Ref<MyPanel2> DailyTaskPanel::ShowPanel(const Ref<DailyTaskInfo>& taskinfo) {
  NoticeControl::ShowComingTip();
  return nullptr;
}

Ref<MyPanel2> DailyTaskCdPanel::ShowPanel(const Ref<DailyTaskInfo>& taskinfo) {
  NoticeControl::ShowComingTip();
  return nullptr;
}

void DailyTaskCdPanel::close() {}

}  // namespace dravik
