#pragma once

#include "base/base.h"

namespace dravik {

/// Measures real time on the monotonic clock, whatever the game's time scale and step. A new one is stopped.
class Stopwatch {
 public:
  void Start() {
    if (!_started) _started = Source::now();
  }
  void Stop() {
    _sum = Elapsed();
    _started.reset();
  }
  void Reset() { *this = {}; }
  bool IsRunning() const { return _started.has_value(); }

  std::chrono::nanoseconds Elapsed() const { return _started ? _sum + (Source::now() - *_started) : _sum; }
  int64_t ElapsedMilliseconds() const { return Elapsed() / std::chrono::milliseconds(1); }

 private:
  using Source = std::chrono::steady_clock;

  Optional<Source::time_point> _started;
  std::chrono::nanoseconds _sum{};
};

namespace StopwatchUtils {

inline void ResetAndStart(Stopwatch& stopwatch) {
  stopwatch.Reset();
  stopwatch.Start();
}

inline int64_t StopAndGetTimeMs(Stopwatch& stopwatch) {
  stopwatch.Stop();
  return stopwatch.ElapsedMilliseconds();
}

}  // namespace StopwatchUtils
}  // namespace dravik
