#pragma once

#include "base/text/format.h"

namespace dravik::Net {

/// `InWaitingList` is the server's login queue. `Error` is final.
NAMED_ENUM(ConnectState, None, Connecting, InWaitingList, RegisterOK, Error);

/// What the server has said about a connection, as of one moment.
struct SocketInfo {
  ConnectState state = ConnectState::None;
  /// The text of the last state change; in `Error`, the first error.
  std::string msg;
  /// The player's place in the login queue.
  int32_t QueueSize = 0;
  bool IsMaintain = false;
  /// By this machine's clock.
  DateTime MaintainEndTime;
  /// Another login took the account over.
  bool IsKickByOther = false;

  std::string ToString() const {
    return Format("SocketInfo, state:{0}, msg:{1}, queueSize:{2}", state, msg, QueueSize);
  }
};

}  // namespace dravik::Net
