/*
 * Takes any bytes as text. The typed decoder must get through it without throwing, for an object
 * and for a keyed map, while the untyped one may refuse it with `Error`.
 */
#include "data/json/json_decoder.h"
#include "data/json/simple_json.h"
#include "data/server_entity/gang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  const std::string_view text = AsText({data, size});
  myjson::JsonDecoder::Decode<Ref<server_entity::Gang>>(text);
  myjson::JsonDecoder::Decode<OrderedMap<int32_t, ValueList>>(text);
  try {
    myjson::SimpleJson::Decode(text);
  } catch (const Error&) {
  }
  return 0;
}
