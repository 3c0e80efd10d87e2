#include "sandbox/server/game/game_server.h"

#include <atomic>

#include "base/system/scope_exit.h"
#include "net/codec/pb_encode.h"
#include "net/game/game_socket.h"
#include "net/wire/bin_byte_buf_reader.h"

namespace dravik::sandbox {

using Net::EncodeType;

namespace {

/// The longest that the server sleeps while a timed action waits, since a driver may run the clock faster than the
/// host's.
constexpr int64_t kLongestTimedWaitMs = 1000;

std::atomic<int> g_running = 0;

}  // namespace

GameServer::GameServer(int port, bool turns_days)
    : _listener(port), _turns_days(turns_days), _thread([this] { Guarded([&] { Run(); }); }) {
  ++g_running;
}

GameServer::~GameServer() {
  _signal.RequestStop();
  _thread.join();
  --g_running;
}

int GameServer::Running() { return g_running; }

void GameServer::Run() {
  while (!_signal.IsStopRequested()) {
    std::vector<WakeSignal::Watched> watched{{&_listener, false}};
    int timeout_ms = -1;
    {
      const std::lock_guard lock(_mutex);
      while (TcpSocket socket = _listener.Accept()) _sessions.emplace_back(std::move(socket))._server = this;
      if (!_is_stalled) {
        Settle([&] {
          for (Session& session : _sessions) {
            Serve(session);
            RunTimed(session);
          }
        });
      }
      RemoveClosedSessions();
      for (const Session& session : _sessions) {
        if (!_is_stalled) watched.push_back({&session._socket, !session._queue.empty()});
      }
      if (const Optional<int64_t> due = NextTimed()) {
        timeout_ms = static_cast<int>(std::clamp<int64_t>(*due - ServerTimeMs(), 0, kLongestTimedWaitMs));
      }
    }
    _signal.Wait(watched, timeout_ms);
  }
}

void GameServer::RunDue(Session& session) {
  while (!session._is_closed) {
    const auto due =
        std::ranges::min_element(session._timed, {}, [](const auto& entry) { return entry.second.due_ms; });
    if (due == session._timed.end() || due->second.due_ms > ServerTimeMs()) break;
    // The action may set another of its name, or one due at once, which this loop runs too.
    const auto action = std::move(due->second.action);
    session._timed.erase(due);
    Guarded([&] { action(session); });
  }
}

void GameServer::RunTimed(Session& session) {
  if (!session._player || session._is_closed) return;
  if (_turns_days) Guarded([&] { TurnTheDay(session); });
  RunDue(session);
}

Optional<int64_t> GameServer::NextTimed() const {
  Optional<int64_t> next = NextDue();
  if (_is_stalled || !_turns_days) return next;
  if (std::ranges::any_of(_sessions, [](const Session& session) { return session._player && !session._is_closed; })) {
    const int64_t midnight = (ServerDay() + 1) * kDay * 1000;
    if (!next || midnight < *next) next = midnight;
  }
  return next;
}

int GameServer::AdvanceServerClock(int64_t seconds) {
  const std::lock_guard lock(_mutex);
  int told = 0;
  Settle([&] { told = AdvanceHeldClock(seconds); });
  _signal.Wake();
  return told;
}

int GameServer::AdvanceHeldClock(int64_t seconds) {
  const int64_t end = ServerTimeMs() + seconds * 1000;
  // The new time goes first, so that the client takes it at its next frame, before what falls due on the way: told
  // after those pushes, it would count the frames that it spends on them as the answer's round trip.
  int told = 0;
  for (Session& session : _sessions) {
    if (session._player && !session._is_closed && !_is_stalled) told += PushServerTime(session, end) ? 1 : 0;
  }
  while (!_is_stalled) {
    for (Session& session : _sessions) RunTimed(session);
    const int64_t now = ServerTimeMs();
    if (now >= end) break;
    // Nothing is due before the next step: the earliest timed action after now, the next midnight or the end.
    int64_t next = std::min(end, (now / (kDay * 1000) + 1) * kDay * 1000);
    for (const Session& session : _sessions) {
      if (!session._player || session._is_closed) continue;
      for (const auto& entry : session._timed) next = std::min(next, entry.second.due_ms);
    }
    MoveServerClockOn(std::max<int64_t>(next - now, 1));
  }
  MoveServerClockOn(end - ServerTimeMs());
  return told;
}

Optional<int64_t> GameServer::NextDue() const {
  Optional<int64_t> next;
  if (_is_stalled) return next;
  for (const Session& session : _sessions) {
    for (const auto& [name, timed] : session._timed) {
      if (!next || timed.due_ms < *next) next = timed.due_ms;
    }
  }
  return next;
}

void GameServer::Serve(Session& session) {
  session.Flush();
  while (const Optional<Request> request = session.Receive()) {
    if (_recorded) _recorded->push_back(*request);
    Guarded([&] { Handle(session, *request); });
  }
}

void GameServer::Handle(Session& session, const Request& request) {
  const int opcode = ToInt(request.opcode);
  if (opcode == Net::kOpRegister) Register(session, request);
  if (!session._player) return HostLog::Warning(Format("sandbox: {0} before the register packet", request.opcode));
  // A request after midnight finds the new day's counts, whichever comes first to the server's thread.
  if (_turns_days) Guarded([&] { TurnTheDay(session); });
  if (const Handler scripted = _scripted.Get(request.opcode)) return scripted(session, request);

  switch (opcode) {
    case Net::kOpRegister: return session.SendFrame(opcode, EncodeType::Binary, Bytes{ToInt(Net::RegisterResult::kOk)});
    case Net::kOpPing: return session.SendFrame(opcode, EncodeType::Binary);
    case Net::kOpQueueSize: return session.SendFrame(opcode, EncodeType::Binary, Bytes(sizeof(int32_t), 0));
    default: break;
  }
  const Array<Handler> handlers = Handlers::Find(request.opcode);
  if (handlers.empty()) HostLog::Warning(Format("sandbox: no handler for {0} ({1})", request.opcode, opcode));
  for (const Handler& handler : handlers) Guarded([&] { handler(session, request); });
}

void GameServer::Register(Session& session, const Request& request) {
  BinByteBufReader reader(request.payload);
  session.aid = reader.ReadUInt32();
  session.pid = reader.ReadUInt32();
  session.key = reader.ReadString();
  const auto [player, is_new] = _players.try_emplace(session.pid);
  if (is_new && _store) {
    Guarded([&] { player->second.stored = _store->Load(session.pid); }, [&](const std::exception& error) {
      HostLog::Warning(
          Format("sandbox: player {0} could not be read ({1}); it starts afresh", session.pid, error.what()));
    });
  }
  session._player = &player->second;
  // A later connection's own actions of the same names replace these, as the logged-in data sets them again.
  if (auto left = _left_timed.extract(session.pid)) session._timed.merge(left.mapped());
}

void GameServer::RemoveClosedSessions() {
  for (auto closed = _sessions.begin(); closed != _sessions.end();) {
    if (!closed->_is_closed) {
      ++closed;
      continue;
    }
    if (closed->_player && !closed->_timed.empty()) {
      // A new connection of the player may have registered before the old one was seen to close.
      const auto next = std::ranges::find_if(
          _sessions, [&](const Session& session) { return session._player == closed->_player && !session._is_closed; });
      Session::TimedActions& taker = next != _sessions.end() ? next->_timed : _left_timed[closed->pid];
      taker.merge(closed->_timed);
    }
    closed = _sessions.erase(closed);
  }
}

void GameServer::KeepPlayersIn(const Files::Path& database) {
  const std::lock_guard lock(_mutex);
  // Each session is closed, for the server's thread to remove, and loses its player, which goes now.
  for (Session& session : _sessions) {
    session.Close();
    session._player = nullptr;
  }
  _players.clear();
  _left_timed.clear();
  _store = nullptr;
  Guarded([&] { _store = std::make_unique<PlayerStore>(database); }, [&](const std::exception& error) {
    HostLog::Warning(Format("sandbox: the players cannot be kept in {0} ({1}); they live in memory only",
                            database.string(), error.what()));
  });
  _signal.Wake();
}

int64_t GameServer::SavesOf(uint32_t pid) const {
  const std::lock_guard lock(_mutex);
  return _store ? _store->Saves(pid) : 0;
}

std::string GameServer::PlayersSetAsideAs() const {
  const std::lock_guard lock(_mutex);
  return _store ? _store->SetAsideAs().string() : std::string();
}

void GameServer::Settle(const std::function<void()>& step) {
  // A step within a step, such as a scripted handler that scripts the server, settles with the outer one.
  if (_holding_answers) return step();
  _holding_answers = true;
  const ScopeExit release([&] {
    Guarded([&] { SavePlayers(); });
    _holding_answers = false;
    for (Session& session : _sessions) {
      if (!session._is_closed) session.Flush();
    }
  });
  step();
}

void GameServer::SavePlayers() {
  if (!_store) return;
  std::vector<PlayerStore::Row> rows;
  for (auto& [pid, player] : _players) {
    for (const auto& [type, record] : player.subjects) {
      if (!record) continue;
      Bytes bytes = CPBEncode::ToPayload(*record);
      std::string name = SubjectName(*type);
      const auto stored = player.stored.find(name);
      if (stored != player.stored.end() && stored->second == bytes) continue;
      rows.push_back({pid, std::move(name), std::move(bytes)});
    }
  }
  if (rows.empty()) return;
  // A failed save leaves the rows unmarked, so the next one tries them again.
  const bool saved = Guarded([&] { _store->Save(rows); },
                             [](const std::exception& error) { HostLog::Error(Format("sandbox: {0}", error.what())); });
  if (!saved) return;
  for (PlayerStore::Row& row : rows)
    _players[row.pid].stored.insert_or_assign(std::move(row.subject), std::move(row.record));
}

void GameServer::On(OpCodes_C2S opcode, Handler handler) {
  const std::lock_guard lock(_mutex);
  _scripted.Set(opcode, std::move(handler));
}

void GameServer::ForEachSession(const std::function<void(Session&)>& action) {
  const std::lock_guard lock(_mutex);
  Settle([&] {
    for (Session& session : _sessions) {
      if (session._player && !session._is_closed) action(session);
    }
  });
  _signal.Wake();
}

void GameServer::SetStalled(bool stalled) {
  const std::lock_guard lock(_mutex);
  _is_stalled = stalled;
  _signal.Wake();
}

void GameServer::RecordRequests() {
  const std::lock_guard lock(_mutex);
  _recorded.emplace();
}

bool GameServer::IsRecording() const {
  const std::lock_guard lock(_mutex);
  return _recorded.has_value();
}

Array<Request> GameServer::Requests(OpCodes_C2S opcode) const {
  const std::lock_guard lock(_mutex);
  return _recorded->Where([&](const Request& request) { return request.opcode == opcode; });
}

Array<OpCodes_C2S> GameServer::RequestOpcodes() const {
  const std::lock_guard lock(_mutex);
  Array<OpCodes_C2S> opcodes;
  for (const Request& request : *_recorded) opcodes.push_back(request.opcode);
  return opcodes;
}

bool GameServer::IsSettledWith(const Net::GameSocket& client) const {
  const std::lock_guard lock(_mutex);
  // What is due by the driver's clock is pushed before its next frame.
  if (const Optional<int64_t> due = NextDue(); due && *due <= ServerTimeMs()) {
    _signal.Wake();
    return false;
  }
  const PacketStream::Traffic traffic = client.GetTraffic();
  return client.IsConnected() && std::ranges::any_of(_sessions, [&](const Session& session) {
    return !session._is_closed && session._queue.empty() && session._received_packets == traffic.queued_packets &&
           session._queue.SentPackets() == traffic.received_packets && session._player;
  });
}

}  // namespace dravik::sandbox
