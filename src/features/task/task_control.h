#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

/// The daily tasks, the title tasks and their windows.
class TaskModel : public Model {
 public:
  // TODO(task): the title tasks.
  void SendGetReward(int taskid) {}
  MyEvent<> OnTaskUpdate;
  /// Some title tasks are done by visiting a feature's screen.
  // TODO(task): complete the open title tasks that wait for a visit of this feature.
  void ClientFinishTask(int32_t func_id) {}
};

class TaskControl : public Control {
 public:
  // TODO(task): the task windows.
  void ShowTaskPanel(bool show) {}
  /// The stage's task tip.
  void ShowTaskTipPanel(int tollgate, int status) {}
  const Ref<TaskModel> model = NewModel<TaskModel>(this);
};

}  // namespace dravik
