#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

// TODO(chat): the last messages of the channels, and the button that opens the chat.
/// The strip of the latest chat lines on a screen.
class ChatLogic : public UILogic {
 public:
  bool ShowChatBtn = false;
};

}  // namespace dravik
