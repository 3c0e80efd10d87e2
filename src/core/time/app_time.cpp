/*
 * Copies the host's clocks into plain variables once a frame, then runs the delayed calls whose
 * time has passed. Time and frame number are also kept in atomics, which GetStamp reads.
 */
#include "core/time/app_time.h"

#include "platform/host/clock.h"

namespace dravik::AppTime {
namespace {

struct DelayCallInfo {
  float time;
  Action<> act;
};

Array<DelayCallInfo> g_delayed_calls;
std::atomic<float> g_stamp_time;
std::atomic<int32_t> g_stamp_frame;

void RunDueCalls() {
  for (DelayCallInfo& call : g_delayed_calls) {
    // The comparison is strict: a delay of 0 asked for at 12.0 waits until the clock is past 12.0.
    // Emptying the action marks the entry for the removal below.
    if (call.time < unscaledTime) Guarded(std::exchange(call.act, nullptr));
  }
  g_delayed_calls.RemoveIf([](const DelayCallInfo& call) { return !call.act; });
}

}  // namespace

void Update() {
  g_stamp_time = time = HostClock::Time();
  g_stamp_frame = frameCount = HostClock::FrameCount();
  deltaTime = HostClock::DeltaTime();
  realtimeSinceStartup = static_cast<float>(HostClock::RealTime());
  unscaledTime = HostClock::UnscaledTime();
  unscaledDeltaTime = HostClock::UnscaledDeltaTime();
  // Runs last, so that delayed calls see the new frame's clocks.
  RunDueCalls();
}

void DelayCall(float delay, Action<> act) { g_delayed_calls.push_back({unscaledTime + delay, std::move(act)}); }

Stamp GetStamp() { return {g_stamp_time, g_stamp_frame}; }

void Reset() {
  g_stamp_time = time = deltaTime = realtimeSinceStartup = unscaledTime = unscaledDeltaTime = 0;
  g_stamp_frame = frameCount = 0;
  // Their due times were counted on the old clock and mean nothing on one set back to 0.
  g_delayed_calls.clear();
}

}  // namespace dravik::AppTime
