/*
 * Keeps the routines and later calls of the components in one list and fires the due ones when the
 * scheduler calls `RunTimers`. Each timer holds its component until it ends. Ending one only
 * clears its fields; the entry stays listed until the sweep after the pass, so nothing is taken
 * out while the list is walked.
 */
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scheduler.h"

namespace dravik {
namespace {

/// Sums of frame lengths fall short of a round number by less than this.
constexpr double kTimeTolerance = 1e-6;

/// A routine or a later call.
struct Timer : Object {
  void Wait(double seconds) {
    // With the tolerance, a wait of 0.1 s is due even when the frames have added up to only
    // 0.0999999 s.
    due = HostClock::PreciseTime() + seconds - kTimeTolerance;
    set_in_frame = HostClock::FrameCount();
  }
  // The frame check makes a wait of 0 last until the next frame, so a timer cannot fire twice in
  // one.
  bool IsDue() const { return owner && HostClock::PreciseTime() >= due && HostClock::FrameCount() > set_in_frame; }

  void Fire() {
    // `End` may drop the timer's own reference during the callback; this one holds the component
    // until `Fire` returns.
    const Ref<Component> pin = owner;
    bool goes_on = false;
    Guarded([&] {
      if (!routine) return action();
      goes_on = routine.Advance();
    });
    // An exception leaves `goes_on` false and so ends the timer. A routine that stopped itself has
    // no owner by now, and this second `End` can release it, since its step is over.
    if (!goes_on || !owner) return End();
    Wait(routine.Wait() / 1000.0);
  }

  /// A routine that stops itself runs on to its next yield.
  void End() {
    owner = nullptr;
    action = nullptr;
    if (!routine.IsInStep()) routine = nullptr;
  }

  Ref<Component> owner;
  /// 0 for a later call.
  int routine_id = 0;
  Routine routine;
  Action<> action;
  double due = 0;
  int set_in_frame = 0;
};

Array<Ref<Timer>> g_timers;
int g_last_routine_id = 0;

Ref<Timer> AddTimer(Component* owner) {
  const auto timer = New<Timer>();
  timer->owner = owner;
  g_timers.push_back(timer);
  return timer;
}

template <class Test>
void EndTimers(const Ref<Component>& owner, Test test) {
  for (const Ref<Timer>& timer : g_timers) {
    if (timer->owner == owner && test(*timer)) timer->End();
  }
}

}  // namespace

int Component::StartRoutine(Routine routine) {
  const int id = ++g_last_routine_id;
  // The id is used up even if nothing starts; stopping it later matches no timer.
  if (!routine || !OwningObject().IsActiveInHierarchy()) return id;
  _has_timers = true;
  const Ref<Timer> timer = AddTimer(this);
  timer->routine_id = id;
  timer->routine = std::move(routine);
  timer->Fire();
  return id;
}

void Component::StopRoutine(int id) {
  if (id != 0 && _has_timers) EndTimers(this, [id](const Timer& timer) { return timer.routine_id == id; });
}

void Component::StopRoutines() {
  if (_has_timers) EndTimers(this, [](const Timer& timer) { return timer.routine_id != 0; });
}

void Component::CallLater(float seconds, Action<> action) {
  if (_dying) return;
  _has_timers = true;
  const Ref<Timer> timer = AddTimer(this);
  timer->action = std::move(action);
  timer->Wait(seconds);
}

void Component::CancelLaterCalls() {
  if (_has_timers) EndTimers(this, [](const Timer& timer) { return timer.routine_id == 0; });
}

void Scheduler::RunTimers() {
  for (const Ref<Timer>& timer : g_timers) {
    if (timer->IsDue()) timer->Fire();
  }
  g_timers.RemoveIf([](const Ref<Timer>& timer) { return !timer->owner; });
}

}  // namespace dravik
