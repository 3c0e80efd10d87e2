#include "net/proxy/my_ping.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>

#include "platform/host/clock.h"

namespace dravik::network {
namespace {

constexpr float kProbeSeconds = 3;
/// An echo's head. On a ping socket the system fills in all of it but the type, and delivers only the matching reply.
using Echo = std::array<uint8_t, 8>;

/// The socket on which the reply arrives; empty when the echo could not be sent.
Descriptor SendEcho(const std::string& address) {
  const addrinfo hints{.ai_flags = AI_NUMERICHOST};
  addrinfo* target = nullptr;
  if (getaddrinfo(address.c_str(), nullptr, &hints, &target) != 0) return {};
  const ScopeExit free_target([&] { freeaddrinfo(target); });

  const bool is_v6 = target->ai_family == AF_INET6;
  const int fd =
      socket(target->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, is_v6 ? +IPPROTO_ICMPV6 : +IPPROTO_ICMP);
  if (fd < 0) return {};
  Descriptor ping(fd);
  const Echo request{static_cast<uint8_t>(is_v6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO)};
  if (sendto(fd, request.data(), request.size(), 0, target->ai_addr, target->ai_addrlen) < 0) return {};
  return ping;
}

bool HasReply(const Descriptor& ping) {
  Echo reply;
  return ping && recv(ping.fd(), reply.data(), reply.size(), 0) > 0;
}

}  // namespace

bool MyPing::IsDone() {
  for (; _finished < results.size(); ++_finished, _probe.reset()) {
    if (!_probe) {
      _probe = Probe{.socket = SendEcho(_address), .deadline = HostClock::Time() + kProbeSeconds};
      _probe->stopwatch.Start();
    }
    if (HasReply(_probe->socket)) results[_finished] = static_cast<int>(_probe->stopwatch.ElapsedMilliseconds());
    else if (HostClock::Time() > _probe->deadline) results[_finished] = kNoAnswer;
    else return false;
  }
  return true;
}

}  // namespace dravik::network
