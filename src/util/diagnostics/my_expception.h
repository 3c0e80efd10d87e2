#pragma once

#include "util/collections/locked_multicast.h"

namespace dravik {

NAMED_ENUM(LogType, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4);

/// Where caught exceptions and log lines end up. Any thread may call; subscribers run on the caller's thread.
namespace MyExpception {

/// The characters kept of a message, and of a stack trace.
inline constexpr int MAX_STACK_TRACE = 600;
inline constexpr int max_logs = 200;

inline LockedMulticast<LogType, const std::string&> OnErrorEvent;
inline LockedMulticast<const std::exception&> OnExceptionEvent;

/// Routes `Guarded` and `ReportException` to `HandleException`, and the host log to `OnLogCallback`.
void Install();

/// Logs the exception and tells the subscribers. Always true: the caller carries on.
bool HandleException(const std::exception& error);
/// Keeps the line in the ring of its type, and tells the subscribers of an error.
void OnLogCallback(std::string_view condition, std::string_view stack_trace, LogType type);

int ErrorCount();
// Copies of the rings, oldest line first.
Array<std::string> ErrorLines();
Array<std::string> WarningLines();
Array<std::string> InfoLines();

/// The stack trace of one of our own exceptions; empty for any other.
std::string StackTraceOf(const std::exception& error);
/// "Class.Method" of `count` stack frames from `start`; frame 0 is this function.
std::string GetFramesDesc(int start, int count, bool newline);

template <class... Args>
[[noreturn]] void Throw(std::string_view format, const Args&... args) {
  throw Error(Format(format, args...));
}

}  // namespace MyExpception
}  // namespace dravik
