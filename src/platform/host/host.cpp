/*
 * Runs the program frame by frame: Run repeats RunFrame at a set pace until an exit code is there,
 * then closes the host. A frame moves the clocks first, takes the window's events and the input,
 * runs fixed steps, updates and timers, and then the stages from rendering to sound. Other code
 * joins in through hooks, which stay, and through one-time calls, both kept by stage in the one
 * Loop.
 */
#include "platform/host/host.h"

#include "platform/host/clock.h"
#include "platform/host/fixed_step.h"
#include "platform/host/window.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace dravik {
namespace {

using WallClock = std::chrono::steady_clock;
using Host::Stage;

/// Time runs again after this long, so that a peer that never answers still meets its time-out.
constexpr auto kLongestHold = std::chrono::seconds(20);
constexpr auto kHoldPause = std::chrono::microseconds(200);
/// The pace where no display sets one.
constexpr int kFallbackFrameRate = 60;
/// A display that ignores the request to wait for its refresh is held to this.
constexpr int kFastestFrameRate = 240;

struct StageCalls {
  Array<Action<>> hooks;
  Array<Action<>> once;
};

struct Loop {
  HostOptions options;
  // Sized by kSound, which therefore has to remain the last stage.
  std::array<StageCalls, ToInt(Stage::kSound) + 1> stages;
  Array<Action<>> close_hooks;
  Multicast<> low_memory;
  // When the clocks first stood still for the input and output now pending; absent while nothing
  // holds them.
  Optional<WallClock::time_point> holding_since;
  // The scaled time that fixed steps have covered so far.
  double fixed_steps_until = 0;
  Optional<int> exit_code;
  bool is_open = false;
  bool has_focus = true;
  bool is_paused = false;
  bool is_editor = false;
};

// Built on first use, so that a hook added while another file's globals are initialised finds it
// ready.
Loop& TheLoop() {
  static Loop loop;
  return loop;
}

std::atomic<int> g_pending_io = 0;

void CallEach(const Array<Action<>>& calls) {
  for (const Action<>& call : calls) Guarded(call);
}

void RunStage(Stage stage) {
  StageCalls& calls = TheLoop().stages[ToInt(stage)];
  CallEach(calls.hooks);
  // The list is emptied before its calls run, so a call that one of them adds for the same stage
  // waits for the stage's next run.
  if (!calls.once.empty()) CallEach(std::exchange(calls.once, {}));
}

void TellEveryone(const std::function<void(Component&)>& notice) {
  for (const Weak<Component>& component : Scene::FindComponents<Component>()) {
    // A notice may destroy other components, so each weak reference is tested just before its
    // turn.
    if (component && component->IsActiveAndEnabled()) Guarded([&] { notice(*component); });
  }
}

bool HoldsForIo(Loop& loop) {
  if (!loop.options.hold_for_io || !PendingIo::Any()) {
    loop.holding_since.reset();
    return false;
  }
  if (!loop.holding_since) loop.holding_since = WallClock::now();
  // The start is not moved when the limit is reached: time then runs on until nothing is pending,
  // and only a later wait gets a new limit.
  return WallClock::now() - *loop.holding_since < kLongestHold;
}

void AdvanceClocks(Loop& loop) {
  if (loop.options.fixed_step <= 0) return HostClock::Tick();
  if (!HoldsForIo(loop)) return HostClock::Advance(loop.options.fixed_step);
  // Held frames still run, with a length of 0, so that the loop can take in what arrives; the
  // pause keeps them from spinning.
  std::this_thread::sleep_for(kHoldPause);
  HostClock::Advance(0);
}

void TakeWindowEvents(Loop& loop) {
  const Window::Events events = Window::PumpEvents();
  if (events.close_requested) Host::Quit();
  if (events.low_memory) loop.low_memory.InvokeGuarded();
  // An event that did not come counts as the present state, so components hear only of changes.
  if (events.has_focus.value_or(loop.has_focus) != loop.has_focus) {
    loop.has_focus = *events.has_focus;
    if (!loop.has_focus) InputQueue::ReleaseAll();
    TellEveryone([&](Component& component) { component.OnFocus(loop.has_focus); });
  }
  if (events.is_minimized.value_or(loop.is_paused) != loop.is_paused) {
    loop.is_paused = *events.is_minimized;
    TellEveryone([&](Component& component) { component.OnPause(loop.is_paused); });
  }
}

void RunFixedSteps(Loop& loop) {
  // With 0.05 s to cover, two steps run and 0.01 s is left for later frames. As a frame is capped
  // at a third of a second, it owes at most 17 steps at the time scale 1.
  while (loop.fixed_steps_until + HostClock::kFixedStepInterval <= HostClock::PreciseTime()) {
    loop.fixed_steps_until += HostClock::kFixedStepInterval;
    Scheduler::RunFixedStep();
  }
}

WallClock::duration ShortestFrame(const Loop& loop) {
  const auto seconds = [](double count) {
    return std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(count));
  };
  // With a window, a simulated frame takes as long as it pretends to; without one, the frames
  // follow each other with no wait.
  if (loop.options.fixed_step > 0) return seconds(Window::IsShown() ? loop.options.fixed_step : 0);
  if (HostClock::TargetFrameRate() > 0) return seconds(1.0 / HostClock::TargetFrameRate());
  return seconds(1.0 / (Window::IsShown() && !loop.is_paused ? kFastestFrameRate : kFallbackFrameRate));
}

}  // namespace

void Host::Open(const HostOptions& options) {
  Loop& loop = TheLoop();
  if (loop.is_open) throw UsageError("The host is open already");
  // Comes before the loop is changed, so that a failure thrown here leaves the host closed.
  Window::Open(options);
  loop.options = options;
  loop.exit_code.reset();
  loop.is_open = true;
  // Fixed steps are owed from here, whatever the clock read when the host was last open.
  loop.fixed_steps_until = HostClock::PreciseTime();
  if (options.fixed_step > 0) HostClock::Simulate();
}

void Host::Close() {
  Loop& loop = TheLoop();
  // Cleared first, so that a Close called from a quit notice or a close hook returns at once.
  if (!std::exchange(loop.is_open, false)) return;
  {
    const DeferredRelease deferred;
    TellEveryone(&Component::OnQuit);
    CallEach(loop.close_hooks);
  }
  Window::Close();
}

void Host::RunFrame() {
  Loop& loop = TheLoop();
  const DeferredRelease deferred;
  AdvanceClocks(loop);
  TakeWindowEvents(loop);
  Input::BeginFrame();
  RunStage(Stage::kBegin);

  RunFixedSteps(loop);
  Scheduler::RunUpdate();
  Scheduler::RunTimers();
  RunStage(Stage::kAnimate);
  Scheduler::RunLateUpdate();
  Scheduler::RunDestructions();

  for (const Stage stage : {Stage::kBeforeRender, Stage::kRender, Stage::kGui, Stage::kEnd}) RunStage(stage);
  // The second run is for what the stages since the first one have destroyed.
  Scheduler::RunDestructions();
  Window::Present();
  RunStage(Stage::kSound);
}

int Host::Run() {
  Loop& loop = TheLoop();
  auto next_frame = WallClock::now();
  while (!IsQuitting()) {
    RunFrame();
    // A late frame is not made up for.
    next_frame = std::max(next_frame + ShortestFrame(loop), WallClock::now());
    // At a pace of 16 ms, a frame that took 10 ms is followed by a wait of 6.
    std::this_thread::sleep_until(next_frame);
  }
  Close();
  return *loop.exit_code;
}

void Host::Quit(int exit_code) {
  // The first exit code stays; later calls change nothing.
  if (!IsQuitting()) TheLoop().exit_code = exit_code;
}

bool Host::IsQuitting() { return TheLoop().exit_code.has_value(); }
void Host::SetHoldForIo(bool hold) { TheLoop().options.hold_for_io = hold; }
void Host::SetFixedStep(double seconds) { TheLoop().options.fixed_step = seconds; }
bool Host::HasGraphics() { return Window::HasContext(); }
bool Host::HasFocus() { return TheLoop().has_focus; }
bool Host::IsEditor() { return TheLoop().is_editor; }
void Host::SetEditor(bool is_editor) { TheLoop().is_editor = is_editor; }

// The result is always true, so that a global's initialiser can add the hook.
bool Host::AddHook(Stage stage, Action<> hook) {
  TheLoop().stages[ToInt(stage)].hooks.push_back(std::move(hook));
  return true;
}

bool Host::AddCloseHook(Action<> hook) {
  TheLoop().close_hooks.push_back(std::move(hook));
  return true;
}

void Host::RunGuiCallbacks() { Scheduler::RunGui(); }
void Host::CallOnce(Stage stage, Action<> action) { TheLoop().stages[ToInt(stage)].once.push_back(std::move(action)); }
Multicast<>& Host::LowMemory() { return TheLoop().low_memory; }

// An operation is pending while its object lives. The count is atomic, so that threads other than
// the loop's can hold one.
PendingIo::PendingIo() { ++g_pending_io; }
PendingIo::~PendingIo() { --g_pending_io; }
bool PendingIo::Any() { return g_pending_io > 0; }

}  // namespace dravik
