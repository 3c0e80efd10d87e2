#pragma once

namespace dravik {

// TODO(net/status): tell the player that the connection is lost.
class NetworkStatusPanel {
 public:
  static void ShowDisconnect(bool show, bool is_kick_by_other) {}
};

}  // namespace dravik
