#include "sandbox/server/game/handler.h"

#include "platform/host/clock.h"

namespace dravik::sandbox {
namespace {

using HandlersByFile = std::map<std::string_view, Handler>;

// Made on first use, because the handlers add themselves before `main`.
std::map<OpCodes_C2S, HandlersByFile>& Table() {
  static std::map<OpCodes_C2S, HandlersByFile> table;
  return table;
}

}  // namespace

int64_t ServerTimeMs() {
  static const int64_t wall_at_start =
      (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerMillisecond;
  static const double host_at_start = HostClock::RealTime();
  return wall_at_start + std::llround((HostClock::RealTime() - host_at_start) * 1000);
}

bool Handlers::Add(OpCodes_C2S opcode, std::string_view file, Handler handler) {
  Table()[opcode][file] = std::move(handler);
  return true;
}

Array<Handler> Handlers::Find(OpCodes_C2S opcode) {
  const auto entry = Table().find(opcode);
  if (entry == Table().end()) return {};
  const auto handlers = std::views::values(entry->second);
  return {handlers.begin(), handlers.end()};
}

}  // namespace dravik::sandbox
