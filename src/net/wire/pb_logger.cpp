/*
 * Holds the shared console logger and prints each line with `puts`, which adds the line break.
 */
#include "net/wire/pb_logger.h"

#include <cstdio>

#include "base/text/format.h"

namespace dravik {

PBLoggerConsole PBLoggerConsole::g_PBLoggerConsole;

void PBLoggerConsole::WriteLog(std::string_view level, std::string_view tag, std::string_view text) {
  std::puts(Format("[{0}] {1} {2}", level, tag, text).c_str());
}

}  // namespace dravik
