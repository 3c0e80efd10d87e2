/*
 * Keeps started tasks in one list and steps, stops or forgets them by walking it. A task records
 * its own place, and an entry is live only while the two agree. Stopping just clears that record,
 * and the stale entry stays until no pass is open.
 */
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

std::string TaskRunner::ToString() const {
  Array<std::string> tasks;
  for (int place = 0; place < _running_list.size(); ++place) {
    if (_running_list[place]->_runner_place == place) tasks.push_back(_running_list[place]->ToString());
  }
  return Join(tasks, "; ");
}

void TaskRunner::Update() { ForEachRunning(&Task::Update); }

void TaskRunner::Stop() { ForEachRunning(&Task::Stop); }

void TaskRunner::Forget() { ForEachRunning(&Task::Forget); }

void TaskRunner::StartRunning(Task& task) {
  if (task._runner_place != Task::kNotLinked) return;
  // Compacts once more than half the entries are stale: 5 entries with 2 running qualify, 4 do
  // not. This must precede taking the new place, as compacting moves places.
  if (_running_list.size() > 2 * _running_count) DropStalePlaces();
  task._runner_place = _running_list.size();
  _running_list.push_back(&task);
  ++_running_count;
}

void TaskRunner::StopRunning(Task& task) {
  if (std::exchange(task._runner_place, Task::kNotLinked) != Task::kNotLinked) --_running_count;
}

void TaskRunner::DropStalePlaces() {
  // ForEachRunning walks by index, so entries must not shift while a pass is open.
  if (_open_passes > 0 || _running_list.size() == _running_count) return;
  int kept = 0;
  for (int place = 0; place < _running_list.size(); ++place) {
    // A task stopped and started again can be listed twice; only its newest entry matches.
    if (_running_list[place]->_runner_place != place) continue;
    _running_list[place]->_runner_place = kept;
    std::swap(_running_list[kept++], _running_list[place]);
  }
  _running_list.resize(kept);
}

void TaskRunner::ForEachRunning(void (Task::*operation)()) {
  DropStalePlaces();
  if (_running_list.empty()) return;
  // A task may let go of the runner's owner.
  const Weak<TaskRunner> self = this;
  ++_open_passes;
  // Fixed before the loop, so entries added during the pass wait for the next one.
  const int count = _running_list.size();
  for (int place = 0; self && place < count; ++place) (_running_list[place].get()->*operation)();
  // The runner itself may be gone by now, and its counter with it.
  if (!self) return;
  --_open_passes;
  DropStalePlaces();
}

}  // namespace dravik
