/*
 * Drives one connection from connecting to closing, and builds, numbers and scrambles the packets
 * it sends. `ConnectAndRegister` starts the socket and then polls: the register packet goes out
 * from `OnConnect` on the socket's thread, and the answers move the state that the coroutine waits
 * for. Outgoing data pass through `WriteHead` and then `SendBySocket`, while received packets wait
 * in `_recv_list` until `Read` takes them. `_mutex` guards that list and the state. Once the state
 * is `Error`, `ChangeInfo` lets nothing alter it.
 */
#include "net/game/game_socket.h"

#include "net/dispatch/network.h"
#include "net/game/net_pack.h"
#include "net/socket/net_settings.h"
#include "net/wire/bin_byte_buf_writer.h"
#include "resource/lang/lang.h"

namespace dravik::Net {
namespace {

// Unscaled seconds.
constexpr float kConnectTimeout = 10;
/// From the connection, or from the last place in the queue. A server that never answers the register would otherwise
/// hold the login for ever, so the wait ends on the connection's error path as a lost connection does.
constexpr float kRegisterTimeout = 10;
constexpr float kSendTimeout = 5;
constexpr float kTestTimeout = 10;

constexpr int kKeepAliveIntervalMs = 500;

}  // namespace

GameSocket::GameSocket(std::string name)
    : PackedSocket_Sync(Frame::kHeadSize),
      _name(std::move(name)),
      _scrambler(NetSettings::scramble_key),
      _max_json_size(NetSettings::max_packet_size) {
  PBAssert::AssertTrue(NetSettings::scramble_key.size() == Frame::kScrambleKeySize);
}

// The thread must end before the members go: its callbacks are overrides of this class and use the
// lock, the list and the scrambler.
GameSocket::~GameSocket() { StopThread(); }

// The strings are taken by value because the coroutine outlives the call; a reference could dangle
// after the first `co_yield`.
Routine GameSocket::ConnectAndRegister(std::string host, int port, int32_t aid, uint64_t pid, std::string key) {
  _host = std::move(host);
  _aid = aid;
  _pid = pid;
  _key = std::move(key);
  HostLog::Info(Format("ConnectAndRegister, host:{0}, port:{1}, aid:{2}, pid:{3}", _host, port, aid, pid));
  SetState(ConnectState::Connecting);
  const float start_time = HostClock::UnscaledTime();
  Start(_host, port);

  while (!IsConnected()) {
    if (IsClosed()) co_return;
    if (HostClock::UnscaledTime() - start_time > kConnectTimeout) {
      Network::Close("connect time out");
      Close("connect time out");
      co_return;
    }
    co_yield 0;
  }

  float waited_since = HostClock::UnscaledTime();
  while (sock_info().state != ConnectState::RegisterOK) {
    if (IsClosed()) co_return;
    // Each pass asks for the place again; the answer 0 turns the state to `RegisterOK`, which ends
    // the loop.
    if (sock_info().state == ConnectState::InWaitingList) {
      SendGetQueueSize();
      waited_since = HostClock::UnscaledTime();
    } else if (HostClock::UnscaledTime() - waited_since > kRegisterTimeout) {
      SetError("register time out");
      co_return;
    }
    co_yield 0;
  }

  while (IsConnected()) {
    // An idle connection sends no ping here, since the silence is that of a request without an
    // answer. If nothing comes back for a request sent at 0 s, the ping follows at about 5 s and
    // the error at about 15 s.
    if (IsSendTimeout(kSendTimeout)) {
      is_send_timeout = true;
      SendPing();
      const float deadline = HostClock::UnscaledTime() + kTestTimeout;
      while (IsConnected() && IsSendTimeout(kSendTimeout)) {
        if (HostClock::UnscaledTime() >= deadline) SetError("timeout");
        else co_yield kKeepAliveIntervalMs;
      }
      is_send_timeout = false;
    } else {
      co_yield kKeepAliveIntervalMs;
    }
  }
  Close("Disconnected");
}

void GameSocket::SendRegister() {
  BinByteBufWriter packet = WriteHead(kOpRegister, EncodeType::Binary);
  packet.WriteUInt32(_aid);
  packet.WriteUInt32(static_cast<uint32_t>(_pid));
  packet.WriteString(_key);
  SendBySocket(std::move(packet));
}

void GameSocket::SendJson(uint32_t opcode, std::string_view text) {
  if (!IsConnected()) return;
  BinByteBufWriter packet = WriteHead(opcode, EncodeType::String);
  PBAssert::AssertTrue(packet.WriteString(text));
  SendBySocket(std::move(packet));
}

void GameSocket::SendBinary(uint32_t opcode, ByteView payload) { SendBytes(opcode, EncodeType::Binary, payload); }

void GameSocket::SendProbuf(uint32_t opcode, ByteView payload) { SendBytes(opcode, EncodeType::ProBuf, payload); }

void GameSocket::SendBytes(uint32_t opcode, EncodeType type, ByteView payload) {
  if (!IsConnected()) return;
  BinByteBufWriter packet = WriteHead(opcode, type);
  // Room for the whole packet at once, with the counter that `SendBySocket` adds: a payload of 100
  // bytes needs 7 + 100 + 4 = 111.
  packet.ReAllocBuf(Frame::kHeadSize + payload.size() + Frame::kSendCounterSize);
  PBAssert::AssertTrue(packet.WriteBytes(payload));
  SendBySocket(std::move(packet));
}

BinByteBufWriter GameSocket::WriteHead(uint32_t opcode, EncodeType type) {
  BinByteBufWriter packet(Stream().TakeSpare());
  packet.WriteUInt32(0);
  packet.WriteUInt16(opcode);
  packet.WriteByte(ToInt(type));
  if (Frame::kHasPacketId) packet.WriteUInt32(0);
  packet.SetPBC(Network::IsPBCBinPkg(opcode));
  return packet;
}

void GameSocket::SendBySocket(BinByteBufWriter packet) {
  // Scrambling a packet that is then dropped would put the key out of step with the server's.
  if (!IsConnected()) return;
  // The counter is appended before the length is measured, as the length covers it: a ping has 7 +
  // 4 = 11 bytes.
  ++_send_packet_id;
  if (NetConstant::PROFILE_ENABLE_C2P_PKG_SEQ) packet.nonPBCWriteUInt(_send_packet_id);
  PBAssert::AssertTrue(packet.GetLength() < NetConstant::MAX_SMALL_PKG_SIZE);
  packet.SetUInt32(0, packet.GetLength());
  if (Frame::kHasPacketId) packet.SetUInt32(Frame::kPacketIdOffset, _send_packet_id);

  // Read before the scrambling, which changes the head as well.
  const uint16_t opcode = packet.GetUInt16(Frame::kOpCodeOffset);
  Bytes bytes = std::move(packet).TakeData();
  _scrambler.Apply(bytes);
  // Noted before `Send`, because the answer arrives on the socket's thread and could otherwise be
  // counted first.
  if (Network::IsAnswered(opcode)) _silence.OnSend();
  Send(std::move(bytes));
}

Ref<NetPack> GameSocket::Read() {
  if (block_recv_lua_code == Network::kBlockAll) return nullptr;
  const std::lock_guard lock(_mutex);
  if (_recv_list.empty()) return nullptr;
  Ref<NetPack> pack = _recv_list.front();
  // A held packet stays at the front, so those behind it wait too and the order is kept.
  if (block_recv_lua_code != Network::kBlockNone && block_recv_lua_code == pack->lua_code) return nullptr;
  _recv_list.pop_front();
  pack->socket_obj_rcv = this;
  return pack;
}

bool GameSocket::HasUnread() const {
  const std::lock_guard lock(_mutex);
  return !_recv_list.empty();
}

SocketInfo GameSocket::sock_info() const {
  std::unique_lock lock(_mutex);
  SocketInfo info = _socket_info;
  const Optional<LanguageText> text = _error_text;
  lock.unlock();
  if (text) info.msg = text->argument ? Lang::GetString(text->key, *text->argument) : Lang::GetString(text->key);
  return info;
}

void GameSocket::SetState(ConnectState state, const std::string& msg) {
  ChangeInfo([&](SocketInfo& info) {
    if (info.state == state) return;
    info.state = state;
    info.msg = msg;
  });
}

void GameSocket::SetLanguageError(LanguageText text) {
  ChangeInfo([&](SocketInfo& info) {
    info.state = ConnectState::Error;
    _error_text = text;
  });
  // If this reaches `OnError` with the bare key as its message, the state is already `Error`, so
  // the text chosen above stays.
  SetError(text.key);
}

}  // namespace dravik::Net
