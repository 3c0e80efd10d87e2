#include "net/proxy/packed_socket.h"

#include "core/app/app_utils.h"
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

void PackedSocket::Connect() {
  State expected = State::None;
  if (_state.compare_exchange_strong(expected, State::Connecting)) {
    _stream.Start({_param.ip, _param.port, _param.nodelay, _frame});
  }
}

void PackedSocket::Send(Bytes packet) {
  if (!IsConnected()) return;
  _scrambler.Apply(packet);
  if (_stream.Send(std::move(packet)) >= MAX_SEND_PACK) Log::LogError("too many send-pack");
}

void PackedSocket::Close(const std::string& msg) {
  if (_state == State::None) throw UsageError("不需要 Close");
  const bool was_open = _state.exchange(State::Closed) != State::Closed;
  _stream.Stop();
  if (!was_open) return;
  try {
    OnClose(msg);
  } catch (const std::exception& error) {
    SetError("Close: {0}", error.what());
  }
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
  OnError(text);
  Close(text);
}

void PackedSocket::OnStreamConnected() {
  OnConnect();
  State expected = State::Connecting;
  _state.compare_exchange_strong(expected, State::Connected);
}

void PackedSocket::OnStreamFailed(const PacketStream::Failure& failure) {
  if (!AppUtils::IsAppQuit) Fail(failure.Text());
}

}  // namespace dravik::network
