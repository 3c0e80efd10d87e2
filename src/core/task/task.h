#pragma once

#include "base/base.h"

namespace dravik {

class Task;
class TaskUnit;

using TaskFinish = Action<Ref<Task>>;
using CheckHandler = Callback<bool(uint32_t udata)>;

/// Steps its running tasks once per `Update`, in the order they were started.
class TaskRunner : public Object {
 public:
  TaskRunner() = default;
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  /// A task of this runner that is not started yet.
  Ref<Task> AddTask();
  Ref<Task> Run(Routine routine);
  void Update();
  void Stop();
  /// Drops its tasks without letting their frames leave or their finish callbacks run, as the end of the process
  /// would: for a runner that outlives the game that started them, whose leave handlers would meet its managers gone.
  void Forget();

  bool IsDone() const { return _running_count == 0; }
  int RunningCount() const { return _running_count; }
  /// The running tasks, each as `Task::ToString` gives it.
  std::string ToString() const override;

  Multicast<> OnAddedEvent;

 private:
  friend class Task;

  void StartRunning(Task& task);
  void StopRunning(Task& task);
  void DropStalePlaces();
  void ForEachRunning(void (Task::*operation)());

  /// A task that stops keeps its stale place until no pass is under way, so a pass needs no copy of the list.
  Array<Ref<Task>> _running_list;
  int _running_count = 0;
  int _open_passes = 0;
};

/// A stack of step routines, of which the top one runs. Waits are whole milliseconds of the task clock. An exception
/// in a step is reported and stops the whole task. A routine may stop or restart its own task: the leave handlers run
/// at once, and the step goes on to its next yield.
class Task : public Object {
  // What every step reads comes first, beside the object's count, so a pass over many tasks touches little memory.
  Ref<TaskUnit> _top;  ///< The frame that runs; each frame links the one below it.

 public:
  /// Frames taken off a stack, the top first.
  using SavedStack = Array<Ref<TaskUnit>>;

  /// On the global runner, or on none: then its owner calls `Update`.
  explicit Task(bool auto_run);
  explicit Task(Weak<TaskRunner> runner) : _runner(std::move(runner)) {}
  explicit Task(TaskRunner* runner) : _runner(runner) {}
  Task(bool auto_run, Weak<TaskRunner> runner);
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() override;

  /// Stops what was running and runs the routine's first step now.
  void Start(Routine routine);
  /// Every frame leaves, the innermost first; then the finish callbacks run.
  void Stop();
  void Update();
  /// Lets the frames above the first that `handler` accepts leave, then runs the routine on top. Either may be absent.
  void Interrupt(Routine routine, const CheckHandler& handler);
  /// Takes off the first frame that `check` accepts and those above it, without letting them leave.
  SavedStack RemoveStack(const CheckHandler& check);
  void RestoreStack(const SavedStack& saved);
  /// Called once when the task finishes; at once if it is not running.
  void SetFinish(TaskFinish finish);

  bool IsDone() const { return !_top; }
  bool IsRunning() const { return !IsDone(); }
  bool IsCurrent() const;
  // The data and bits that frames have set, the top first, in one list for all tasks that the next call refills.
  const Array<Value>& GetDatas() const;
  const Array<uint32_t>& GetUDatas() const;
  bool CheckUMask(uint32_t mask) const;
  std::string ToString() const override;

  /// Sets the task clock to `time`, or with 0 advances it by the frame's scaled time, and steps the global runner.
  static void UpdateAll(int32_t time = 0);
  static void Run(Routine routine);
  /// Another call with the same key restarts the wait and replaces the callback. An empty key is no key.
  static Ref<Task> DelayCall(const std::string& key, int32_t wait_time, Action<> callback);
  static void DelayCallCancel(const std::string& key);
  /// Runs the action at the start of the next `UpdateAll`. Any thread may call, with an action that has no owner.
  static void NextCall(Action<> action);
  /// Null outside a step.
  static Ref<Task> CurrentTask();
  /// Drops what the global runner and the keyed delays run, as `TaskRunner::Forget` does, drops the next calls and sets
  /// the task clock back to 0, as a new process starts.
  static void ForgetAll();

  // The rest act on the task and the frame that are being stepped, and throw `UsageError` outside a step.

  /// `co_yield Task::Call(Other());` runs the first step of `Other` now and goes on in the update after its end.
  static int32_t Call(Routine routine);
  /// The current frame leaves, then `Call`.
  static int32_t Goto(Routine routine);
  /// Runs beside the current frame, on the same runner, and is stopped when that frame leaves.
  static Ref<Task> RunSubTask(Routine routine);
  static bool IsSubTaskRuning();
  static void StopCurrent();
  /// Runs when the frame ends or is stopped. The routine's locals may be gone by then: capture by value.
  static void SetLeave(Action<> action);
  static void InvokeLeave();
  static void InvokeLeave(const Action<>& action);

  static void SetDebug(bool is_debug);
  static void SetData(Value data);
  static Value GetData();
  static void SetUData(uint32_t udata);
  static uint32_t GetUData();
  static void SetUData_Or(uint32_t mask) { SetUData(GetUData() | mask); }
  static void SetUData_And(uint32_t mask) { SetUData(GetUData() & mask); }
  static bool HasUData(uint32_t mask);
  /// Hands a value to the calling routine, which reads it with `GetRetVal`.
  static void SetRetVal(Value value);
  static Value GetRetVal();
  static bool HasRetValue() { return !GetRetVal().IsNone(); }

  std::string name;
  int32_t idata = 0;

 private:
  friend class TaskRunner;
  static constexpr int kNotLinked = -1;

  void Begin(Routine routine);
  bool Step(TaskUnit& unit);
  void Cleanup();
  /// Takes every frame off without letting it leave, and drops the finish callbacks.
  void Forget();
  void Push(Ref<TaskUnit> unit);
  /// Takes the frame off the stack wherever it is; false when it is not on it.
  bool Unlink(const TaskUnit& unit);
  /// The topmost frame that `check` accepts, or null.
  TaskUnit* FindFrame(const CheckHandler& check) const;
  /// Takes off the frames above `keep`, or all of them when it is null.
  SavedStack TakeFramesAbove(const TaskUnit* keep);
  static void Leave(const SavedStack& frames);

  Weak<TaskRunner> _runner;
  int _runner_place = kNotLinked;
  Multicast<Ref<Task>> _on_finish;
};

}  // namespace dravik
