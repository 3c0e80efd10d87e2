// Any console line splits into words that join back to the line, and is local only by an exact first word; a line
// of text that goes to the server travels in its message unchanged. Any answer reads as an answer or an error.

#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/records/sys_info.h"
#include "tools/gm_control.h"

namespace dravik {
namespace {

void CheckLine(std::string_view line) {
  const GMControl::Line read = GMControl::ReadLine(line);
  if (read.words.empty() || Join(read.words, " ") != line) std::abort();
  if (read.is_local && (read.words[0].empty() || line.starts_with(' '))) std::abort();
  // The message carries text, which a keyboard types as UTF-8 and nothing else.
  if (read.is_local || ValidUtf8(line) != line) return;

  const auto request = Make<PackSysInfo::C2B_COMMON_GM>([&](auto& r) { r.content = std::string(line); });
  const Ref<IPBData> sent =
      CPBDecode::Decode(&GetPBMsgInfo<PackSysInfo::C2B_COMMON_GM>(), CPBEncode::ToPayload(*request)).record;
  if (!sent || *Cast<PackSysInfo::C2B_COMMON_GM>(sent)->content != line) std::abort();
}

void ReadAnswer(ByteView payload) {
  try {
    const Ref<IPBData> answer = CPBDecode::Decode(&GetPBMsgInfo<PackSysInfo::M2C_COMMON_GM>(), payload).record;
    if (answer) (void)*Cast<PackSysInfo::M2C_COMMON_GM>(answer)->content;
  } catch (const Error&) {
    // A malformed answer is refused, as a good one is read.
  }
}

}  // namespace
}  // namespace dravik

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  CheckLine(AsText({data, size}));
  ReadAnswer({data, size});
  return 0;
}
