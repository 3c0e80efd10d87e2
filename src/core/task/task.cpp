#include "core/task/task.h"

#include "core/event/event_utils.h"
#include "platform/host/clock.h"

namespace dravik {

/// One frame of a task's stack.
class TaskUnit : public Object {
 public:
  explicit TaskUnit(Routine routine) : routine(std::move(routine)) {}

  void InvokeLeave() {
    for (const auto& task : std::exchange(sub_tasks, {})) task->Stop();
    Guarded([&] {
      for (const Action<>& handler : std::exchange(leave, {})) handler();
    });
  }

  Routine routine;
  int32_t time = 0;  ///< When it is due, on the task clock.
  Array<Action<>> leave;
  Array<Ref<Task>> sub_tasks;
  bool is_debug = false;
  Value data;
  uint32_t udata = 0;
  Value ret_val;
};

namespace {

constexpr int kMaxNestedCalls = 1000;

int32_t g_time = 0;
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

Routine Delay(std::string key, int32_t wait_time, Action<> callback) {
  co_yield wait_time;
  g_delay_call_tasks.erase(key);
  callback();
}

Multicast<> TakeNextCalls() {
  const std::lock_guard lock(g_next_call_mutex);
  return std::exchange(g_next_call, {});
}

}  // namespace

Task::Task(bool auto_run) : Task(auto_run, nullptr) {}

Task::Task(bool auto_run, Weak<TaskRunner> runner) : _runner(auto_run ? &GlobalRunner() : std::move(runner)) {}

void Task::Start(Routine routine) {
  const Ref<Task> pin = this;
  Stop();
  Begin(std::move(routine));
}

void Task::Begin(Routine routine) {
  {
    const ScopedValue current(g_current_task, this);
    Call(std::move(routine));
  }
  if (_runner) _runner->StartRunning(*this);
}

void Task::Stop() {
  const Ref<Task> pin = this;
  Leave(TakeFramesFrom(0));
  Cleanup();
}

void Task::Update() {
  if (_stack.empty()) return Cleanup();
  if (_stack.back()->time > g_time || _stack.back()->routine.IsInStep()) return;

  const Ref<Task> pin = this;
  const Ref<TaskUnit> unit = _stack.back();
  const ScopedValue current(g_current_task, this);
  if (Step(*unit)) return;
  // By identity: in its last step the routine may have pushed a callee above itself.
  _stack.Remove(unit);
  if (_stack.empty()) Cleanup();
}

bool Task::Step(TaskUnit& unit) {
  bool yielded = false;
  {
    const ScopedValue current(g_current_unit, &unit);
    if (!Guarded([&] { yielded = unit.routine.Advance(); })) Stop();
  }
  if (yielded) {
    unit.time = TruncToInt(static_cast<double>(g_time) + unit.routine.Wait());
  } else {
    unit.InvokeLeave();
  }
  return yielded;
}

void Task::Cleanup() {
  const Ref<Task> pin = this;
  Guarded([&] { std::exchange(_on_finish, {}).Invoke(pin); });
  // A leave handler or finish callback may have started the task again.
  if (_stack.empty() && _runner) _runner->StopRunning(*this);
}

void Task::Interrupt(Routine routine, const CheckHandler& handler) {
  const Ref<Task> pin = this;
  if (handler) Leave(TakeFramesFrom(FindFrame(handler) + 1));
  if (routine) Begin(std::move(routine));
}

Task::SavedStack Task::RemoveStack(const CheckHandler& check) {
  const int index = FindFrame(check);
  return index < 0 ? SavedStack() : TakeFramesFrom(index);
}

void Task::RestoreStack(const SavedStack& saved) {
  for (int i = saved.size() - 1; i >= 0; --i) _stack.push_back(saved[i]);
}

int Task::FindFrame(const CheckHandler& check) const {
  int index = _stack.size() - 1;
  while (index >= 0 && !check(_stack[index]->udata)) --index;
  return index;
}

Task::SavedStack Task::TakeFramesFrom(int index) {
  SavedStack top_first;
  while (_stack.size() > index) top_first.push_back(_stack.RemoveAt(_stack.size() - 1));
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

Array<Value> Task::GetDatas() const {
  Array<Value> datas;
  for (const auto& unit : _stack) {
    if (!unit->data.IsNone()) datas.Insert(0, unit->data);
  }
  return datas;
}

Array<uint32_t> Task::GetUDatas() const {
  Array<uint32_t> udatas;
  for (const auto& unit : _stack) {
    if (unit->udata != 0) udatas.Insert(0, unit->udata);
  }
  return udatas;
}

bool Task::CheckUMask(uint32_t mask) const {
  return _stack.Any([mask](const Ref<TaskUnit>& unit) { return (unit->udata & mask) != 0; });
}

std::string Task::ToString() const {
  std::string text = Format("Task({0}):", name);
  for (int i = _stack.size() - 1; i >= 0; --i) text += Format(" {0}", _stack[i]->routine.Name());
  return text;
}

void Task::UpdateAll(int32_t time) {
  if (time == 0) time = g_time + TruncToInt(HostClock::DeltaTime() * 1000);
  Multicast<> next_calls = TakeNextCalls();
  EventUtils::ForEachInvokeAndClear(next_calls);
  const ScopedValue no_task(g_current_task, nullptr);
  const ScopedValue no_unit(g_current_unit, nullptr);
  g_time = time;
  GlobalRunner().Update();
}

void Task::Run(Routine routine) { GlobalRunner().Run(std::move(routine)); }

Ref<Task> Task::DelayCall(const std::string& key, int32_t wait_time, Action<> callback) {
  const auto stored = g_delay_call_tasks.find(key);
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

int32_t Task::Call(Routine routine) {
  Task& task = InsideStep(g_current_task);
  const ScopedValue depth(g_calls, g_calls + 1);
  if (g_calls > kMaxNestedCalls) throw UsageError("检测到死循环!");
  if (task.IsRunning()) task._stack.back()->ret_val = {};
  task._stack.push_back(New<TaskUnit>(std::move(routine)));
  task.Update();
  return 0;
}

int32_t Task::Goto(Routine routine) {
  InvokeLeave();
  return Call(std::move(routine));
}

Ref<Task> Task::RunSubTask(Routine routine) {
  const Weak<TaskRunner>& runner = InsideStep(g_current_task)._runner;
  if (!runner) throw UsageError("RunSubTask, 必须存在 runner");
  const auto task = New<Task>(runner);
  Array<Ref<Task>>& sub_tasks = InsideStep(g_current_unit).sub_tasks;
  sub_tasks.push_back(task);
  task->Start(std::move(routine));
  return task;
}

bool Task::IsSubTaskRuning() {
  return InsideStep(g_current_unit).sub_tasks.Any([](const Ref<Task>& task) { return task->IsRunning(); });
}

void Task::StopCurrent() { InsideStep(g_current_task).Stop(); }

void Task::SetLeave(Action<> action) { InsideStep(g_current_unit).leave.push_back(std::move(action)); }

void Task::InvokeLeave() { InsideStep(g_current_unit).InvokeLeave(); }

void Task::InvokeLeave(const Action<>& action) {
  if (InsideStep(g_current_unit).leave.Remove(action)) EventUtils::SafeInvoke(action);
}

void Task::SetDebug(bool is_debug) { InsideStep(g_current_unit).is_debug = is_debug; }

void Task::SetData(Value data) { InsideStep(g_current_unit).data = std::move(data); }

Value Task::GetData() { return InsideStep(g_current_unit).data; }

void Task::SetUData(uint32_t udata) { InsideStep(g_current_unit).udata = udata; }

uint32_t Task::GetUData() { return InsideStep(g_current_unit).udata; }

bool Task::HasUData(uint32_t mask) { return InsideStep(g_current_task).CheckUMask(mask); }

void Task::SetRetVal(Value value) {
  const SavedStack& stack = InsideStep(g_current_task)._stack;
  if (stack.size() < 2) throw UsageError("the routine has no caller to return a value to");
  stack[stack.size() - 2]->ret_val = std::move(value);
}

Value Task::GetRetVal() { return InsideStep(g_current_unit).ret_val; }

}  // namespace dravik
