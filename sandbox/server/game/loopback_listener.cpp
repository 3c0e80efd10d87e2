/*
 * Listens on a loopback TCP port without blocking, so callers poll `Accept` for connections.
 */
#include "sandbox/server/game/loopback_listener.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace dravik::sandbox {

LoopbackListener::LoopbackListener(int port)
    : Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  const int reuse = 1;
  // Lets a restart bind the same port while old connections linger in TIME_WAIT.
  setsockopt(fd(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* any_address = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof(address);
  // `getsockname` rewrites `address` with the bound port, which the kernel picks for port 0.
  if (bind(fd(), any_address, size) != 0 || listen(fd(), SOMAXCONN) != 0 ||
      getsockname(fd(), any_address, &size) != 0) {
    ThrowSystemError(errno);
  }
  _port = ntohs(address.sin_port);
}

TcpSocket LoopbackListener::Accept() const {
  // Accepted sockets do not inherit the listener's flags on Linux, so both are given again.
  const int accepted = accept4(fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (accepted < 0) return {};
  TcpSocket socket(accepted);
  socket.SetNoDelay(true);
  return socket;
}

}  // namespace dravik::sandbox
