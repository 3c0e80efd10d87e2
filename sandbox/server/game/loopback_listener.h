#pragma once

#include "net/socket/tcp_socket.h"

namespace dravik::sandbox {

inline constexpr char kLoopbackHost[] = "127.0.0.1";

/// Accepts connections from this machine only.
class LoopbackListener : public Descriptor {
 public:
  /// Port 0 takes any free one. Throws `IoError`.
  explicit LoopbackListener(int port = 0);

  int Port() const { return _port; }
  /// An empty socket when nobody is waiting.
  TcpSocket Accept() const;

 private:
  int _port;
};

}  // namespace dravik::sandbox
