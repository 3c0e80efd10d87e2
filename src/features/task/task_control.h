#pragma once

#include "core/module/module.h"

namespace dravik {

/// The daily tasks, the title tasks and their windows.
class TaskModel : public Model {
 public:
  /// Some title tasks are done by visiting a feature's screen.
  // TODO(task): complete the open title tasks that wait for a visit of this feature.
  void ClientFinishTask(int32_t func_id) {}
};

class TaskControl : public Control {
 public:
  const Ref<TaskModel> model = NewModel<TaskModel>(this);
};

}  // namespace dravik
