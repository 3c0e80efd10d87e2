#pragma once

#include "core/log/log.h"
#include "net/socket/packet_stream.h"

namespace dravik {

/// What the socket classes share over one `PacketStream`: they connect once, close once, and send every failure down
/// one error path. Each adds its own frames, checks and packet hook. Any thread may call.
class StreamSocket : public Object, private PacketStream::Listener {
 public:
  enum class State { None, Connecting, Connected, Closed };

  /// Closes once, and throws `UsageError` on a socket that was never started. Unless the socket's own thread calls, no
  /// packet arrives after the return.
  void Close(const std::string& msg);

  bool IsClosed() const { return _state == State::Closed; }

 protected:
  /// Does nothing unless the state is `None`.
  void Open(PacketStream::Options options);
  /// The final class's destructor must call this, before the members that its hooks use are gone.
  void StopThread() { _stream.Stop(); }
  /// The error path: `OnError`, then `Close`.
  void SetError(std::string_view format, const auto&... args) { Fail(LogText(format, args...)); }
  virtual void Fail(const std::string& text);

  State GetState() const { return _state; }
  PacketStream& Stream() { return _stream; }
  const PacketStream& Stream() const { return _stream; }

  /// Other threads see the socket connected only after this, so what it sends is first on the wire.
  virtual void OnConnect() {}
  virtual void OnError(const std::string& msg) {}
  virtual void OnClose(const std::string& msg) {}

 private:
  void OnStreamConnected() final;
  void OnStreamFailed(const PacketStream::Failure& failure) final;

  std::atomic<State> _state = State::None;
  PacketStream _stream{*this};
};

}  // namespace dravik
