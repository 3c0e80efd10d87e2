#pragma once

#include "base/base.h"
#include "platform/host/clock.h"

namespace dravik {

/// Moves a number or a colour from one value to another at an even pace.
template <class T>
class ValueAnim {
 public:
  void Start(T from, T to, float duration, bool use_real_time) {
    _is_playing = true;
    _use_real_time = use_real_time;
    _time_start = Now();
    _from = from;
    _to = to;
    _duration = duration;
  }
  void Stop() { _is_playing = false; }
  bool IsPlaying() const { return _is_playing; }

  /// The value now. It stops playing on reaching the end.
  T Update() {
    const float rate = _duration > 0 ? static_cast<float>(Now() - _time_start) / _duration : 1;
    _is_playing = _is_playing && rate < 1;
    return rate < 1 ? Lerp(_from, _to, rate) : _to;
  }

 private:
  double Now() const { return _use_real_time ? HostClock::RealTime() : HostClock::PreciseTime(); }

  bool _is_playing = false;
  bool _use_real_time = false;
  double _time_start = 0;
  T _from{};
  T _to{};
  float _duration = 0;
};

}  // namespace dravik
