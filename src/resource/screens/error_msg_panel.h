#pragma once

#include "base/base.h"

namespace dravik {

// TODO(resource/screens): show the text, with a button that runs the callback.
class ErrorMsgPanel : public Object {
 public:
  static Ref<ErrorMsgPanel> ShowError(Action<> callback, std::string_view error) { return nullptr; }
};

}  // namespace dravik
