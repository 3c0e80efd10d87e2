// Chat lines come from other players, markup and all.

#include "platform/font/glyph_generator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  const std::u16string text = ToUtf16(AsText({data, size}));
  GlyphGenerator generator;
  const GlyphSettings settings{.font = Font::Default(), .font_size = 12, .rich_text = true, .scale_factor = 0.5F};
  // A text that is accepted gives one character more than it has UTF-16 units, markup included:
  // "ab" must give 3. Refusing a text is no failure.
  if (generator.Populate(text, settings) && generator.characters().size() != std::ssize(text) + 1) std::abort();
  return 0;
}
