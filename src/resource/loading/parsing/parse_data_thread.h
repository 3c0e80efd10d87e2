#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/host/host.h"

namespace dravik {

/// Workers that take jobs in the order they were added. Destroying them waits for the jobs that are running and
/// drops the others.
class ParseDataThread {
 public:
  explicit ParseDataThread(int thread_count);

  /// The job must not throw.
  void Add(std::function<void()> job);
  /// Once true, everything that the jobs wrote is visible to the caller.
  bool IsIdle() const;

 private:
  void Work(const std::stop_token& stop);

  mutable std::mutex _mutex;
  std::condition_variable_any _has_data_event;
  std::deque<std::function<void()>> _jobs;
  int _unfinished = 0;
  std::optional<PendingIo> _pending;
  std::vector<std::jthread> _threads;
};

}  // namespace dravik
