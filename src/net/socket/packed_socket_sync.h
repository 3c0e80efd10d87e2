#pragma once

#include "core/log/log.h"
#include "net/socket/packet_stream.h"

namespace dravik::Net {

/// A connection on a thread of its own that hands each whole packet to `OnPack`. It is used once: `Closed` is final.
/// Any thread may call.
class PackedSocket_Sync : public Object, private PacketStream::Listener {
 public:
  enum class State { None, Connecting, Connected, Closed };

  /// The length field.
  static constexpr int HeadSize = 4;
  /// So many waiting packets mean that the peer has stopped reading.
  static constexpr int kMaxSendQueue = 100;

  /// Does nothing unless the state is `None`.
  void Start(const std::string& ip, int port);
  /// Ignored unless connected.
  void Send(Bytes packet);
  /// Closes once, from any state. Unless the socket's own thread calls, no `OnPack` runs after the return.
  void Close(const std::string& msg);
  /// The error path: `OnError`, then `Close`.
  void SetError(std::string_view format, const auto&... args) { Fail(LogText(format, args...)); }

  bool IsConnected() const;
  bool IsClosed() const { return _state == State::Closed; }
  int GetSendQueueSize() const { return IsConnected() ? _stream.QueueSize() : 0; }
  PacketStream::Traffic GetTraffic() const { return _stream.GetTraffic(); }

 protected:
  /// A packet shorter than `min_packet_size` takes the error path.
  explicit PackedSocket_Sync(int min_packet_size = HeadSize) : _min_packet_size(min_packet_size) {}
  /// The final class's destructor must call this, before the members that its hooks use are gone.
  void StopThread() { _stream.Stop(); }

  /// Other threads see the socket connected only after this, so what it sends is first on the wire.
  virtual void OnConnect() {}
  virtual void OnError(const std::string& msg) {}
  virtual void OnClose(const std::string& msg) {}
  /// On the socket's thread, with the length field in front. An exception takes the error path.
  virtual void OnPack(Bytes buffer) = 0;

 private:
  void Fail(const std::string& text);
  void OnStreamConnected() final;
  void OnStreamPacket(Bytes packet) final { OnPack(std::move(packet)); }
  void OnStreamFailed(const PacketStream::Failure& failure) final;

  int _min_packet_size;
  std::atomic<State> _state = State::None;
  PacketStream _stream{*this};
};

}  // namespace dravik::Net
