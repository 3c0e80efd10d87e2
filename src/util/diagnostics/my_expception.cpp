/*
 * Sorts log lines into three bounded rings and passes errors and caught exceptions on to
 * subscribers. `Install` connects both inputs: the exception handler leads to `HandleException`,
 * and the host log's hook to `OnLogCallback`, which picks the ring by type. A ring's lock is
 * released before subscribers run, so they may read the rings themselves.
 */
#include "util/diagnostics/my_expception.h"

#include "core/log/log.h"
#include "util/collections/max_size_list.h"
#include "util/text/string_utils.h"

namespace dravik::MyExpception {
namespace {

/// How each line of `Error::StackTrace` begins.
constexpr std::string_view kFramePrefix = "  at ";

// Each access takes the mutex, and `Lines` returns a copy, so a caller can walk the lines while
// other threads add more.
class Ring {
 public:
  void Add(std::string line) {
    const std::lock_guard lock(_mutex);
    _lines.Add(std::move(line));
  }
  Array<std::string> Lines() const {
    const std::lock_guard lock(_mutex);
    return {_lines.List().begin(), _lines.List().end()};
  }
  int TotalCount() const {
    const std::lock_guard lock(_mutex);
    return _lines.TotalCount();
  }

 private:
  mutable std::mutex _mutex;
  MaxSizeList<std::string> _lines{max_logs};
};

Ring g_errors;
Ring g_warnings;
Ring g_infos;

LogType TypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo: return LogType::Log;
    case LogLevel::kWarning: return LogType::Warning;
    case LogLevel::kError: return LogType::Error;
    case LogLevel::kException: return LogType::Exception;
  }
}

void OnHostLog(LogLevel level, std::string_view text) {
  // Splits before the line break of the first frame: "boom\n  at f" gives "boom" and "\n  at f".
  // Without a trace `find` returns `npos`, which `min` turns into the text's size, so the second
  // part is empty.
  const size_t trace = std::min(text.find(Format("\n{0}", kFramePrefix)), text.size());
  OnLogCallback(text.substr(0, trace), text.substr(trace), TypeOf(level));
}

std::string Shorten(std::string_view text) { return StringUtils::Limit(Trim(text), MAX_STACK_TRACE); }

/// "  at dravik::Task::Step(int) +0x12" gives "Task.Step".
std::string ShortFrameName(std::string_view frame) {
  frame.remove_prefix(kFramePrefix.size());
  // Cuts at the first bracket, or at the last space if that comes earlier. "  at main +0x1f" has
  // no bracket and no scope, and gives "main".
  const Array<std::string> scopes =
      Split(frame.substr(0, std::min(frame.find_first_of("([<"), frame.rfind(' '))), "::");
  return scopes.size() < 2 ? scopes.back() : Format("{0}.{1}", scopes[scopes.size() - 2], scopes.back());
}

}  // namespace

void Install() {
  // A failure border must hold even when a subscriber throws.
  SetExceptionHandler([](const std::exception& error) {
    try {
      HandleException(error);
    } catch (const std::exception& second) {
      // Does not go through `HandleException` again, which would invoke the same subscribers.
      HostLog::Write(LogLevel::kException, Describe(second));
    }
  });
  // A local static is initialized once, so a repeated `Install` adds no second hook.
  [[maybe_unused]] static const int hook = HostLog::AddHook(OnHostLog);
}

bool HandleException(const std::exception& error) {
  // Logged before the subscribers run, so that one that throws cannot prevent the entry.
  Log::LogError("MyExpception.HandleException, e:{0}", error);
  OnExceptionEvent.Invoke(error);
  return true;
}

void OnLogCallback(std::string_view condition, std::string_view stack_trace, LogType type) {
  std::string message = Format("type:{0}, condition:{1}", type, Shorten(condition));
  if (type == LogType::Log) return g_infos.Add(message);
  message += Format(", stackTrance:{0}, tmplog:{1}", Shorten(stack_trace), Log::GetTempLog());
  if (type == LogType::Warning) return g_warnings.Add(message);
  // `Error`, `Assert` and `Exception` share this ring. The line is added before the event, so a
  // subscriber can already find it in `ErrorLines`.
  g_errors.Add(message);
  OnErrorEvent.Invoke(type, message);
}

int ErrorCount() { return g_errors.TotalCount(); }

Array<std::string> ErrorLines() { return g_errors.Lines(); }

Array<std::string> WarningLines() { return g_warnings.Lines(); }

Array<std::string> InfoLines() { return g_infos.Lines(); }

std::string StackTraceOf(const std::exception& error) {
  const auto* traced = dynamic_cast<const Error*>(&error);
  return traced ? traced->StackTrace() : "";
}

std::string GetFramesDesc(int start, int count, bool newline) {
  Array<std::string> names;
  // The `Error` is never thrown; it is made just for the stack trace it carries.
  for (const std::string& frame : StringUtils::ParseLines(Error("").StackTrace()))
    names.push_back(ShortFrameName(frame));
  // A sanitizer puts frames of its own below this one.
  const int first = std::max(names.IndexOf("MyExpception.GetFramesDesc"), 0) + std::max(start, 0);
  // Start and count are both clamped to the trace. With 10 names, a first index of 8 and a count
  // of 5 give 2 frames; a start past the end gives an empty text.
  const auto rest = names.span().subspan(std::min(first, names.size()));
  return Join(rest.first(Clamp<int>(count, 0, rest.size())), newline ? "\n" : "|");
}

}  // namespace dravik::MyExpception
