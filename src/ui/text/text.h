#pragma once

namespace dravik {

// TODO(ui/text): make this the text widget.
class Text {
 public:
  /// Texts may shrink to fit. It depends on the language.
  static inline bool EnableBestFit = false;
};

}  // namespace dravik
