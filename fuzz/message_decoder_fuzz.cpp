// Any payload gives a record or an error, and what was decoded encodes to bytes that decode to the same again.

#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/wire/pb_logger.h"

namespace dravik {
namespace {

struct Item : IPBData {
  RECORD(Item);
  FIELD(1, Required<uint32_t>, id);
  FIELD(2, Optional<int16_t>, count);
};

struct Node : IPBData {
  RECORD(Node);
  FIELD(1, Optional<int32_t>, number);
  FIELD(2, Optional<uint64_t>, wide);
  FIELD(3, Optional<float>, rate);
  FIELD(4, Repeated<std::string>, names);
  FIELD(5, Optional<Bytes>, blob);
  FIELD(7, Repeated<Node>, children);
  FIELD(8, IntHash<int32_t>, counts);
  FIELD(9, IntHash<Item>, items);
  FIELD(10, Repeated<bool>, flags);
  FIELD(12, Ref<Item>, item);
};

Optional<Bytes> DecodeAndEncode(ByteView payload) {
  try {
    const Ref<IPBData> record = CPBDecode::Decode(&GetPBMsgInfo<Node>(), payload).record;
    if (record) return CPBEncode::ToPayload(*record);
  } catch (const Error&) {
    // An error is as good an answer as a record.
  }
  return std::nullopt;
}

}  // namespace
}  // namespace dravik

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  PBLoggerConsole::g_bDumpTableTxt = true;
  const Optional<Bytes> encoded = DecodeAndEncode({data, size});
  if (encoded && DecodeAndEncode(*encoded) != encoded) std::abort();
  return 0;
}
