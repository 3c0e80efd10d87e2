/*
 * Wraps non-blocking Linux sockets so that connecting and waiting can be interrupted by a
 * `WakeSignal`. `Connect` resolves the host and tries its addresses in turn; later,
 * `SendQueue::Flush` writes until the system takes no more, and the owner waits in
 * `WakeSignal::Wait` before it tries again. System errors surface as `IoError`.
 */
#include "net/socket/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace dravik {
namespace {

constexpr auto kStopCheckInterval = std::chrono::milliseconds(10);

// `error` is a `getaddrinfo` code, not an `errno`, so its text comes from `gai_strerror`.
struct LookUp {
  int error = 0;
  std::vector<sockaddr_storage> addresses;
};

LookUp LookUpHost(const std::string& host, int port, int flags) {
  const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV,
                       .ai_family = Contains(host, ":") ? AF_INET6 : AF_INET,
                       .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  LookUp result{.error = getaddrinfo(host.c_str(), ToText(port).c_str(), &hints, &found)};
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    std::memcpy(&result.addresses.emplace_back(), entry->ai_addr, entry->ai_addrlen);
  }
  if (found) freeaddrinfo(found);
  return result;
}

std::vector<sockaddr_storage> Resolve(const std::string& host, int port, const WakeSignal& signal) {
  if (port < 0 || port > UINT16_MAX) throw IoError(Format("{0} is not a port", port));
  // A numeric address is settled here, without a look-up thread.
  LookUp result = LookUpHost(host, port, AI_NUMERICHOST);
  if (result.error == 0) return result.addresses;

  // Nothing interrupts a name look-up, so it gets a thread that a stop can leave behind.
  std::packaged_task<LookUp()> look_up([=] { return LookUpHost(host, port, 0); });
  // The task holds copies of its arguments and its future does not block when destroyed, so a stop
  // can return while the look-up still runs.
  std::future<LookUp> answer = look_up.get_future();
  std::thread(std::move(look_up)).detach();
  while (answer.wait_for(kStopCheckInterval) != std::future_status::ready) {
    if (signal.IsStopRequested()) return {};
  }
  result = answer.get();
  if (result.error != 0) throw IoError(gai_strerror(result.error));
  return result.addresses;
}

/// The error number of the attempt, or 0.
int AwaitConnection(const TcpSocket& socket, const sockaddr_storage& address, const WakeSignal& signal) {
  if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return 0;
  if (errno != EINPROGRESS) return errno;
  const WakeSignal::Watched watched{&socket, true};
  // False also means a mere wake, such as a packet queued while connecting, so the wait goes on
  // unless a stop was requested.
  while (!signal.Wait({&watched, 1})) {
    if (signal.IsStopRequested()) return ECANCELED;
  }
  int error = 0;
  socklen_t size = sizeof(error);
  // Writability says that the attempt has ended, not how; `SO_ERROR` holds the outcome.
  return getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

size_t Transferred(ssize_t result) {
  if (result >= 0) return result;
  // 0 means that nothing could be moved now, and the caller should wait and retry.
  if (errno == EAGAIN || errno == EINTR) return 0;
  ThrowSystemError(errno);
}

}  // namespace

void ThrowSystemError(int error) { throw IoError(std::system_category().message(error)); }

Descriptor::Descriptor(int fd) : _fd(fd) {
  // Reads `errno`, so the descriptor must come straight from the system call that made it.
  if (fd < 0) ThrowSystemError(errno);
}

Descriptor::~Descriptor() {
  if (_fd >= 0) close(_fd);
}

WakeSignal::WakeSignal() : _event(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

// The event counts up until it is read, so a wake that comes before the wait is not lost, and
// several merge into one.
void WakeSignal::Wake() const { eventfd_write(_event.fd(), 1); }

void WakeSignal::RequestStop() {
  // Set before the wake, so that the thread it rouses sees the flag.
  _stop = true;
  Wake();
}

bool WakeSignal::Wait(std::span<const Watched> sockets, int timeout_ms) const {
  std::vector<pollfd> entries{{_event.fd(), POLLIN}};
  for (const auto& [socket, for_writing] : sockets) {
    entries.push_back({socket->fd(), static_cast<int16_t>(for_writing ? POLLIN | POLLOUT : POLLIN)});
  }
  const int ready = poll(entries.data(), entries.size(), timeout_ms);
  if (ready < 0 && errno != EINTR) ThrowSystemError(errno);
  const bool woken = entries.front().revents != 0;
  // Reading resets the event; left set, it would end every later `poll` at once.
  if (eventfd_t count = 0; woken) eventfd_read(_event.fd(), &count);
  // The event's own entry does not count: a wake alone gives 1 > 1, false, and a wake with one
  // ready socket 2 > 1, true. A timeout or an interrupted `poll` is false too.
  return ready > (woken ? 1 : 0);
}

TcpSocket TcpSocket::Connect(const std::string& host, int port, const WakeSignal& signal) {
  // Stands if the look-up gives no address; otherwise the last attempt's error is thrown.
  int error = EHOSTUNREACH;
  for (const sockaddr_storage& address : Resolve(host, port, signal)) {
    if (signal.IsStopRequested()) break;
    TcpSocket attempt(socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP));
    error = AwaitConnection(attempt, address, signal);
    if (error == 0) return attempt;
  }
  // A stop gives an empty socket instead of an error, so the caller must check for it.
  if (signal.IsStopRequested()) return {};
  ThrowSystemError(error);
}

void TcpSocket::SetNoDelay(bool no_delay) const {
  const int value = no_delay ? 1 : 0;
  setsockopt(fd(), IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value));
}

size_t TcpSocket::Send(ByteView bytes) const {
  // `MSG_NOSIGNAL` turns a write to a broken connection into an error instead of a signal that
  // would end the process.
  return Transferred(send(fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

Optional<size_t> TcpSocket::Receive(std::span<uint8_t> room) const {
  const ssize_t result = recv(fd(), room.data(), room.size(), 0);
  // 0 from `recv` means that the peer has closed, provided `room` is not empty; an empty room
  // would look the same.
  if (result == 0) return std::nullopt;
  return Transferred(result);
}

void TcpSocket::Shutdown() const { shutdown(fd(), SHUT_RDWR); }

// Sends in order and remembers a partial send in `_offset`. If 600 of 1000 bytes go out, the next
// call goes on at byte 600. When `Send` throws, the packet and offset stay as they were.
void SendQueue::Flush(const TcpSocket& socket) {
  while (!empty()) {
    Bytes& first = _packets[_first];
    const size_t sent = socket.Send(ByteView(first).subspan(_offset));
    _offset += sent;
    _sent_bytes += static_cast<int64_t>(sent);
    if (_offset < first.size()) return;
    Keep(std::move(first));
    _offset = 0;
    ++_sent_packets;
    // The gone ones are dropped once they are half the list, so that a peer that is always behind does not grow it.
    if (++_first * 2 >= _packets.size()) {
      // With four packets, the second one gone gives 2 * 2 >= 4: two are erased and two stay.
      _packets.erase(_packets.begin(), _packets.begin() + static_cast<ptrdiff_t>(_first));
      _first = 0;
    }
  }
}

// The sent totals are kept, so traffic can still be read after a stop.
void SendQueue::Clear() {
  _packets.clear();
  _first = 0;
  _offset = 0;
  _spares.clear();
}

Bytes SendQueue::TakeSpare() {
  if (_spares.empty()) return {};
  Bytes spare = std::move(_spares.back());
  _spares.pop_back();
  return spare;
}

void SendQueue::Keep(Bytes sent) {
  // Judged by capacity, since that is the memory a spare holds on to even when emptied.
  if (_spares.size() == kSpares || sent.capacity() > kSpareBytes) return;
  sent.clear();
  _spares.push_back(std::move(sent));
}

}  // namespace dravik
