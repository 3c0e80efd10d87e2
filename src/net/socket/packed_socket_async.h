#pragma once

#include "net/socket/packet_stream.h"

namespace dravik::Net {

/// The same frames as `PackedSocket_Sync` on a connection that can be started again, sends without delay, queues
/// without a limit and counts its bytes. The game's own connections do not use it. Its hooks run on the connection's
/// thread, which may send and close; only the owner's thread starts it.
class PackedSocket_Async : public Object, private PacketStream::Listener {
 public:
  static constexpr int HeadSize = 4;

  /// Closes the previous connection first.
  void Start(const std::string& ip, int port);
  /// What is sent while connecting waits for the connection.
  void Send(Bytes packet);
  /// At any time; `OnClose` runs only if the socket was connected.
  void Close(const std::string& msg);
  void SetError(std::string_view text);

  bool IsConnected() const { return _state == State::kConnected; }
  bool IsClosed() const { return _state == State::kClosed; }
  int GetSendQueueSize() const { return _stream->QueueSize(); }
  int64_t TotalSendSize() const { return _earlier_sent + _stream->GetTraffic().sent_bytes; }
  int64_t TotalRecvSize() const { return _earlier_received + _stream->GetTraffic().received_bytes; }

 protected:
  explicit PackedSocket_Async(std::string name) : _name(std::move(name)) {}
  /// The final class's destructor must call this, before the members that its hooks use are gone.
  void Finalize() { Close("~PackedSocket()"); }

  virtual void OnError(const std::string& msg) {}
  virtual void OnClose(const std::string& msg) {}
  virtual void OnConnect() {}
  /// The length field in front of the buffer is zeroed.
  virtual void OnPack(Bytes buffer) = 0;

 private:
  enum class State { kClosed, kConnecting, kConnected };

  std::unique_ptr<PacketStream> NewStream() { return std::make_unique<PacketStream>(static_cast<Listener&>(*this)); }
  void OnStreamConnected() final;
  void OnStreamPacket(Bytes packet) final;
  void OnStreamFailed(const PacketStream::Failure& failure) final;

  std::string _name;
  std::atomic<State> _state = State::kClosed;
  int64_t _earlier_sent = 0;
  int64_t _earlier_received = 0;
  std::unique_ptr<PacketStream> _stream = NewStream();
};

/// Turns two byte totals into what they grew by in the last second.
class BandwidthStat {
 public:
  void Update(int64_t total_send, int64_t total_recv);

  int64_t NumSend() const { return _num_send; }
  int64_t NumRecv() const { return _num_recv; }

 private:
  int64_t _num_send = 0;
  int64_t _num_recv = 0;
  double _last_time = 0;
  int64_t _last_send = 0;
  int64_t _last_recv = 0;
};

}  // namespace dravik::Net
