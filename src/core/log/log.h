#pragma once

#include "base/base.h"

namespace dravik {

/// The text of a log line. Without arguments the format is taken as it stands, braces included.
template <class... Args>
std::string LogText(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(format);
  } else {
    return Format(format, args...);
  }
}

/// A tagged logger. Errors are always written, information only while the tag is switched on.
class Log2 {
 public:
  /// The one logger that all users share.
  static Log2& Empty();
  static Log2& Create(std::string_view tag, bool log2file) { return Empty(); }
  static bool IsTagEnabled(std::string_view tag);

  /// "005.250/312 [tag] text": application time, frame, tag and text.
  static std::string Format(std::string_view tag, std::string_view text);
  /// Writes to the information channel in pieces that no console cuts.
  static void DebugLog(std::string_view text);

  const std::string& Tag() const { return _tag; }
  bool IsEnabled() const { return false; }

  void LogError(std::string_view format, const auto&... args) const {
    HostLog::Error(Format(_tag, LogText(format, args...)));
  }
  void LogInfo(std::string_view format, const auto&... args) const {
    if (IsTagEnabled(_tag)) DebugLog(Format(_tag, LogText(format, args...)));
  }
  void LogDevice(std::string_view format, const auto&... args) const { DebugLog(Format("", LogText(format, args...))); }
  void LogDebug(std::string_view format, const auto&... args) const {}

 private:
  explicit Log2(std::string tag) : _tag(std::move(tag)) {}

  std::string _tag;
};

/// The log that all game code writes to, from any thread. Only errors are written; the other levels are silent.
namespace Log {

void LogError(std::string_view format, const auto&... args) { Log2::Empty().LogError(format, args...); }
void LogInfo(std::string_view format, const auto&... args) {}
void LogWarning(std::string_view format, const auto&... args) {}
void LogDebug(std::string_view format, const auto&... args) {}
void LogGameState(std::string_view format, const auto&... args) {}
void LogMem(std::string_view format, const auto&... args) {}
void LogDevice(std::string_view format, const auto&... args) {}
void LogUI(std::string_view format, const auto&... args) {}
void AddNetLog(std::string_view format, const auto&... args) {}
void LogTag(std::string_view tag, std::string_view format, const auto&... args) {}
inline void Log2File(std::string_view message) {}
inline std::string GetTempLog() { return "unimplement GetTempLog()"; }

}  // namespace Log
}  // namespace dravik
