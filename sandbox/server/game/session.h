#pragma once

#include <any>

#include "net/codec/message.h"
#include "net/game/frame.h"
#include "net/socket/frame_reader.h"
#include "net/socket/scrambler.h"
#include "net/socket/tcp_socket.h"

namespace dravik::sandbox {

class GameServer;

/// One packet from the client, without its head and send counter.
struct Request {
  /// The payload of a JSON packet; throws `FormatError` if it is not JSON.
  Value Json() const;

  OpCodes_C2S opcode;
  Net::EncodeType type;
  Bytes payload;
};

/// What the handlers remember about one player: at most one value of each type.
using PlayerState = std::map<std::type_index, std::any>;

/// One client's connection, as a handler sees it.
class Session {
 public:
  explicit Session(TcpSocket socket);

  template <ServerMessage Reply>
  void Send(const Ref<Reply>& reply) {
    SendRecord(Reply::kOpcode, *reply);
  }
  /// A reply without fields.
  template <ServerMessage Reply>
  void Send() {
    Send(New<Reply>());
  }
  void SendJson(OpCodes_S2C opcode, const Value& table);
  /// Any packet: a system opcode, or a payload that breaks the rules.
  void SendFrame(int opcode, Net::EncodeType type, ByteView payload = {});
  /// Bytes that need not be a packet at all.
  void SendRaw(Bytes bytes);
  /// Drops the connection.
  void Close();
  /// Each registered player's session on the same server, this one too: for what the server tells everybody.
  void ForEachPlayer(const std::function<void(Session&)>& action);
  /// Runs `action` on the server's thread once `ServerTimeMs` reaches `due_ms`, while the connection lasts: for what
  /// the server pushes at a time of its own, such as the next point of energy. A later one of the same name replaces
  /// it.
  void At(std::string_view name, int64_t due_ms, std::function<void(Session&)> action);

  /// The player's one `T`, made on first use. It outlives the connection, though not the server.
  template <class T>
  T& State() {
    std::any& held = (*_player)[typeid(T)];
    return held.has_value() ? std::any_cast<T&>(held) : held.emplace<T>();
  }

  // From the register packet.
  uint32_t aid = 0;
  uint32_t pid = 0;
  std::string key;

 private:
  friend class GameServer;

  void SendRecord(OpCodes_S2C opcode, const IPBData& record);
  void Flush();
  /// The next request that has arrived whole. A stream that breaks the framing closes the session.
  Optional<Request> Receive();

  struct Timed {
    int64_t due_ms;
    std::function<void(Session&)> action;
  };

  TcpSocket _socket;
  GameServer* _server = nullptr;
  std::map<std::string, Timed, std::less<>> _timed;
  bool _is_closed = false;
  /// Null until the client has registered.
  PlayerState* _player = nullptr;
  Scrambler _scrambler;
  FrameReader _reader;
  SendQueue _queue;
  int64_t _received_packets = 0;
};

}  // namespace dravik::sandbox
