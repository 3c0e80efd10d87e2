/*
 * Collects sprite names in a buffer whose slots are made once and reused after a reset.
 */
#include "ui/text/string_list_builder.h"

#include "ui/widgets/core/misc.h"

namespace dravik {

void StringListBuilder::AppendString(std::string text) {
  // The count rises only after the store, so a name beyond the capacity throws and leaves the list
  // as it was.
  _strings[_count] = std::move(text);
  ++_count;
}

void StringListBuilder::AppendChar(std::string_view format, char16_t character) {
  AppendString(Format(format, Misc::EncodeUrl(character)));
}

void StringListBuilder::AppendCharList(std::string_view format, std::string_view characters) {
  for (const char16_t character : ToUtf16(characters)) AppendChar(format, character);
}

void StringListBuilder::AppendNumber(std::string_view format, bool has_plus, int number) {
  // Zero gets no plus. With a plus, 12 takes three slots: the sign, then "1" and "2".
  if (has_plus && number > 0) AppendChar(format, u'+');
  AppendCharList(format, ToText(number));
}

}  // namespace dravik
