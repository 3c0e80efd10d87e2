#pragma once

#include "net/codec/ipb_data.h"

namespace dravik {

/// One recorded message of the server.
struct ReplayUnit {
  uint32_t op_code = 0;
  Ref<IPBData> pack;  ///< Null when its payload was empty or did not decode.
};

/// A recorded battle. Its text is "scene id|opcode*hex payload|opcode*hex payload...", the set-up first.
struct ReplayRecording {
  /// Absent when the text is malformed or holds no message.
  static Optional<ReplayRecording> Parse(std::string_view text);

  int32_t scene_id = 0;
  std::deque<ReplayUnit> units;
};

}  // namespace dravik
