#pragma once

#include "net/socket/scrambler.h"
#include "net/socket/stream_socket.h"

/// A second transport, for a game proxy. The game's own connections do not use it.
namespace dravik::network {

struct SocketParam {
  int size_bytes() const { return is_big_size ? 4 : 2; }

  std::string name;
  std::string ip;
  int port = 0;
  /// The length field has four bytes, not two.
  bool is_big_size = false;
  bool nodelay = false;
};

/// A connection on a thread of its own that scrambles what it sends and hands each whole packet to `OnRecv`.
class PackedSocket : public StreamSocket {
 public:
  /// So many waiting packets are worth a log line.
  static constexpr int MAX_SEND_PACK = 100;

  void Connect();
  /// Takes a whole packet, and ignores it unless connected. One thread at a time.
  void Send(Bytes packet);

  const SocketParam& Param() const { return _param; }
  const std::string& Name() const { return _param.name; }
  bool IsBigSize() const { return _param.is_big_size; }
  bool IsConnected() const { return GetState() == State::Connected; }
  /// The first error.
  Optional<std::string> Error() const;
  bool HasError() const { return Error().has_value(); }
  int GetSendQueueSize() const { return IsConnected() ? Stream().QueueSize() : 0; }

  // Since the last `ClearStatistics`; for the main thread.
  int64_t TotalSendSize() const { return Counted(&Traffic::sent_bytes); }
  int64_t TotalRecvSize() const { return Counted(&Traffic::received_bytes); }
  int64_t BeginSendCount() const { return EndSendCount() + (GetSendQueueSize() > 0 ? 1 : 0); }
  int64_t EndSendCount() const { return Counted(&Traffic::sent_packets); }
  /// A connected socket is always waiting for one more packet.
  int64_t BeginRecvCount() const { return EndRecvCount() + (IsConnected() ? 1 : 0); }
  int64_t EndRecvCount() const { return Counted(&Traffic::received_packets); }
  void ClearStatistics() { _cleared = Stream().GetTraffic(); }

  bool is_open_detail_log = false;

 protected:
  /// A packet shorter than `min_packet_size` is an error.
  explicit PackedSocket(SocketParam param, int min_packet_size = 0);

  /// On the socket's thread, with the length field in front.
  virtual void OnRecv(Bytes buffer) = 0;

 private:
  using Traffic = PacketStream::Traffic;

  int64_t Counted(int64_t Traffic::* total) const { return Stream().GetTraffic().*total - _cleared.*total; }
  /// Only the first error calls `OnError` and closes.
  void Fail(const std::string& text) override;
  void OnStreamPacket(Bytes packet) final { OnRecv(std::move(packet)); }

  const SocketParam _param;
  const FrameFormat _frame;
  Scrambler _scrambler;
  Traffic _cleared;
  mutable std::mutex _error_mutex;
  Optional<std::string> _error;
};

}  // namespace dravik::network
