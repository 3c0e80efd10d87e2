// A history line that reads as a message is written as one line that reads back to the same line.

#include "features/chat/chat_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  const Ref<ChatMessageItem> item = ChatHistoryData::ParseJsonStr(AsText({data, size}));
  if (!item) return 0;
  const std::string line = ChatHistoryData::GetJsonStr(item);
  const Ref<ChatMessageItem> again = ChatHistoryData::ParseJsonStr(line);
  if (line.find('\n') != std::string::npos || !again || ChatHistoryData::GetJsonStr(again) != line) std::abort();
  return 0;
}
