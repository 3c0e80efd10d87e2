#include "core/task/task.h"

namespace dravik {

Ref<Task> TaskRunner::AddTask() {
  const auto task = New<Task>(this);
  Guarded([&] { OnAddedEvent.Invoke(); });
  return task;
}

Ref<Task> TaskRunner::Run(Routine routine) {
  const Ref<Task> task = AddTask();
  task->Start(std::move(routine));
  return task;
}

void TaskRunner::Update() { ForEachRunning(&Task::Update); }

void TaskRunner::Stop() { ForEachRunning(&Task::Stop); }

TaskRunner::Node TaskRunner::StartRunning(Task* task) { return _running_list.insert(_running_list.end(), task); }

void TaskRunner::StopRunning(Node node) { _running_list.erase(node); }

void TaskRunner::ForEachRunning(void (Task::*operation)()) {
  if (_running_list.empty()) return;
  // A task may stop this runner from inside the pass, or let go of the runner's owner.
  const Weak<TaskRunner> self = this;
  std::vector<Ref<Task>> snapshot = std::exchange(_spare_snapshot, {});
  snapshot.assign(_running_list.begin(), _running_list.end());
  for (const Ref<Task>& task : snapshot) (task.get()->*operation)();
  snapshot.clear();
  if (self) _spare_snapshot = std::move(snapshot);
}

}  // namespace dravik
