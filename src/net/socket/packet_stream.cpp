/*
 * Runs one TCP connection on its own thread: connect, tell the listener, then alternate reading
 * and sending until a stop or failure. `Send` writes directly when it can and leaves the rest to
 * that thread. `_mutex` guards the socket, queue and counts, while `_thread_mutex` orders `Start`
 * against `Stop`.
 */
#include "net/socket/packet_stream.h"

namespace dravik {
namespace {

using Step = PacketStream::Failure::Step;

thread_local const PacketStream* t_own_stream = nullptr;

}  // namespace

void PacketStream::Start(Options options) {
  const std::lock_guard lock(_thread_mutex);
  // `Stop` sets its flag before it takes this mutex, so either the flag is seen here or `Stop`
  // finds the thread and joins it.
  if (_thread.joinable() || _signal.IsStopRequested()) return;
  _thread = std::thread([this, options = std::move(options)] { Run(options); });
}

int PacketStream::Send(Bytes packet) {
  const std::lock_guard lock(_mutex);
  // Checked under `_mutex`, so a packet is either refused here or in the queue when `Stop` clears
  // it.
  if (_signal.IsStopRequested()) return 0;
  _queue.Push(std::move(packet));
  ++_traffic.queued_packets;
  try {
    if (_socket) _queue.Flush(_socket);
  } catch (const IoError&) {
    // The packet stays queued, so the stream's thread meets the failure too, and reports it.
  }
  // The thread may be waiting for reading alone; waking it makes it watch for writing too.
  if (!_queue.empty()) _signal.Wake();
  return _queue.size();
}

Bytes PacketStream::TakeSpare() {
  const std::lock_guard lock(_mutex);
  return _queue.TakeSpare();
}

void PacketStream::Stop() {
  _signal.RequestStop();
  {
    const std::lock_guard lock(_mutex);
    _queue.Clear();
    // Shut down but not closed, because the stream's thread may be reading from the descriptor
    // without the lock.
    if (_socket) _socket.Shutdown();
  }
  // A thread cannot join itself; `Pump` ends once the listener's hook returns.
  if (IsOwnThread()) return;
  const std::lock_guard lock(_thread_mutex);
  if (_thread.joinable()) _thread.join();
}

bool PacketStream::IsOwnThread() const { return t_own_stream == this; }

int PacketStream::QueueSize() const {
  const std::lock_guard lock(_mutex);
  return _queue.size();
}

PacketStream::Traffic PacketStream::GetTraffic() const {
  const std::lock_guard lock(_mutex);
  Traffic traffic = _traffic;
  traffic.sent_packets = _queue.SentPackets();
  traffic.sent_bytes = _queue.SentBytes();
  return traffic;
}

void PacketStream::Run(const Options& options) {
  t_own_stream = this;
  const auto hold_socket = [this](TcpSocket socket) {
    const std::lock_guard lock(_mutex);
    _socket = std::move(socket);
  };
  Step step = Step::kConnect;
  try {
    hold_socket(TcpSocket::Connect(options.host, options.port, _signal));
    // A stop that came before the socket was held had nothing to shut down, so the flag must be
    // checked again.
    if (!_signal.IsStopRequested()) {
      _socket.SetNoDelay(options.no_delay);
      step = Step::kConnected;
      _listener.OnStreamConnected();
      FrameReader reader(options.frame);
      Pump(reader, step);
    }
  } catch (const std::exception& error) {
    // After a stop, an error is just the effect of the shutdown and goes unreported.
    if (!_signal.IsStopRequested()) Guarded([&] { _listener.OnStreamFailed({step, error.what()}); });
  }
  hold_socket({});
}

void PacketStream::Pump(FrameReader& reader, Step& step) {
  while (!_signal.IsStopRequested()) {
    step = Step::kRead;
    const Optional<size_t> count = _socket.Receive(reader.Room());
    if (!count) {
      step = Step::kPeerClosed;
      throw IoError("Disconnected");
    }
    if (Optional<Bytes> packet = reader.Commit(*count)) {
      const int64_t size = std::ssize(*packet);
      _listener.OnStreamPacket(std::move(*packet));
      // Locked after the listener returns, since a listener that calls `Send` takes the same
      // mutex.
      const std::lock_guard lock(_mutex);
      ++_traffic.received_packets;
      _traffic.received_bytes += size;
    }
    // Reading comes first: a peer that says why it closes must be heard before a send fails.
    if (*count > 0) continue;
    step = Step::kSend;
    // Writing is watched while packets wait; otherwise an idle, writable socket would end each
    // wait at once.
    const WakeSignal::Watched watched{&_socket, Flush()};
    _signal.Wait({&watched, 1});
  }
}

bool PacketStream::Flush() {
  const std::lock_guard lock(_mutex);
  _queue.Flush(_socket);
  return !_queue.empty();
}

}  // namespace dravik
