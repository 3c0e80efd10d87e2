#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "ui/common/notice_control.h"

namespace dravik {

namespace entity {
struct TaskBase;
}

/// A title task of the player.
struct ChTask : Object {
  Ref<entity::TaskBase> base_info;
  int32_t status = 0;  ///< 0 in progress, 1 finished with its reward waiting, 2 rewarded.
  int32_t target = 0;
  int32_t value = 0;
};

/// The daily tasks, the title tasks and their windows.
class TaskModel : public Model {
 public:
  // TODO(task): the title tasks.
  void SendGetReward(int taskid) {}
  MyEvent<> OnTaskUpdate;
  /// The first current title task by `order_by` that is not rewarded, or null.
  // TODO(task): from the server's title tasks.
  Ref<ChTask> GetCurTask() const { return nullptr; }
  /// Some title tasks are done by visiting a feature's screen.
  // TODO(task): complete the open title tasks that wait for a visit of this feature.
  void ClientFinishTask(int32_t func_id) {}
};

class TaskControl : public Control {
 public:
  // TODO(task): the task windows.
  void ShowTaskPanel(bool show) { NoticeControl::ShowComingTip(); }
  /// The stage's task tip.
  void ShowTaskTipPanel(int tollgate, int status) {}
  const Ref<TaskModel> model = NewModel<TaskModel>(this);
};

}  // namespace dravik
