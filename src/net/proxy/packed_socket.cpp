/*
 * Scrambles outgoing packets before queueing them on the stream, and keeps the first error text
 * for other threads to read under a mutex.
 */
#include "net/proxy/packed_socket.h"

#include "net/socket/net_settings.h"

namespace dravik::network {
namespace {

/// The proxy counts a byte before it scrambles it, so the first byte meets the second word.
constexpr size_t kFirstKeyPosition = 1;

}  // namespace

PackedSocket::PackedSocket(SocketParam param, int min_packet_size)
    : _param(std::move(param)),
      _frame{static_cast<size_t>(_param.size_bytes()), static_cast<size_t>(min_packet_size),
             NetSettings::max_packet_size},
      _scrambler(Bytes(NetSettings::proxy_scramble_keys.begin(), NetSettings::proxy_scramble_keys.end()),
                 kFirstKeyPosition) {}

void PackedSocket::Connect() { Open({_param.ip, _param.port, _param.nodelay, _frame}); }

void PackedSocket::Send(Bytes packet) {
  // Tested before scrambling, so a dropped packet never reaches the scrambler.
  if (!IsConnected()) return;
  _scrambler.Apply(packet);
  if (Stream().Send(std::move(packet)) >= MAX_SEND_PACK) Log::LogError("too many send-pack");
}

Optional<std::string> PackedSocket::Error() const {
  const std::lock_guard lock(_error_mutex);
  return _error;
}

void PackedSocket::Fail(const std::string& text) {
  {
    const std::lock_guard lock(_error_mutex);
    if (_error) return;
    _error = text;
  }
  // Called with the mutex released, because it leads to OnError, and a handler there may call
  // Error, which takes the same mutex.
  StreamSocket::Fail(text);
}

}  // namespace dravik::network
