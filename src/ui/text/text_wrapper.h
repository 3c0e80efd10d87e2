#pragma once

namespace dravik {

// TODO(ui/text): break texts into lines.
class TextWrapper2 {
 public:
  /// Lines break at spaces instead of at any character. It depends on the language.
  static inline bool WrapBySpace = false;
};

}  // namespace dravik
