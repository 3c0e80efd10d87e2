#pragma once

#include "platform/font/glyph_generator.h"

namespace dravik {

// TODO(ui/common): show the message boxes.
class CommonMessagePanel : public Object {
 public:
  static Ref<CommonMessagePanel> ShowOk(std::string title, std::string desc, Action<> surefun,
                                        std::string dialogId = {}, int32_t confirm_timeout_sec = 0,
                                        TextAnchor intro_align = TextAnchor::UpperCenter) {
    return nullptr;
  }
};

}  // namespace dravik
