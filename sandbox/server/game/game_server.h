#pragma once

#include "sandbox/server/game/accounts/player_store.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/loopback_listener.h"

namespace dravik::Net {
class GameSocket;
}

namespace dravik::sandbox {

/// The game socket's counterpart, on a thread of its own for as long as it lives. It registers anybody, answers
/// pings, gives each request to the handlers of its opcode, and logs and ignores one that has none.
class GameServer {
 public:
  /// Port 0 takes any free one. A server without days, such as the voice messages', turns no player's day.
  explicit GameServer(int port = 0, bool turns_days = true);
  ~GameServer();

  int Port() const { return _listener.Port(); }
  /// How many servers of this process run now, each on its thread.
  static int Running();

  /// From now on keeps the players in that database and reads each from it at the player's next register, as a
  /// server's restart would: every connection is dropped and what the players had in memory is forgotten. Each
  /// request's changes are saved before its answers leave. Without a call, the players live in memory only. A
  /// database that cannot be opened leaves them there, with a warning.
  void KeepPlayersIn(const Files::Path& database);
  /// `PlayerStore::Saves`, or 0 while the players live in memory.
  int64_t SavesOf(uint32_t pid) const;
  /// `PlayerStore::SetAsideAs` of the players' database, empty while the players live in memory.
  std::string PlayersSetAsideAs() const;
  /// While handlers run, the answers that they send wait in their sessions' queues.
  bool IsHoldingAnswers() const { return _holding_answers; }

  // For tests, from any thread.

  ServerSettings settings;

  /// Takes the place of the opcode's usual handlers, those of the system opcodes included.
  void On(OpCodes_C2S opcode, Handler handler);
  /// The same for `void(Session&, Ref<Message>)`.
  template <ClientMessage Message, class Function>
  void On(Function handle) {
    On(Message::kOpcode, RecordHandler<Message>(std::move(handle)));
  }
  /// To push a message or drop a connection. No handler runs meanwhile.
  void ForEachSession(const std::function<void(Session&)>& action);
  /// Moves the server's clock on by that many seconds, as though they had passed: each client is told the new time, as
  /// its time request's answer tells it, and what falls due on the way runs at its time, in order, the sessions' timed
  /// actions (those that they set on the way too) and each player's new day at each midnight. Returns how many clients
  /// were told. A stalled server tells and runs nothing, and what is due runs once it goes on.
  int AdvanceServerClock(int64_t seconds);
  /// While it is stalled, connections stay open but nothing is read or answered.
  void SetStalled(bool stalled);
  /// Starts to keep the requests that arrive, for `Requests`.
  void RecordRequests();
  bool IsRecording() const;
  /// The recorded requests of one opcode, oldest first.
  Array<Request> Requests(OpCodes_C2S opcode) const;
  /// The opcodes of all recorded requests, oldest first: the order in which requests of several kinds arrived.
  Array<OpCodes_C2S> RequestOpcodes() const;
  template <ClientMessage Message>
  Array<Ref<Message>> Requests() const {
    Array<Ref<Message>> records;
    for (const Request& request : Requests(Message::kOpcode)) {
      records.push_back(CPBDecode::FromPayload<Message>(request.payload));
    }
    return records;
  }
  /// Nothing is under way between a connected client and this server: all that it sent has been handled, and all
  /// answers are in its receive list. A test on a fixed time step waits for this before each frame.
  bool IsSettledWith(const Net::GameSocket& client) const;

 private:
  void Run();
  void Serve(Session& session);
  /// Runs the session's timed actions that are due, the earliest first.
  void RunDue(Session& session);
  /// Turns the player's day when it is behind, and runs the session's timed actions that are due.
  void RunTimed(Session& session);
  /// The earliest time of a timed action of a session that is served, if any.
  Optional<int64_t> NextDue() const;
  /// The time of the next thing that the server does by itself: a timed action, or the midnight after a player's.
  Optional<int64_t> NextTimed() const;
  /// `AdvanceServerClock` with the answers held.
  int AdvanceHeldClock(int64_t seconds);
  void Handle(Session& session, const Request& request);
  void Register(Session& session, const Request& request);
  /// Removes the closed sessions; the timed actions that each had yet to run go to its player's next session.
  void RemoveClosedSessions();
  /// Runs `step` with the answers held, then saves what changed and sends them.
  void Settle(const std::function<void()>& step);
  /// Stores each subject of the players in memory whose bytes differ from those stored.
  void SavePlayers();

  /// Null while the players live in memory only.
  std::unique_ptr<PlayerStore> _store;
  bool _holding_answers = false;

  LoopbackListener _listener;
  WakeSignal _signal;
  const bool _turns_days;

  /// Guards the rest; recursive, because a scripted handler may script the server further.
  mutable std::recursive_mutex _mutex;
  bool _is_stalled = false;
  /// Added and removed on the server's thread alone, which waits on their sockets outside the lock.
  std::list<Session> _sessions;
  std::map<uint32_t, PlayerState> _players;
  /// By player, the timed actions of a closed session that no session of the player has taken yet.
  std::map<uint32_t, Session::TimedActions> _left_timed;
  OrderedMap<OpCodes_C2S, Handler> _scripted;
  Optional<Array<Request>> _recorded;

  std::thread _thread;
};

}  // namespace dravik::sandbox
