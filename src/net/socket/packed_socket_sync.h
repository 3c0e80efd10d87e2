#pragma once

#include "net/socket/stream_socket.h"

namespace dravik::Net {

/// A connection on a thread of its own that hands each whole packet to `OnPack`. It is used once: `Closed` is final.
/// Any thread may call.
class PackedSocket_Sync : public StreamSocket {
 public:
  /// The length field.
  static constexpr int HeadSize = 4;
  /// So many waiting packets mean that the peer has stopped reading.
  static constexpr int kMaxSendQueue = 100;

  /// Does nothing unless the state is `None`.
  void Start(const std::string& ip, int port);
  /// Ignored unless connected.
  void Send(Bytes packet);
  using StreamSocket::SetError;

  bool IsConnected() const;
  int GetSendQueueSize() const { return IsConnected() ? Stream().QueueSize() : 0; }
  PacketStream::Traffic GetTraffic() const { return Stream().GetTraffic(); }

 protected:
  /// A packet shorter than `min_packet_size` takes the error path.
  explicit PackedSocket_Sync(int min_packet_size = HeadSize) : _min_packet_size(min_packet_size) {}

  /// On the socket's thread, with the length field in front. An exception takes the error path.
  virtual void OnPack(Bytes buffer) = 0;

 private:
  void OnStreamPacket(Bytes packet) final { OnPack(std::move(packet)); }

  int _min_packet_size;
};

}  // namespace dravik::Net
