#pragma once

#include "net/socket/frame_reader.h"
#include "net/socket/tcp_socket.h"

namespace dravik {

/// One TCP connection with the thread that connects it, sends its queue and reads whole packets. It is what the
/// socket classes have in common; their states and messages are their own. Any thread may call.
class PacketStream {
 public:
  struct Options {
    std::string host;
    int port = 0;
    bool no_delay = false;
    FrameFormat frame;
  };

  struct Failure {
    enum class Step { kConnect, kConnected, kSend, kRead, kPeerClosed };

    Step step;
    /// The system's message, or that of the listener's exception.
    std::string message;

    /// "Send failed:" and the message for a send, else the message.
    std::string Text() const { return step == Step::kSend ? "Send failed:" + message : message; }
  };

  /// Called on the stream's thread. An exception of the first two ends the stream as a failure.
  class Listener {
   public:
    virtual void OnStreamConnected() = 0;
    virtual void OnStreamPacket(Bytes packet) = 0;
    /// The last call. There is none after a `Stop`.
    virtual void OnStreamFailed(const Failure& failure) = 0;

   protected:
    ~Listener() = default;
  };

  /// A packet counts as received once the listener is done with it.
  struct Traffic {
    int64_t queued_packets = 0;
    int64_t sent_packets = 0;
    int64_t sent_bytes = 0;
    int64_t received_packets = 0;
    int64_t received_bytes = 0;
  };

  explicit PacketStream(Listener& listener) : _listener(listener) {}
  ~PacketStream() { Stop(); }

  /// Once only; does nothing after a `Stop`.
  void Start(Options options);
  /// Returns how many packets wait now. They wait only while the peer takes no more.
  int Send(Bytes packet);
  /// The memory of a packet that has gone, emptied, for the next one; empty when none is kept.
  Bytes TakeSpare();
  /// Drops what waits and shuts the connection down. Unless the stream's own thread calls, that thread has ended on
  /// return: hold no lock that the listener takes.
  void Stop();

  bool IsOwnThread() const;
  int QueueSize() const;
  Traffic GetTraffic() const;

 private:
  void Run(const Options& options);
  void Pump(FrameReader& reader, Failure::Step& step);
  /// Returns whether packets still wait.
  bool Flush();

  Listener& _listener;
  WakeSignal _signal;
  std::mutex _thread_mutex;
  std::thread _thread;

  /// Guards the rest. Only the stream's thread replaces the socket, so it reads from it without the lock.
  mutable std::mutex _mutex;
  TcpSocket _socket;
  SendQueue _queue;
  Traffic _traffic;
};

}  // namespace dravik
