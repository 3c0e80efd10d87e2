/*
 * Restarts a stopwatch at each frame's start and compares its reading with a budget derived from
 * the target frame rate.
 */
#include "core/time/frame_time.h"

#include "core/time/stopwatch.h"
#include "platform/host/clock.h"

namespace dravik::FrameTime {
namespace {

constexpr int kLowestFrameRate = 10;
constexpr float kShareOfFrame = 0.5F;

Stopwatch g_stopwatch;
int32_t g_max_frame_time_ms = 30;

}  // namespace

void StartFrame() {
  StopwatchUtils::ResetAndStart(g_stopwatch);
  const auto frame_rate = static_cast<float>(std::max(HostClock::TargetFrameRate(), kLowestFrameRate));
  // A target of 60 gives 8 ms (8.33 truncated); targets of 10 or less, even negative ones, give 50
  // ms.
  g_max_frame_time_ms = TruncToInt(1000 / frame_rate * kShareOfFrame);
}

void ForgetAll() { g_stopwatch.Reset(); }

int32_t TimeNowMs() { return static_cast<int32_t>(g_stopwatch.ElapsedMilliseconds()); }

int32_t TimePassMs(int32_t time_start_ms) { return TimeNowMs() - time_start_ms; }

bool IsFrameTimeout() { return TimeNowMs() >= g_max_frame_time_ms; }

// The start must come from TimeNowMs in the same frame, because StartFrame sets the watch back to
// 0. A job begun at 6 ms with 5 ms allowed would end at 11, but a budget of 8 ends it at 8.
bool IsTimeout(int32_t time_start_ms, int32_t max_time_ms) {
  return TimePassMs(time_start_ms) >= max_time_ms || IsFrameTimeout();
}

}  // namespace dravik::FrameTime
