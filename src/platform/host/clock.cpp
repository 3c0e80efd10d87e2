/*
 * Adds up the lengths of the frames into a scaled and an unscaled clock. Tick takes a frame's
 * length from the steady clock and Advance from its caller. Once the clocks are simulated,
 * RealTime reads the summed frames until Reset; what it reads is atomic, since any thread may ask.
 */
#include "platform/host/clock.h"

#include "base/base.h"

namespace dravik::HostClock {
namespace {

double g_time = 0;
double g_delta = 0;
std::atomic<double> g_unscaled_time = 0;
double g_unscaled_delta = 0;
std::atomic<int> g_frame_count = 0;
std::atomic<bool> g_simulated = false;
float g_time_scale = 1;
int g_target_frame_rate = 0;
/// The real seconds from the program's start to the clocks' last reset.
std::atomic<double> g_real_start = 0;

void BeginFrame(double seconds) {
  g_unscaled_delta = seconds;
  g_unscaled_time += seconds;
  // The cap comes before the scale: a frame of 1 s at scale 0.5 adds 1/6 s here, but the whole
  // second to the unscaled clock.
  g_delta = std::min<double>(seconds, kMaxDeltaTime) * g_time_scale;
  g_time += g_delta;
  ++g_frame_count;
}

double SinceProgramStart() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

float Time() { return static_cast<float>(g_time); }
double PreciseTime() { return g_time; }
float DeltaTime() { return static_cast<float>(g_delta); }
float UnscaledTime() { return static_cast<float>(g_unscaled_time); }
float UnscaledDeltaTime() { return static_cast<float>(g_unscaled_delta); }
int FrameCount() { return g_frame_count; }

double RealTime() {
  if (g_simulated) return g_unscaled_time;
  return SinceProgramStart() - g_real_start;
}

float TimeScale() { return g_time_scale; }
// The comparison also turns a NaN into 0.
void SetTimeScale(float scale) { g_time_scale = scale > 0 ? scale : 0; }

int TargetFrameRate() { return g_target_frame_rate; }
void SetTargetFrameRate(int rate) { g_target_frame_rate = rate; }

// The unscaled clock still stands at the last frame's start, so the difference is the time since
// then.
void Tick() { BeginFrame(RealTime() - g_unscaled_time); }

void Simulate() { g_simulated = true; }

void Advance(double seconds) {
  Simulate();
  BeginFrame(seconds);
}

void Reset() {
  g_time = g_delta = g_unscaled_time = g_unscaled_delta = 0;
  g_frame_count = 0;
  g_simulated = false;
  g_time_scale = 1;
  g_target_frame_rate = 0;
  g_real_start = SinceProgramStart();
}

}  // namespace dravik::HostClock
