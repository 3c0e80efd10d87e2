#pragma once

#include "core/time/stopwatch.h"
#include "net/socket/tcp_socket.h"

namespace dravik::network {

/// Sends ICMP echoes to an IP address, one after another. It works only as it is asked, so a time includes the wait
/// for the next `IsDone`.
class MyPing {
 public:
  /// The result of an echo that got no answer in three seconds, or that the system would not send.
  static constexpr int kNoAnswer = 999;

  MyPing(std::string address, int count) : results(count), _address(std::move(address)) {}

  /// Advances the probes, and says whether every one has its result.
  bool IsDone();

  /// Milliseconds.
  Array<int> results;

 private:
  struct Probe {
    Descriptor socket;
    Stopwatch stopwatch;
    float deadline = 0;
  };

  std::string _address;
  int _finished = 0;
  Optional<Probe> _probe;
};

}  // namespace dravik::network
