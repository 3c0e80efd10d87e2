#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(chat): the channels and their window.
class ChatControl : public Control {
 public:
  /// Shares an item in a channel (1 world, 2 guild).
  void SendItemShare(int32_t chattype, int32_t equipid, int32_t ch_equipid) {}
};

}  // namespace dravik
