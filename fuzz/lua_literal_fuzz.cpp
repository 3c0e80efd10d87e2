/*
 * Parses any text with LuaParse2, where only an Error may be thrown.
 */
#include "data/text/lua_parse2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  try {
    LuaParse2::ParseString(AsText({data, size}));
  } catch (const Error&) {
  }
  return 0;
}
