#pragma once

#include "core/task/task_runners.h"
#include "ui/framework/logic/ui_logic_hooks.h"

namespace dravik {

/// The tasks of a `UILogic`. Named tasks are stepped while the logic is shown, and stopped when it hides; starting a
/// name again replaces it.
class UILogicTasks : public UILogicHooks {
 public:
  /// Seconds that a delayed call by name waits.
  static constexpr float DELAY_TIME = 0.2F;

  Ref<Task> StartTask(std::string_view name, Routine routine) { return _tasks.AddTask(name, std::move(routine)); }
  Ref<Task> GetTask(std::string_view name) { return _tasks.GetTask(name, false); }
  bool IsTaskRuning(std::string_view name);
  void StopTask(std::string_view name) { _tasks.Stop(name); }
  void StopTasks() { _tasks.Stop(); }
  /// A named task that first waits `delay` milliseconds.
  Ref<Task> DelayCall(int delay, std::string_view name, Routine routine);
  Ref<Task> DelayCall(int delay, std::string_view name, Action<> action);
  /// Makes a burst of requests one call: the last one's, `DELAY_TIME` after the first. A hidden logic drops them.
  ///
  ///     DelayCall("updateview", {this, &TeamPanel::updateview});
  void DelayCall(std::string_view func_name, Action<> call);
  void _StopDelayCall() { _dc_list.clear(); }

 protected:
  /// Every frame while it is shown.
  void UpdateTasks();

 private:
  friend class UILogicFlags;

  struct DelayCallUnit {
    std::string func_name;
    Action<> call;
    float time_run;
  };

  UILogicTasks() = default;

  TaskGroup _tasks;
  Array<DelayCallUnit> _dc_list;
};

}  // namespace dravik
