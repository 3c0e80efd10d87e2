#pragma once

#include <atomic>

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

/// What the handlers remember about one player: a record of each subject, by its class.
struct PlayerState {
  std::map<const RecordType*, Ref<IPBData>> subjects;
  /// Each subject as the player store last held it, in the codec's bytes, by `SubjectName`: what a subject is read from
  /// at its first use in this run, and what a save compares with. Empty without a store.
  std::map<std::string, Bytes, std::less<>> stored;
};

/// A subject's name in the player store: its record's, with the namespace, such as "sandbox::Store".
std::string SubjectName(const RecordType& type);

/// The player store's id of what the server keeps for all of its players; no player has it.
inline constexpr uint32_t kServerPid = 0;
/// What the server keeps for all of its players, its server subjects, kept as a player's are.
PlayerState& ServerState();

/// How the server treats its players, set before they log in.
struct ServerSettings {
  /// A new account starts as a newcomer, at the game's start, instead of as the sample player past the tutorial.
  std::atomic<bool> newcomer = false;
  /// Every character may use the developer console.
  std::atomic<bool> grant_gm = false;
  /// The platform is a test platform, whose characters may all use the developer console.
  std::atomic<bool> test_platform = false;

  bool GrantsConsole() const { return grant_gm || test_platform; }
};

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
  /// Runs `action` on the server's thread once `ServerTimeMs` reaches `due_ms`: for what the server pushes at a time of
  /// its own, such as the next point of energy. A later one of the same name replaces it. Those due together run the
  /// earliest first, and a jump of the clock runs each at its own time. One that a closed connection had yet to run
  /// goes to the player's next connection, which may not ask for the logged-in data again (a battle's reconnect).
  void At(std::string_view name, int64_t due_ms, std::function<void(Session&)> action);

  /// The player's record of the subject, null until `SubjectOf` seeds it, unless the player store held one. A subject
  /// with a field that cannot travel throws `UsageError` here at its first use, rather than when the player is stored.
  Ref<IPBData>& SubjectSlot(const RecordType& type);

  /// Those of the server that it connected to.
  const ServerSettings& Settings() const;
  /// `GameServer::PlayersSetAsideAs` of the server that it connected to.
  std::string PlayersSetAsideAs() const;

  /// Set at the connection's first entry into a scene, which sends the lists that the client reads once a connection.
  bool has_entered_scene = false;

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
  using TimedActions = std::map<std::string, Timed, std::less<>>;

  TcpSocket _socket;
  GameServer* _server = nullptr;
  TimedActions _timed;
  bool _is_closed = false;
  /// Null until the client has registered.
  PlayerState* _player = nullptr;
  Scrambler _scrambler;
  FrameReader _reader;
  SendQueue _queue;
  int64_t _received_packets = 0;
};

/// What the server keeps of a player on one subject (the account, the store, the campaign, a mode's standing): a
/// record, whose fields travel as the codec's, so that the player can be stored as the server would send it; and its
/// `static void Seed(Session&, T&)`, which fills a new one.
template <class T>
concept Subject = std::derived_from<T, IPBData> && std::same_as<typename T::RecordSelf, T> &&
                  requires(Session& session, T& subject) { T::Seed(session, subject); };

/// What the server keeps for all of its players on one subject (its guilds): a record, as a player's subject is, with
/// its `static void Seed(T&)`. Only the game server's thread uses them, one handler at a time.
template <class T>
concept ServerSubject = std::derived_from<T, IPBData> && std::same_as<typename T::RecordSelf, T> &&
                        requires(T& subject) { T::Seed(subject); };

/// The slot of a subject in a player's state, read from what the player store held at the first use. A subject with a
/// field that cannot travel throws `UsageError`.
Ref<IPBData>& SubjectSlotIn(PlayerState& player, const RecordType& type, uint32_t pid);

/// The server's `T`, seeded at its first use, and kept with the players when they are.
template <ServerSubject T>
T& ServerSubjectOf() {
  Ref<IPBData>& held = SubjectSlotIn(ServerState(), RecordTypeOf<T>(), kServerPid);
  if (!held) {
    const auto seeded = New<T>();
    T::Seed(*seeded);
    held = seeded;
  }
  return static_cast<T&>(*held);
}

/// The player's `T`, seeded at its first use. It outlives the connection, and with a player store the server too.
template <Subject T>
T& SubjectOf(Session& session) {
  Ref<IPBData>& held = session.SubjectSlot(RecordTypeOf<T>());
  if (!held) {
    const auto seeded = New<T>();
    T::Seed(session, *seeded);
    held = seeded;
  }
  return static_cast<T&>(*held);
}

}  // namespace dravik::sandbox
