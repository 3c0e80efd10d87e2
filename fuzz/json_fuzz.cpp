// Whatever reads as JSON is written as a text that reads back to the same text.

#include "platform/json/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  const std::string text = Json::Write(Json::TryRead(AsText({data, size})));
  if (Json::Write(Json::Read(text)) != text) std::abort();
  return 0;
}
