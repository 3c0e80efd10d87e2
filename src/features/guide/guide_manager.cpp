/*
 * Chooses which tutorial guide to play and runs it in one shared task, so starting a guide stops
 * the one before it. Requests come through `DelayUpdateGuide` and end in `UpdateGuide`, which
 * keeps a playing guide whose check still passes, or else asks `FindValidGuide` for another and
 * hands it to `CheckAndPlay`. A guide queued by `SetNextGuide` takes precedence over the search of
 * the list. `Init` has to run before any of this can find a guide, because the searches walk the
 * list that it fills.
 */
#include "features/guide/guide_manager.h"

#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/time/app_time.h"
#include "core/unlock/func_open_control.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_steps.h"
#include "features/task/task_guide_control.h"
#include "platform/host/host.h"

namespace dravik::task_guide::GuideManager {

namespace {

constexpr char kUpdateKey[] = "UpdateGuide";

struct State {
  const Ref<Task> task = New<Task>(true);
  std::deque<std::string> log_list;
  GuideId next_id{};
  float next_time = 0;
};

State& Self() {
  static State state;
  return state;
}

bool Contains(const SharedArray<int32_t>& arr, int32_t id) { return arr && arr->Contains(id); }

// The arguments of `Trace` are evaluated before it tests for the editor, so a null choice has to
// be handled here on every host.
std::string Describe(const GuideBase* guide) { return guide ? guide->GetNameDesc() : "null"; }

void RunGuideEnd() {
  Trace(std::string_view("_RunGuideEnd"));
  OnLeaveGuideEvent.Invoke();
}

// The guide comes by value as a `Ref`, so the coroutine's frame keeps it alive while it runs, even
// if the list is cleared. The leave handler is set before the guide's own routine is called; set
// after the yield, it would miss a run that is stopped midway.
Routine RunGuideStart(Ref<GuideBase> guide) {
  Trace(std::string_view(std::string(48, '-')));
  Trace("_RunGuideStart:{0}", guide->ToString());
  Task::SetLeave(&RunGuideEnd);
  co_yield Task::Call(guide->Run());
}

/// The first top-level guide that passes, among those that `take` admits.
GuideBase* FirstValid(bool (*take)(const GuideBase&)) {
  for (const Ref<GuideBase>& guide : GuideBase::all_list()) {
    // `Check` runs before `take`, so it also runs for guides that `take` refuses. Swapped, a
    // refused guide would keep its untested first check for the second pass.
    if (!guide->is_dynamic && guide->Check(false) && take(*guide)) return guide.get();
  }
  return nullptr;
}

GuideBase* FindValidGuide() {
  State& self = Self();
  if (self.next_id != GuideId{} && AppTime::realtimeSinceStartup > self.next_time + kNextGuideTimeout) {
    Trace("_FindValidGuide, clear next_id:{0}", GuideBase::GetGuideName(ToInt(self.next_id)));
    self.next_id = {};
  }
  GuideBase::BeginCheck();
  // While a next guide is queued nothing else is chosen: if it is unknown or fails its check, the
  // result is null and the id stays queued for a later update. `FindGuide` does not look at
  // `is_dynamic`, so a dynamic guide, which `FirstValid` skips, can be chosen here.
  if (self.next_id != GuideId{}) {
    const std::string name = GuideBase::GetGuideName(ToInt(self.next_id));
    GuideBase* next = FindGuide(ToInt(self.next_id));
    if (next && next->Check(false)) {
      Trace("_FindValidGuide, use next_id:{0}", name);
      self.next_id = {};
      return next;
    }
    Trace("_FindValidGuide, next_id:{0} cant check, error:{1}", name, next ? next->last_check_error() : "");
    return nullptr;
  }
  CheckComplete();
  // The checks of the first pass run again in the second: a repeatable guide that has just played passes its first
  // check untested, and the first pass takes that pass without choosing it unless it is bound to a function.
  if (GuideBase* bound = FirstValid([](const GuideBase& guide) { return guide.func_open_id > 0; })) return bound;
  return FirstValid([](const GuideBase&) { return true; });
}

}  // namespace

// `LoadStatus` walks the declared guides, so it has to follow the registration; run earlier, it
// would find nothing to mark.
void Init(const SharedArray<int32_t>& arr) {
  Trace(std::string_view("Init"));
  Clear();
  RegisterAllGuides();
  LoadStatus(arr);
}

void Clear() {
  CancelGuide();
  GuideBase::ClearAll();
}

void ForgetAll() {
  State& self = Self();
  self.log_list.clear();
  self.next_id = {};
  self.next_time = 0;
  new_open_id = 0;
  GuideBase::ForgetAll();
}

void LoadStatus(const SharedArray<int32_t>& arr) {
  std::string text = Format("TaskGuide.LoadStatus, arr:{0}\n", arr ? Join(*arr, ",") : std::string());
  for (const Ref<GuideBase>& guide : GuideBase::all_list()) {
    guide->Init(Contains(arr, ToInt(guide->id)));
    text += Format("  {0}\n", guide->ToString());
  }
  Trace(std::string_view(text));
}

void DelayUpdateGuide(int32_t time_wait) { Task::DelayCall(kUpdateKey, time_wait, &UpdateGuide); }

void UpdateGuide() {
  // A repeatable guide that has played once, or one with `stop_dynamic` set, skips this test. It
  // is then replaced only if another guide is found, since the cancel happens inside
  // `CheckAndPlay`; with nothing found it plays on.
  if (GuideBase* playing = GuideBase::current();
      playing && !(playing->can_repeat && playing->has_play_once()) && !playing->stop_dynamic) {
    GuideBase::BeginCheck();
    if (playing->Check(false) && !playing->needcancel) return;
    Trace("UpdateGuide, 当前无效. current:{0}, error:{1}", playing->GetNameDesc(), playing->last_check_error());
    CancelGuide();
  }
  GuideBase* chosen = FindValidGuide();
  Trace("UpdateGuide, _FindValidGuide, g:{0}", Describe(chosen));
  if (chosen) CheckAndPlay(*chosen, false);
}

bool CheckAndPlay(GuideBase& g, bool check) {
  const Ref<GuideBase> guide(&g);
  // The stop comes before the check, so a guide refused below still leaves the previous one
  // stopped. The `Ref` above holds `g` through that stop.
  CancelGuide();
  if (check) {
    GuideBase::BeginCheck();
    if (!guide->Check(false)) {
      Trace("CheckAndPlay, 指引无效, g:{0}, error:{1}", guide->GetNameDesc(), guide->last_check_error());
      return false;
    }
  }
  Self().task->Start(RunGuideStart(guide));
  guide->stop_dynamic = false;
  return true;
}

bool CheckAndPlay(GuideId id, bool check) {
  GuideBase* guide = FindGuide(ToInt(id));
  if (!guide) {
    Trace("CheckAndPlay, 指引不存在, id:{0}", GuideBase::GetGuideName(ToInt(id)));
    return false;
  }
  return CheckAndPlay(*guide, check);
}

// The first guide listed for the task decides; later ones with the same task are not tried.
// `has_task` can be true with a false result: the guide is complete, has played and may not
// repeat, or fails its check.
bool CheckAndPlay(int32_t task_id, bool& has_task) {
  GuideBase* guide = nullptr;
  for (const Ref<GuideBase>& listed : GuideBase::all_list()) {
    if (listed->trigger_task_id == task_id) {
      guide = listed.get();
      break;
    }
  }
  has_task = guide != nullptr;
  if (!guide) return false;
  if (guide->completed()) {
    Trace("CheckAndPlay, 指引已完成, task_id:{0}, g:{1}", task_id, guide->ToString());
    return false;
  }
  if (guide->can_repeat_by_manual) {
    GuideManagerAccess::ClearPlayOnce(*guide);
    return CheckAndPlay(*guide, true);
  }
  if (!guide->has_play_once() || guide->can_repeat) return CheckAndPlay(*guide, true);
  Trace("CheckAndPlay, 指引已播放, 不再重复. task_id:{0}, g:{1}", task_id, guide->ToString());
  return false;
}

// `TaskGuide_Arena_` with 70 gives `TaskGuide_Arena_70`, which is parsed as an enumerator's name,
// so renaming a `GuideId` affects callers. An unknown name or a guide that is not dynamic is
// dropped without a trace of the reason. A match is only queued and waits for an `UpdateGuide`.
void CheckAndPlay(std::string_view prefix, int32_t idx, int32_t arg1, int32_t arg2) {
  Trace("CheckAndPlay, prefix:{0}, idx:{1}, arg1:{2}, arg2:{3}", prefix, idx, arg1, arg2);
  const Optional<GuideId> id = ParseEnum<GuideId>(Format("{0}{1}", prefix, idx));
  if (!id) return;
  GuideBase* guide = FindGuide(ToInt(*id));
  if (!guide || !guide->is_dynamic) return;
  guide->dyn_arg1 = arg1;
  guide->dyn_arg2 = arg2;
  SetNextGuide(*id);
}

// There is one slot: a second call before the first guide starts replaces it and its time.
void SetNextGuide(GuideId id) {
  Trace("SetNextGuide, id:{0}", GuideBase::GetGuideName(ToInt(id)));
  Self().next_id = id;
  Self().next_time = AppTime::realtimeSinceStartup + kNextGuideTimeout;
}

// The playing guide is read and held before the stop, as the calls after it still need it. With
// `ignorecancel` set, neither of those calls is made. The pending delayed update is dropped even
// if nothing played, so a choice still wanted must be asked for again after the cancel.
void CancelGuide() {
  const Ref<GuideBase> playing(GuideBase::current());
  Self().task->Stop();
  if (playing && !playing->ignorecancel) {
    GuideManagerAccess::Cancelled(*playing);
    playing->SetComplete_Manual(false);
  }
  Task::DelayCallCancel(kUpdateKey);
}

void DebugRun(int32_t id) {
  GuideBase* guide = FindGuide(id);
  if (!guide) return;
  guide->rsync_task_id = 0;
  guide->trigger_task_id = 0;
  guide->complete_task_id = 0;
  CheckAndPlay(*guide, false);
}

bool IsComplete(GuideId id) {
  const GuideBase* guide = FindGuide(ToInt(id));
  return guide && guide->completed();
}

// Ids need not be unique: of two guides with the same id this returns the first listed, and so
// `IsComplete` reports on that one alone.
GuideBase* FindGuide(int32_t id) {
  for (const Ref<GuideBase>& guide : GuideBase::all_list()) {
    if (ToInt(guide->id) == id) return guide.get();
  }
  return nullptr;
}

void SetComplete(GuideId id) {
  GuideBase* guide = FindGuide(ToInt(id));
  // The cast of a null pointer gives null, so an unknown id ends in this error too.
  if (!dynamic_cast<NopGuide*>(guide)) return Log::LogError("SetComplete, 只有 NopGuide 才可以被设置");
  guide->SetComplete_Manual(false);
}

bool IsPlaying() { return Self().task->IsRunning(); }

bool OpenIdIsGuide(int32_t open_id) {
  return GuideBase::all_list().Any([&](const Ref<GuideBase>& guide) { return guide->func_open_id == open_id; });
}

GuideBase* GetCurrectEffectGuide() { return nullptr; }

// Does nothing until a function has been opened, and the reset at the end makes it run once per
// opening. With `new_open_id` 12, a guide bound to 12 is passed over, while one bound to an
// already open 7 is completed if the progress lacks it.
void CheckComplete() {
  if (new_open_id <= 0) return;
  const TaskGuideModel& progress = *PluginMM::task_guide->model;
  for (const Ref<GuideBase>& guide : GuideBase::all_list()) {
    if (guide->func_open_id == new_open_id || !PluginMM::funopen->IsFuncOpen(guide->func_open_id)) continue;
    if (!progress.IsGuideComplete(ToInt(guide->id))) guide->SetComplete_Manual(false);
  }
  new_open_id = 0;
}

void Trace(std::string_view text) {
  if (!Host::IsEditor()) return;
  std::deque<std::string>& ring = Self().log_list;
  ring.push_back(Format("{0:f3}: {1}", AppTime::realtimeSinceStartup, text));
  // With 200 lines held, the 201st push drops the oldest.
  if (ring.size() > kLogCapacity) ring.pop_front();
}

Array<std::string> GetLogs() {
  Array<std::string> lines;
  for (const std::string& line : Self().log_list) lines.push_back(line);
  return lines;
}

void ClearLogs() { Self().log_list.clear(); }

std::string DumpLogs() {
  std::string text;
  for (const std::string& line : Self().log_list) text += line + "\n";
  return text;
}

}  // namespace dravik::task_guide::GuideManager
