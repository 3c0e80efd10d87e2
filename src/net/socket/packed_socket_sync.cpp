#include "net/socket/packed_socket_sync.h"

#include "core/app/app_utils.h"
#include "net/socket/net_settings.h"

namespace dravik::Net {

void PackedSocket_Sync::Start(const std::string& ip, int port) {
  State expected = State::None;
  if (!_state.compare_exchange_strong(expected, State::Connecting)) return;
  const FrameFormat frame{HeadSize, static_cast<size_t>(_min_packet_size), NetSettings::max_packet_size};
  _stream.Start({.host = ip, .port = port, .frame = frame});
}

bool PackedSocket_Sync::IsConnected() const {
  const State state = _state;
  return state == State::Connected || (state == State::Connecting && _stream.IsOwnThread());
}

void PackedSocket_Sync::Send(Bytes packet) {
  if (IsConnected() && _stream.Send(std::move(packet)) >= kMaxSendQueue) SetError("too many send-pack");
}

void PackedSocket_Sync::Close(const std::string& msg) {
  const bool was_open = _state.exchange(State::Closed) != State::Closed;
  _stream.Stop();
  if (!was_open) return;
  try {
    OnClose(msg);
  } catch (const std::exception& error) {
    SetError("Close: {0}", error.what());
  }
}

void PackedSocket_Sync::Fail(const std::string& text) {
  OnError(text);
  Close(text);
}

void PackedSocket_Sync::OnStreamConnected() {
  OnConnect();
  State expected = State::Connecting;
  _state.compare_exchange_strong(expected, State::Connected);
}

void PackedSocket_Sync::OnStreamFailed(const PacketStream::Failure& failure) {
  if (!AppUtils::IsAppQuit) Fail(failure.Text());
}

}  // namespace dravik::Net
