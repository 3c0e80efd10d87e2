/*
 * Opens a framed connection once and limits its send queue. A peer that leaves 100 packets waiting
 * is treated as failed.
 */
#include "net/socket/packed_socket_sync.h"

#include "net/socket/net_settings.h"

namespace dravik::Net {

void PackedSocket_Sync::Start(const std::string& ip, int port) {
  const FrameFormat frame{HeadSize, static_cast<size_t>(_min_packet_size), NetSettings::max_packet_size};
  Open({.host = ip, .port = port, .frame = frame});
}

bool PackedSocket_Sync::IsConnected() const {
  const State state = GetState();
  // During `OnConnect` the state is still `Connecting`, yet the hook may already send.
  return state == State::Connected || (state == State::Connecting && Stream().IsOwnThread());
}

void PackedSocket_Sync::Send(Bytes packet) {
  if (IsConnected() && Stream().Send(std::move(packet)) >= kMaxSendQueue) SetError("too many send-pack");
}

}  // namespace dravik::Net
