/*
 * Prints log lines to stderr and passes them to the registered hooks. `Write` and the calls that
 * change the hooks share one state and take its lock; the console level and the error count are
 * atomics, set and read without it.
 */
#include "base/system/host_log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

#include "base/system/error.h"
#include "base/system/scope_exit.h"

namespace dravik::HostLog {
namespace {

struct State {
  // Recursive, since hooks run under this lock and may call back into the log.
  std::recursive_mutex mutex;
  std::map<int, Hook> hooks;
  int next_id = 1;
  bool in_hook = false;
  std::atomic<LogLevel> console_level = LogLevel::kInfo;
  std::atomic<int> error_count = 0;
};

State& GetState() {
  static State state;
  return state;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
  State& state = GetState();
  const std::lock_guard lock(state.mutex);
  if (level >= LogLevel::kError) ++state.error_count;
  if (level >= state.console_level) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (state.in_hook) return;

  state.in_hook = true;
  const ScopeExit leave([&] { state.in_hook = false; });
  // Iterates a copy, so a hook may add or remove hooks meanwhile.
  for (const auto& entry : std::map(state.hooks)) Guarded([&] { entry.second(level, text); });
}

int AddHook(Hook hook) {
  State& state = GetState();
  const std::lock_guard lock(state.mutex);
  state.hooks.emplace(state.next_id, std::move(hook));
  return state.next_id++;
}

void RemoveHook(int id) {
  State& state = GetState();
  const std::lock_guard lock(state.mutex);
  state.hooks.erase(id);
}

void SetConsoleLevel(LogLevel level) { GetState().console_level = level; }

int ErrorCount() { return GetState().error_count; }

}  // namespace dravik::HostLog
