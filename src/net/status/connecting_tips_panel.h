#pragma once

namespace dravik {

// TODO(net/status): show that the client is waiting for the server.
class ConnectingTipsPanel {
 public:
  static void ShowConnectingPanel(bool show) {}
};

}  // namespace dravik
