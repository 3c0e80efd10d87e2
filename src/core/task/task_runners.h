#pragma once

#include "core/task/task.h"

namespace dravik {

/// Routines that belong to the current scene; they are stopped when it is left.
namespace SceneTask {

Ref<Task> Run(Routine routine);
void Update();
/// Also drops the queued next calls.
void Stop();
/// As `TaskRunner::Forget`, and drops the queued next calls.
void Forget();
/// Runs the action after the runner's next pass.
void NextCall(Action<> action);

}  // namespace SceneTask

/// Routines that belong to the logged-in game; they are stopped by a restart.
namespace GameTask {

Ref<Task> Run(Routine routine);
void Update();
void Stop();
/// As `TaskRunner::Forget`.
void Forget();

}  // namespace GameTask

/// Named tasks that their owner steps. Starting a name again replaces what ran under it.
class TaskGroup {
 public:
  /// Null when there is none and none is to be made.
  Ref<Task> GetTask(std::string_view name, bool create_new);
  Ref<Task> AddTask(std::string_view name, Routine routine);
  void Stop(std::string_view name);
  void Stop() { _runner.Stop(); }
  void Update() { _runner.Update(); }

 private:
  TaskRunner _runner;
  OrderedMap<std::string, Ref<Task>> _dict;
};

namespace TaskUtils {

/// Ends when `duration` scaled seconds have passed or `check` holds; tests once a frame, first at once.
Routine Wait(float duration, Callback<bool()> check);

}  // namespace TaskUtils
}  // namespace dravik
