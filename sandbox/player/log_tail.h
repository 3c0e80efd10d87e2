#pragma once

#include <deque>
#include <mutex>

#include "base/base.h"

namespace dravik::sandbox {

/// Keeps the client's last log lines, of every level, for as long as it lives, so that a failed run can show what led
/// to it without the cost of printing everything. Printing the whole log changes the timing enough to hide a fault.
class LogTail {
 public:
  explicit LogTail(size_t most_lines);
  LogTail(const LogTail&) = delete;
  LogTail& operator=(const LogTail&) = delete;
  ~LogTail();

  /// One line each, from the oldest, with the frame and the time at which it was written.
  std::string Text() const;

 private:
  const size_t _most_lines;
  mutable std::mutex _mutex;
  std::deque<std::string> _lines;
  int _hook = 0;
};

}  // namespace dravik::sandbox
