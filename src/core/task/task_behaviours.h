#pragma once

#include "core/task/task_runners.h"
#include "platform/scene/component.h"

namespace dravik {

/// A component that steps one routine at a time.
class SingleTaskBehaviour : public Component {
 public:
  void StartTask(Routine routine) { _task->Start(std::move(routine)); }
  void StopTask() { _task->Stop(); }

 private:
  void OnUpdate() override { _task->Update(); }
  void OnDestroy() override { StopTask(); }

  const Ref<Task> _task = New<Task>(false);
};

/// A component that steps named routines side by side.
class MultipTaskBehaviour : public Component {
 public:
  void AddTask(std::string_view name, Routine routine) { _group.AddTask(name, std::move(routine)); }
  void StopTask(std::string_view name) { _group.Stop(name); }

 private:
  void OnUpdate() override { _group.Update(); }
  /// A routine pins its object, so one that was left waiting would keep this component for ever.
  void OnDestroy() override { _group.Stop(); }

  TaskGroup _group;
};

}  // namespace dravik
