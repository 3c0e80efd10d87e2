/*
 * Adds delays to the named tasks of a logic, and merges repeated requests for a call.
 * `UpdateTasks` steps the task group first and then runs the merged calls that are due.
 */
#include "ui/framework/logic/ui_logic_tasks.h"

#include "core/log/log.h"
#include "core/time/app_time.h"

namespace dravik {
namespace {

Routine RunAfter(int delay, Routine routine) {
  co_yield delay;
  co_yield Task::Call(std::move(routine));
}

Routine CallAfter(int delay, Action<> action) {
  co_yield delay;
  action();
}

}  // namespace

bool UILogicTasks::IsTaskRuning(std::string_view name) {
  const Ref<Task> task = GetTask(name);
  return task && task->IsRunning();
}

Ref<Task> UILogicTasks::DelayCall(int delay, std::string_view name, Routine routine) {
  return StartTask(name, RunAfter(delay, std::move(routine)));
}

Ref<Task> UILogicTasks::DelayCall(int delay, std::string_view name, Action<> action) {
  return StartTask(name, CallAfter(delay, std::move(action)));
}

void UILogicTasks::DelayCall(std::string_view func_name, Action<> call) {
  if (!Visible()) return;
  const int pending = _dc_list.FindIndex([&](const DelayCallUnit& unit) { return unit.func_name == func_name; });
  // The entry keeps its due time: requests at 1.0 and 1.1 s give one call at 1.2 s, the second
  // one's.
  if (pending >= 0) _dc_list[pending].call = std::move(call);
  else _dc_list.push_back({std::string(func_name), std::move(call), AppTime::time + DELAY_TIME});
}

void UILogicTasks::UpdateTasks() {
  _tasks.Update();
  // All wait equally long, so the list is in the order they fall due.
  while (Visible() && !_dc_list.empty() && _dc_list.front().time_run <= AppTime::time) {
    // Taken off the list before it runs, so a call that requests its own name again gets a new
    // entry with a full wait. Visibility is tested again before the next one, since a call may
    // hide the logic.
    const DelayCallUnit unit = _dc_list.RemoveAt(0);
    try {
      unit.call();
    } catch (const std::exception& error) {
      Log::LogError("_UpdateDelayCall, func:{0}.{1}, error:{2}", TypeName(), unit.func_name, error);
    }
  }
}

}  // namespace dravik
