/*
 * Formats each log line as it is written, on the writer's thread, and keeps the newest in a queue
 * that `Text` joins. The mutex guards that queue between the writers and the reader.
 */
#include "sandbox/player/log_tail.h"

#include "platform/host/clock.h"

namespace dravik::sandbox {
namespace {

std::string_view NameOf(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo: return "info";
    case LogLevel::kWarning: return "warning";
    case LogLevel::kError: return "error";
    case LogLevel::kException: return "exception";
  }
  return "";
}

}  // namespace

LogTail::LogTail(size_t most_lines) : _most_lines(most_lines) {
  // The constructing thread counts as the main one, so frame numbers appear only if it also writes
  // the log.
  _hook = HostLog::AddHook([this, main_thread = std::this_thread::get_id()](LogLevel level, std::string_view text) {
    // Other threads write between frames, so only their time says when.
    const std::string frame = std::this_thread::get_id() == main_thread ? ToText(HostClock::FrameCount()) : "-";
    std::string line = Format("[{0} {1:f2} {2}] {3}", frame, HostClock::RealTime(), NameOf(level), text);
    const std::lock_guard lock(_mutex);
    _lines.push_back(std::move(line));
    // With a limit of 3, a fourth line pushes out the first.
    if (_lines.size() > _most_lines) _lines.pop_front();
  });
}

LogTail::~LogTail() { HostLog::RemoveHook(_hook); }

std::string LogTail::Text() const {
  const std::lock_guard lock(_mutex);
  std::string text;
  for (const std::string& line : _lines) text += line + "\n";
  return text;
}

}  // namespace dravik::sandbox
