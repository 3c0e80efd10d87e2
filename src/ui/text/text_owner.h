#pragma once

#include <string>
#include <string_view>

namespace dravik {

/// A widget that shows a string, whichever way it draws it.
struct ITextOwner {
  virtual const std::string& text() const = 0;
  virtual void set_text(std::string_view text) = 0;
};

}  // namespace dravik
