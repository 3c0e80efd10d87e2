/*
 * Runs a restartable packet connection by giving each start a fresh `PacketStream`. The stream's
 * callbacks move `_state` from connecting to connected, strip the length and turn failures into
 * `OnError` followed by `Close`. Byte totals are carried over from stream to stream.
 */
#include "net/socket/packed_socket_async.h"

#include "net/socket/net_settings.h"
#include "platform/host/clock.h"

namespace dravik::Net {
namespace {

std::string_view FailurePrefix(PacketStream::Failure::Step step) {
  using enum PacketStream::Failure::Step;
  switch (step) {
    case kConnect: return "Connect: ";
    case kConnected: return "OnConnect: ";
    case kSend: return "ContinueSend: ";
    case kRead: return "OnRead, exception:";
    case kPeerClosed: return "OnRead: bytesRead is zero! error:";
  }
}

}  // namespace

void PackedSocket_Async::Start(const std::string& ip, int port) {
  // A hook runs on the old stream's thread, which cannot join itself, so replacing the stream
  // there would destroy a running thread.
  if (_stream->IsOwnThread()) throw UsageError("a socket cannot be started again from its own hooks");
  Close("Connect");
  // Both totals must be read before `_stream` is replaced, since a new stream counts from 0.
  _earlier_sent = TotalSendSize();
  _earlier_received = TotalRecvSize();
  _stream = NewStream();
  _state = State::kConnecting;
  _stream->Start({ip, port, true, {HeadSize, HeadSize, NetSettings::max_packet_size}});
}

void PackedSocket_Async::Send(Bytes packet) { _stream->Send(std::move(packet)); }

void PackedSocket_Async::Close(const std::string& msg) {
  // The exchange lets one caller see `kConnected`, so `OnClose` runs once per connection. If it
  // throws, `SetError` comes back here, finds `kClosed` and goes no deeper.
  const bool was_connected = _state.exchange(State::kClosed) == State::kConnected;
  _stream->Stop();
  try {
    if (was_connected) OnClose(msg);
  } catch (const std::exception& error) {
    SetError(Format("Close: {0}", error.what()));
  }
}

void PackedSocket_Async::SetError(std::string_view text) {
  const std::string msg = Format("Error, msg:{0}, sock:{1}", text, _name);
  OnError(msg);
  Close(msg);
}

void PackedSocket_Async::OnStreamConnected() {
  State expected = State::kConnecting;
  // Fails when a `Close` came first, and then `OnConnect` is skipped.
  if (_state.compare_exchange_strong(expected, State::kConnected)) OnConnect();
}

void PackedSocket_Async::OnStreamPacket(Bytes packet) {
  std::fill_n(packet.begin(), HeadSize, 0);
  OnPack(std::move(packet));
}

void PackedSocket_Async::OnStreamFailed(const PacketStream::Failure& failure) {
  SetError(Format("{0}{1}", FailurePrefix(failure.step), failure.message));
}

void BandwidthStat::Update(int64_t total_send, int64_t total_recv) {
  const double now = HostClock::RealTime();
  if (now - _last_time < 1) return;
  // Totals of 1000 and then 1600 give 600, the growth since the last accepted update.
  _num_send = total_send - std::exchange(_last_send, total_send);
  _num_recv = total_recv - std::exchange(_last_recv, total_recv);
  _last_time = now;
}

}  // namespace dravik::Net
