#pragma once

#include "base/base.h"

namespace dravik {

/// Owns a file descriptor.
class Descriptor {
 public:
  Descriptor() = default;
  /// Takes the result of a system call; a negative one throws `IoError` with the system's message.
  explicit Descriptor(int fd);
  Descriptor(Descriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(_fd, other._fd);
    return *this;
  }
  ~Descriptor();

  int fd() const { return _fd; }
  explicit operator bool() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

/// Throws `IoError` with the system's message for an error number.
[[noreturn]] void ThrowSystemError(int error);

/// Lets any thread end another's wait for sockets, or ask that thread to stop.
class WakeSignal {
 public:
  struct Watched {
    const Descriptor* socket;
    bool for_writing;
  };

  WakeSignal();

  void Wake() const;
  void RequestStop();
  bool IsStopRequested() const { return _stop; }
  /// Returns once a socket can be read, or written if that is asked for, or has failed: true. Or on `Wake`, or after
  /// `timeout_ms` when it is not negative: false.
  bool Wait(std::span<const Watched> sockets, int timeout_ms = -1) const;

 private:
  Descriptor _event;
  std::atomic<bool> _stop = false;
};

/// A TCP connection that never blocks. Failures throw `IoError`.
class TcpSocket : public Descriptor {
 public:
  using Descriptor::Descriptor;

  /// Waits for the connection; gives an empty socket once a stop is requested. A host with a colon is an IPv6
  /// address, any other an IPv4 address or a name.
  static TcpSocket Connect(const std::string& host, int port, const WakeSignal& signal);

  void SetNoDelay(bool no_delay) const;
  /// The number of bytes taken, which may be 0.
  size_t Send(ByteView bytes) const;
  /// The number of bytes that had arrived, which may be 0; absent once the peer has closed.
  Optional<size_t> Receive(std::span<uint8_t> room) const;
  void Shutdown() const;
};

/// Packets that wait for room in a socket. It keeps the memory of a few sent packets for the next ones, so that a
/// connection whose packets are small and few sends without allocating.
class SendQueue {
 public:
  SendQueue() { _spares.reserve(kSpares); }

  void Push(Bytes packet) { _packets.push_back(std::move(packet)); }
  /// Sends as much as the socket takes now.
  void Flush(const TcpSocket& socket);
  void Clear();
  /// A sent packet's memory, emptied; empty when none is kept.
  Bytes TakeSpare();

  int size() const { return static_cast<int>(_packets.size() - _first); }
  bool empty() const { return _first == _packets.size(); }
  int64_t SentPackets() const { return _sent_packets; }
  int64_t SentBytes() const { return _sent_bytes; }

 private:
  static constexpr size_t kSpares = 4;
  /// A larger packet's memory is let go: a burst of large ones would otherwise stay held.
  static constexpr size_t kSpareBytes = 4096;

  void Keep(Bytes sent);

  /// Those from `_first` on wait. The list keeps its memory when it drops the gone ones.
  std::vector<Bytes> _packets;
  size_t _first = 0;
  /// How much of the first packet has gone.
  size_t _offset = 0;
  std::vector<Bytes> _spares;
  int64_t _sent_packets = 0;
  int64_t _sent_bytes = 0;
};

}  // namespace dravik
