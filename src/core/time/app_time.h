#pragma once

#include "core/log/log.h"

/// The host's clocks as of the start of the frame, in seconds, so that all code of a frame sees the same time.
namespace dravik::AppTime {

inline float time = 0;
inline float deltaTime = 0;
inline int32_t frameCount = 0;
inline float realtimeSinceStartup = 0;
inline float unscaledTime = 0;
inline float unscaledDeltaTime = 0;

/// Copies the clocks and runs the delayed calls that are due. The frame hub calls it first in every frame.
void Update();

/// Runs the action once, in the first frame that starts more than `delay` unscaled seconds from now.
void DelayCall(float delay, Action<> act);

struct Stamp {
  float time;
  int32_t frame;
};

/// `time` and `frameCount` for log lines; unlike them, safe to read from any thread.
Stamp GetStamp();

/// Back to a new process's clocks, before its first frame, with no delayed calls.
void Reset();

void LogFormat(std::string_view format, const auto&... args) {
  HostLog::Info(Format("{0:f3}/{1} {2}", time, frameCount, Format(format, args...)));
}

}  // namespace dravik::AppTime
