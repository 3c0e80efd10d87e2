/*
 * Runs coroutines as stacks of frames on a shared millisecond clock. UpdateAll runs the queued
 * calls, moves the clock and lets the global runner step its tasks; each task steps its top frame
 * once that is due. Call pushes a callee and steps it at once, and the caller waits beneath it
 * until the callee ends and is unlinked. The static functions find their task and frame through
 * globals that are set only for the length of a step, so they belong to the thread that runs the
 * tasks; NextCall alone takes a lock.
 */
#include "core/task/task.h"

#include "core/event/event_utils.h"
#include "platform/host/clock.h"

namespace dravik {

/// One frame of a task's stack. A runner pass reads only its first members; the rest, which most frames never use,
/// is made on first use.
class TaskUnit : public Object {
 public:
  struct Extras {
    Array<Action<>> leave;
    Array<Ref<Task>> sub_tasks;
    Value data;
    // What a callee handed to this frame, not what this frame returns.
    Value ret_val;
    bool is_debug = false;
  };

  explicit TaskUnit(Routine routine) : routine(std::move(routine)) {}

  Extras& Extra() {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
  }
  /// Null until a frame first needs it.
  Extras* TryExtra() const { return _extras.get(); }

  // Stops the sub tasks, then runs the leave handlers. Both lists are emptied before use, so a
  // repeated or nested call finds nothing and no handler runs twice.
  void InvokeLeave() {
    if (!_extras) return;
    for (const auto& task : std::exchange(_extras->sub_tasks, {})) task->Stop();
    Guarded([&] {
      for (const Action<>& handler : std::exchange(_extras->leave, {})) handler();
    });
  }

  Routine routine;
  int32_t time = 0;  ///< When it is due, on the task clock.
  uint32_t udata = 0;
  Ref<TaskUnit> below;  ///< The caller, while the frame is on a stack.
  bool on_stack = false;

 private:
  std::unique_ptr<Extras> _extras;
};

namespace {

constexpr int kMaxNestedCalls = 1000;

int32_t g_time = 0;
// Depth of Calls nested inside one another right now, not the height of a stack.
int g_calls = 0;
// Pinned by the step that sets them.
Task* g_current_task = nullptr;
TaskUnit* g_current_unit = nullptr;
std::mutex g_next_call_mutex;
Multicast<> g_next_call;
std::unordered_map<std::string, Ref<Task>> g_delay_call_tasks;

TaskRunner& GlobalRunner() {
  static TaskRunner runner;
  return runner;
}

template <class T>
T& InsideStep(T* current) {
  if (!current) throw UsageError("only a running routine may ask for its task");
  return *current;
}

// Does not create the extras just to clear them.
void ClearRetVal(const TaskUnit& unit) {
  if (TaskUnit::Extras* extras = unit.TryExtra()) extras->ret_val = {};
}

Routine Delay(std::string key, int32_t wait_time, Action<> callback) {
  // The first step only waits, so DelayCall returns before the callback can run.
  co_yield wait_time;
  // Erased before the callback, so that a DelayCall with the same key from inside it gets a new
  // task instead of restarting this one.
  g_delay_call_tasks.erase(key);
  callback();
}

Multicast<> TakeNextCalls() {
  const std::lock_guard lock(g_next_call_mutex);
  // Swapped out under the lock and run outside it: an action may call NextCall itself, and its
  // action then waits for the next UpdateAll.
  return std::exchange(g_next_call, {});
}

}  // namespace

Task::Task(bool auto_run) : Task(auto_run, nullptr) {}

// With `auto_run` the global runner is used and the argument ignored.
Task::Task(bool auto_run, Weak<TaskRunner> runner) : _runner(auto_run ? &GlobalRunner() : std::move(runner)) {}

void Task::Start(Routine routine) {
  // Stopping may drop the last other reference to the task, here and in the methods below that pin
  // themselves.
  const Ref<Task> pin = this;
  Stop();
  Begin(std::move(routine));
}

void Task::Begin(Routine routine) {
  {
    // Call pushes onto the current task, so this one has to be current even when started from
    // another task's step.
    const ScopedValue current(g_current_task, this);
    Call(std::move(routine));
  }
  if (_runner) _runner->StartRunning(*this);
}

void Task::Stop() {
  const Ref<Task> pin = this;
  // All frames are off the stack before the first handler runs, so a handler sees the task as done
  // and may start it again.
  Leave(TakeFramesAbove(nullptr));
  Cleanup();
}

// Leave handlers and finish callbacks do not run on this path.
Task::~Task() {
  // Unlinked one by one, so a deep stack is not freed by recursion.
  while (_top) {
    Ref<TaskUnit> below = std::move(_top->below);
    _top->on_stack = false;
    _top = std::move(below);
  }
}

void Task::Update() {
  TaskUnit* const top = _top.get();
  if (!top) return Cleanup();
  // A frame that yielded 250 at clock 1000 is due at 1250: a pass at 1249 skips it, one at 1250
  // steps it. A routine in the middle of its step must not be entered again.
  if (top->time > g_time || top->routine.IsInStep()) return;

  const Ref<Task> pin = this;
  const Ref<TaskUnit> unit = top;
  const ScopedValue current(g_current_task, this);
  if (Step(*unit)) return;
  // Wherever it is: in its last step the routine may have pushed a callee above itself.
  Unlink(*unit);
  if (!_top) Cleanup();
}

bool Task::Step(TaskUnit& unit) {
  bool yielded = false;
  {
    const ScopedValue current(g_current_unit, &unit);
    // An exception takes down the whole stack, callers included. The leave call further down then
    // finds this frame's lists already empty.
    if (!Guarded([&] { yielded = unit.routine.Advance(); })) Stop();
  }
  if (yielded) {
    unit.time = TruncToInt(static_cast<double>(g_time) + unit.routine.Wait());
  } else {
    unit.InvokeLeave();
  }
  return yielded;
}

void Task::Forget() {
  const Ref<Task> pin = this;
  // The frames go without leaving.
  const SavedStack dropped = TakeFramesAbove(nullptr);
  _on_finish = {};
  if (_runner) _runner->StopRunning(*this);
}

void Task::Cleanup() {
  const Ref<Task> pin = this;
  // Emptied before the call, so each callback runs once even if Cleanup is reached again.
  Guarded([&] { std::exchange(_on_finish, {}).Invoke(pin); });
  // A leave handler or finish callback may have started the task again.
  if (!_top && _runner) _runner->StopRunning(*this);
}

void Task::Push(Ref<TaskUnit> unit) {
  // A frame has a single `below` link, so being on two stacks would corrupt both.
  if (unit->on_stack) throw UsageError("the frame is on a stack already");
  unit->on_stack = true;
  unit->below = std::move(_top);
  _top = std::move(unit);
}

bool Task::Unlink(const TaskUnit& unit) {
  if (!unit.on_stack) return false;
  // Walks the links rather than the frames, so the top needs no special case: taking B out of C,
  // B, A makes C's link point to A.
  Ref<TaskUnit>* link = &_top;
  while (*link && link->get() != &unit) link = &(*link)->below;
  if (!*link) return false;
  const Ref<TaskUnit> taken = std::move(*link);
  *link = std::move(taken->below);
  taken->on_stack = false;
  return true;
}

void Task::Interrupt(Routine routine, const CheckHandler& handler) {
  const Ref<Task> pin = this;
  // If no frame is accepted, FindFrame gives null and every frame leaves.
  if (handler) Leave(TakeFramesAbove(FindFrame(handler)));
  if (routine) Begin(std::move(routine));
}

Task::SavedStack Task::RemoveStack(const CheckHandler& check) {
  const TaskUnit* const found = FindFrame(check);
  // With C, B, A on the stack and B accepted, C and B are returned and A stays. If the lowest
  // frame is accepted, its `below` is null and all are taken.
  return found ? TakeFramesAbove(found->below.get()) : SavedStack();
}

void Task::RestoreStack(const SavedStack& saved) {
  // Saved top first, so pushed from the back: of C, B the frame B goes on first and C ends on top.
  for (int i = saved.size() - 1; i >= 0; --i) Push(saved[i]);
}

TaskUnit* Task::FindFrame(const CheckHandler& check) const {
  TaskUnit* frame = _top.get();
  while (frame && !check(frame->udata)) frame = frame->below.get();
  return frame;
}

Task::SavedStack Task::TakeFramesAbove(const TaskUnit* keep) {
  SavedStack top_first;
  while (_top && _top.get() != keep) {
    Ref<TaskUnit> below = std::move(_top->below);
    _top->on_stack = false;
    top_first.push_back(std::exchange(_top, std::move(below)));
  }
  return top_first;
}

void Task::Leave(const SavedStack& frames) {
  for (const auto& unit : frames) unit->InvokeLeave();
}

void Task::SetFinish(TaskFinish finish) {
  if (IsDone()) return finish(this);
  _on_finish.Add(std::move(finish));
}

bool Task::IsCurrent() const { return g_current_task == this; }

const Array<Value>& Task::GetDatas() const {
  static Array<Value> datas;
  datas.clear();
  for (const TaskUnit* unit = _top.get(); unit; unit = unit->below.get()) {
    TaskUnit::Extras* extras = unit->TryExtra();
    if (extras && !extras->data.IsNone()) datas.push_back(extras->data);
  }
  return datas;
}

const Array<uint32_t>& Task::GetUDatas() const {
  static Array<uint32_t> udatas;
  udatas.clear();
  for (const TaskUnit* unit = _top.get(); unit; unit = unit->below.get()) {
    // Frames without bits are left out, so positions do not match the stack: 4, 0, 1 gives 4, 1.
    if (unit->udata != 0) udatas.push_back(unit->udata);
  }
  return udatas;
}

bool Task::CheckUMask(uint32_t mask) const {
  for (const TaskUnit* unit = _top.get(); unit; unit = unit->below.get()) {
    // One shared bit is enough: mask 6 matches a frame with 4. A mask of 0 matches nothing.
    if ((unit->udata & mask) != 0) return true;
  }
  return false;
}

std::string Task::ToString() const {
  std::string text = Format("Task({0}):", name);
  for (const TaskUnit* unit = _top.get(); unit; unit = unit->below.get()) text += Format(" {0}", unit->routine.Name());
  return text;
}

void Task::UpdateAll(int32_t time) {
  if (time == 0) time = g_time + TruncToInt(HostClock::DeltaTime() * 1000);
  Multicast<> next_calls = TakeNextCalls();
  // Runs before the clock moves: if it goes from 1000 to 1016, a wait of 100 started here is due
  // at 1100, not 1116.
  EventUtils::ForEachInvokeAndClear(next_calls);
  // Clears the current task and frame for the pass, in case this is called from within a step.
  const ScopedValue no_task(g_current_task, nullptr);
  const ScopedValue no_unit(g_current_unit, nullptr);
  g_time = time;
  GlobalRunner().Update();
}

void Task::Run(Routine routine) { GlobalRunner().Run(std::move(routine)); }

Ref<Task> Task::DelayCall(const std::string& key, int32_t wait_time, Action<> callback) {
  const auto stored = g_delay_call_tasks.find(key);
  // Reusing the keyed task makes Start stop the earlier wait, so its callback never runs.
  const Ref<Task> task = stored == g_delay_call_tasks.end() ? New<Task>(true) : stored->second;
  if (!key.empty()) g_delay_call_tasks[key] = task;
  task->Start(Delay(key, wait_time, std::move(callback)));
  return task;
}

void Task::DelayCallCancel(const std::string& key) {
  if (const auto entry = g_delay_call_tasks.extract(key)) entry.mapped()->Stop();
}

void Task::NextCall(Action<> action) {
  const std::lock_guard lock(g_next_call_mutex);
  g_next_call.Add(std::move(action));
}

Ref<Task> Task::CurrentTask() { return g_current_task; }

void Task::ForgetAll() {
  g_delay_call_tasks.clear();
  GlobalRunner().Forget();
  TakeNextCalls();
  g_time = 0;
}

int32_t Task::Call(Routine routine) {
  Task& task = InsideStep(g_current_task);
  const ScopedValue depth(g_calls, g_calls + 1);
  // Catches routines that call each other without ever yielding, before they exhaust the native
  // stack.
  if (g_calls > kMaxNestedCalls) throw UsageError("检测到死循环!");
  // Otherwise the caller could take an earlier callee's value for this one's.
  if (task._top) ClearRetVal(*task._top);
  task.Push(New<TaskUnit>(std::move(routine)));
  // A new frame's time is 0, so it is due at once and takes its first step here.
  task.Update();
  return 0;
}

int32_t Task::Goto(Routine routine) {
  // The frame itself stays on the stack and goes on after the callee ends; only its handlers and
  // sub tasks are finished now.
  InvokeLeave();
  return Call(std::move(routine));
}

Ref<Task> Task::RunSubTask(Routine routine) {
  const Weak<TaskRunner>& runner = InsideStep(g_current_task)._runner;
  if (!runner) throw UsageError("RunSubTask, 必须存在 runner");
  const auto task = New<Task>(runner);
  // Registered before it starts, so it is stopped even if its first step makes this frame leave.
  InsideStep(g_current_unit).Extra().sub_tasks.push_back(task);
  task->Start(std::move(routine));
  return task;
}

bool Task::IsSubTaskRuning() {
  TaskUnit::Extras* extras = InsideStep(g_current_unit).TryExtra();
  return extras && extras->sub_tasks.Any([](const Ref<Task>& task) { return task->IsRunning(); });
}

void Task::StopCurrent() { InsideStep(g_current_task).Stop(); }

void Task::SetLeave(Action<> action) { InsideStep(g_current_unit).Extra().leave.push_back(std::move(action)); }

void Task::InvokeLeave() { InsideStep(g_current_unit).InvokeLeave(); }

void Task::InvokeLeave(const Action<>& action) {
  TaskUnit::Extras* extras = InsideStep(g_current_unit).TryExtra();
  // Removed before it runs, so it does not run again when the frame ends; an action that was not
  // registered is ignored.
  if (extras && extras->leave.Remove(action)) EventUtils::SafeInvoke(action);
}

void Task::SetDebug(bool is_debug) { InsideStep(g_current_unit).Extra().is_debug = is_debug; }

void Task::SetData(Value data) { InsideStep(g_current_unit).Extra().data = std::move(data); }

Value Task::GetData() {
  TaskUnit::Extras* extras = InsideStep(g_current_unit).TryExtra();
  return extras ? extras->data : Value();
}

void Task::SetUData(uint32_t udata) { InsideStep(g_current_unit).udata = udata; }

uint32_t Task::GetUData() { return InsideStep(g_current_unit).udata; }

bool Task::HasUData(uint32_t mask) { return InsideStep(g_current_task).CheckUMask(mask); }

void Task::SetRetVal(Value value) {
  TaskUnit* const top = InsideStep(g_current_task)._top.get();
  if (!top || !top->below) throw UsageError("the routine has no caller to return a value to");
  // Stored in the caller's frame, so the value outlives the callee and lasts until the caller's
  // next Call.
  top->below->Extra().ret_val = std::move(value);
}

Value Task::GetRetVal() {
  TaskUnit::Extras* extras = InsideStep(g_current_unit).TryExtra();
  return extras ? extras->ret_val : Value();
}

}  // namespace dravik
