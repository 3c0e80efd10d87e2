/*
 * Holds one runner for the scene and one for the game, and lets an owner run tasks of its own by
 * name. The scene's runner is paired with a queue of actions that is emptied after each step of
 * its routines.
 */
#include "core/task/task_runners.h"

#include "core/event/event_utils.h"
#include "platform/host/clock.h"

namespace dravik {
namespace {

TaskRunner g_scene_runner;
Multicast<> g_scene_next_call;
TaskRunner g_game_runner;

}  // namespace

Ref<Task> SceneTask::Run(Routine routine) { return g_scene_runner.Run(std::move(routine)); }

void SceneTask::Update() {
  g_scene_runner.Update();
  // Comes after the runner, so an action queued by a routine in this pass still runs in the same
  // update.
  EventUtils::ForEachInvokeAndClear(g_scene_next_call);
}

void SceneTask::Stop() {
  g_scene_runner.Stop();
  // Cleared last, so that actions queued while the tasks were stopping are dropped too.
  g_scene_next_call.Clear();
}

void SceneTask::Forget() {
  g_scene_runner.Forget();
  g_scene_next_call.Clear();
}

void SceneTask::NextCall(Action<> action) { g_scene_next_call.Add(std::move(action)); }

Ref<Task> GameTask::Run(Routine routine) { return g_game_runner.Run(std::move(routine)); }

void GameTask::Update() { g_game_runner.Update(); }

void GameTask::Stop() { g_game_runner.Stop(); }

void GameTask::Forget() { g_game_runner.Forget(); }

Ref<Task> TaskGroup::GetTask(std::string_view name, bool create_new) {
  Ref<Task> task = _dict.Get(name);
  if (!task && create_new) {
    // The task stays in the dictionary after it stops, so a later start under the same name reuses
    // this object.
    task = _runner.AddTask();
    task->name = name;
    _dict.Add(name, task);
  }
  return task;
}

Ref<Task> TaskGroup::AddTask(std::string_view name, Routine routine) {
  const Ref<Task> task = GetTask(name, true);
  task->Start(std::move(routine));
  return task;
}

void TaskGroup::Stop(std::string_view name) {
  if (const Ref<Task> task = GetTask(name, false)) task->Stop();
}

Routine TaskUtils::Wait(float duration, Callback<bool()> check) {
  if (!check) throw UsageError("there is no condition to wait for");
  // The deadline is fixed once: 0.5 seconds begun at 10 end in the first frame at or past 10.5.
  // With a duration of 0 or less the routine ends without calling the condition.
  const float end_time = HostClock::Time() + duration;
  while (HostClock::Time() < end_time && !check()) co_yield 0;
}

}  // namespace dravik
