#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

struct ChatMessageItem;

// TODO(chat): the last messages of the channels, and the button that opens the chat.
/// The strip of the latest chat lines on a screen.
class ChatLogic : public UILogic {
 public:
  /// The strips' text area is open; shared by every strip.
  static inline bool max_mode = true;
  bool ShowChatBtn = false;
};

}  // namespace dravik
