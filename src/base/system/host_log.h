#pragma once

#include <functional>
#include <string_view>

namespace dravik {

enum class LogLevel { kInfo, kWarning, kError, kException };

/// The process's log, below the game's `Log` facade: every line goes to the console and to the hooks.
/// Any thread may write; hooks run on the writer's thread, one at a time.
namespace HostLog {

using Hook = std::function<void(LogLevel level, std::string_view text)>;

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::kInfo, text); }
inline void Warning(std::string_view text) { Write(LogLevel::kWarning, text); }
inline void Error(std::string_view text) { Write(LogLevel::kError, text); }

/// Returns the id that `RemoveHook` takes. Lines that a hook writes itself reach only the console.
int AddHook(Hook hook);
void RemoveHook(int id);

/// Lines below this level stay off the console; the hooks still get them.
void SetConsoleLevel(LogLevel level);

/// Errors and exceptions written so far.
int ErrorCount();

}  // namespace HostLog
}  // namespace dravik
