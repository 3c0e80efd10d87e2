/*
 * Stamps tagged text with application time and frame, and hands long text to the host log piece by
 * piece.
 */
#include "core/log/log.h"

#include "core/log/log_manager.h"
#include "core/time/app_time.h"

namespace dravik {

Log2& Log2::Empty() {
  static Log2 logger("Empty");
  return logger;
}

bool Log2::IsTagEnabled(std::string_view tag) { return LogManager::IsTagEnabled(tag); }

std::string Log2::Format(std::string_view tag, std::string_view text) {
  const AppTime::Stamp now = AppTime::GetStamp();
  return dravik::Format("{0:000.000}/{1} [{2}] {3}", now.time, now.frame, tag, text);
}

void Log2::DebugLog(std::string_view text) {
  constexpr size_t kPieceLength = 1024;
  const std::u16string units = ToUtf16(text);
  for (std::u16string_view rest = units; !rest.empty();) {
    size_t length = rest.size();
    if (length > kPieceLength) {
      // The search runs back from index 1024. With the last newline at 900 the piece takes 901
      // units, newline included, so the next piece starts on a fresh line.
      const size_t newline = rest.rfind(u'\n', kPieceLength);
      length = newline == rest.npos ? kPieceLength : newline + 1;
    }
    HostLog::Info(ToUtf8(rest.substr(0, length)));
    rest.remove_prefix(length);
  }
}

}  // namespace dravik
