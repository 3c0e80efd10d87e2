#pragma once

#include <atomic>

#include "platform/host/clock.h"

namespace dravik {

/// Measures, in unscaled time, how long a peer has been silent since the first request after its last packet.
/// Any thread may call.
class SilenceWatch {
 public:
  /// Call it before the request leaves, or a quick answer is missed.
  void OnSend() {
    float expected = kAnswered;
    _since.compare_exchange_strong(expected, HostClock::UnscaledTime());
  }
  void OnReceive() { _since = kAnswered; }

  bool HasLasted(float seconds) const {
    const float since = _since;
    return since != kAnswered && HostClock::UnscaledTime() - since >= seconds;
  }

 private:
  static constexpr float kAnswered = -1;

  std::atomic<float> _since = kAnswered;
};

}  // namespace dravik
