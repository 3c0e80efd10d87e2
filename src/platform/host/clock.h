#pragma once

#include <cstdint>

/// The host's clocks, in seconds since the start. On a fixed time step all of them are simulated, the real one too.
namespace dravik::HostClock {

/// At the frame's start, running at the time scale.
float Time();
float DeltaTime();
/// At the frame's start, whatever the time scale.
float UnscaledTime();
float UnscaledDeltaTime();
/// Now. Any thread may ask.
double RealTime();
int FrameCount();

/// 0 stops the scaled clock; a negative scale counts as 0. It applies from the next frame.
float TimeScale();
void SetTimeScale(float scale);

/// The scaled time between two `OnFixedStep` calls.
inline constexpr float kFixedStepInterval = 0.02F;
/// A longer frame advances the scaled clock only by this much.
inline constexpr float kMaxDeltaTime = 1.0F / 3;

/// Frames a second; 0 or less leaves the pace to the display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

// For the loop and for tests.
/// Begins a frame that lasts as long as the last one really took.
void Tick();
/// Begins a frame of the given length, and makes the clocks simulated from now on.
void Advance(double seconds);
/// The same without a frame.
void Simulate();
/// `Time` in full precision.
double PreciseTime();
/// Puts every clock back as a new process finds it: at 0, real again, at the time scale 1 and with no target rate.
void Reset();

}  // namespace dravik::HostClock
