#pragma once

#include "core/module/control_base.h"

namespace dravik {

class DownloadItem2;

/// Loads the language's font, and sets the text layout that the language needs.
class FontManager : public ControlBase {
 public:
  static constexpr std::string_view USER = "FontManager";
  /// For a language without a font of its own.
  static constexpr std::string_view DefaultFontName = "font_en";

  static std::string FontName();
  /// A failure goes to `BaseLoaderControl::LoadingException`, and the UI keeps the font it had.
  Routine InitFont();

 private:
  Ref<DownloadItem2> _font_item;
};

}  // namespace dravik
