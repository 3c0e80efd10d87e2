// Another player names a language text and sends the parameters that fill it: the first line stands for the text,
// the rest is the parameters as they come. Every parameter goes in at most at each of the text's places.

#include "core/module/base_mm.h"
#include "features/chat/chat_model.h"
#include "resource/lang/localization_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  // The game keeps one language table for its life.
  static const Ref<LocalizationManager> texts = [] {
    Ref<LocalizationManager> manager = New<LocalizationManager>();
    BaseMM::localize = manager;
    return manager;
  }();
  const std::string_view input = AsText({data, size});
  const size_t line_end = std::min(input.find('\n'), input.size());
  const std::string_view text = input.substr(0, line_end);
  texts->AddTexts({{"chat_text_fuzz", std::string(text)}});

  const auto item = New<ChatMessageItem>();
  item->langid = "chat_text_fuzz";
  item->langparams = input.substr(std::min(line_end + 1, input.size()));
  const std::string shown = ChatUtils::GetChatText(*item, true, false);
  // A resolved reference is a table's title or a language text's name, neither longer than this.
  constexpr size_t kLongestReference = 64;
  if (shown.size() > text.size() * (item->langparams.size() + kLongestReference) + text.size()) std::abort();
  return 0;
}
