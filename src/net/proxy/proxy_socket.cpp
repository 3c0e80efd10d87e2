/*
 * Runs a proxy session: it connects, registers, waits in a queue if told to, then pings and
 * watches for silence. ConnectAndRegister drives this by polling, while OnRecv, on the socket's
 * thread, changes the state it polls. System packets are handled at once in OnSystemPack; the
 * others queue in _recv_list until ReadPack takes them. The state, queue place, maintenance end
 * and receive list are shared under _mutex.
 */
#include "net/proxy/proxy_socket.h"

#include "core/task/task.h"
#include "net/game/frame.h"
#include "util/time/time_utils.h"

namespace dravik::network {
namespace {

// Unscaled seconds.
constexpr float kPingInterval = 30;
constexpr float kAnswerTimeout = 5;
constexpr float kTestTimeout = 10;

constexpr int kConnectPollMs = 100;
constexpr int kKeepAlivePollMs = 500;
constexpr int kAnswerWaitMs = 5000;

constexpr int kSystemBodyKib = 4;
// A count in base 128 carries seven bits a byte, so 32 bits need at most five bytes.
constexpr size_t kLongestCount = 5;

enum RegisterResult : uint8_t { kRegistered = 0, kQueued = 1, kQueueFailed = 6 };

}  // namespace

// A bare head, 9 or 11 bytes, is the smallest packet accepted.
ProxySocket::ProxySocket(const SocketParam& param, RegisterInfo reg)
    : PackedSocket(param, ProxyPack::HeadSize(param.is_big_size)), _reg(std::move(reg)) {}

Routine ProxySocket::ConnectAndRegister() {
  SetState(ConnectState::Connecting);
  Connect();
  while (!IsConnected()) {
    if (IsClosed()) co_return;
    co_yield kConnectPollMs;
  }

  SendRegister();
  while (!IsRegisterOK()) {
    if (IsClosed()) co_return;
    // The place is asked for again after each wait, about every 5.1 seconds, until an answer of 0
    // changes the state.
    if (GetState() == ConnectState::InWaitingList) {
      SendGetQueueSize();
      co_yield kAnswerWaitMs;
    }
    co_yield kConnectPollMs;
  }

  float next_ping = TimeNow() + kPingInterval;
  while (IsConnected()) {
    if (TimeNow() >= next_ping) {
      // Counted from now, not from the missed time, so a long stall is followed by one ping and
      // not a burst.
      next_ping = TimeNow() + kPingInterval;
      SendPing();
      co_yield kAnswerWaitMs;
    }
    // Stays set while the test pack waits for its answer, and connectInfo reports it as IsTimeout
    // meanwhile.
    _is_timeout = IsConnected() && IsSendTimeout(kAnswerTimeout);
    if (_is_timeout) {
      Log::LogInfo("  timeout! send test pack");
      SendPing();
      const float deadline = TimeNow() + kTestTimeout;
      while (IsConnected() && IsSendTimeout(kAnswerTimeout)) {
        if (TimeNow() >= deadline) SetError("timeout");
        else co_yield kKeepAlivePollMs;
      }
    }
    _is_timeout = false;
    co_yield kKeepAlivePollMs;
  }
}

// The size passed on is an upper bound. A text of 200 bytes reserves 205 but uses 202, as its
// count takes two bytes, and SendPack trims the rest.
void ProxySocket::SendString(uint16_t opcode, Encode encode, std::string_view text) {
  SendPack(opcode, encode, [&](MyMemoryStream& body) { body.WriteText(text); }, kLongestCount + text.size());
}

void ProxySocket::SendBinary(uint16_t opcode, Encode encode, ByteView bytes) {
  SendPack(opcode, encode, [&](MyMemoryStream& body) { body.Write(bytes); }, bytes.size());
}

void ProxySocket::SendCustom(uint16_t opcode, Encode encode, const PackWriter& writer, int max_body_kib) {
  // Without a writer the packet is only a head. With one, a limit of 4 gives 4096 body bytes, and
  // writing past them throws.
  SendPack(opcode, encode, writer, writer ? static_cast<size_t>(std::max(max_body_kib, 0)) * 1024 : 0);
}

void ProxySocket::SendRegister() {
  const auto write = [this](MyMemoryStream& body) {
    // The aid takes 4 bytes and the pid 8, whatever their types in _reg, so the token's count
    // starts at body byte 12.
    body.WriteValue<uint32_t>(_reg.aid);
    body.WriteValue<uint64_t>(_reg.pid);
    body.WriteText(_reg.token);
  };
  SendCustom(Net::kOpRegister, Encode::Binary, write, kSystemBodyKib);
}

void ProxySocket::SendPing() {
  if (is_open_detail_log) HostLog::Info("~~~SendPing");
  SendCustom(Net::kOpPing, Encode::Binary, nullptr, kSystemBodyKib);
}

void ProxySocket::SendGetQueueSize() { SendCustom(Net::kOpQueueSize, Encode::Binary, nullptr, kSystemBodyKib); }

// Once registered or in maintenance, any opcode may go. Before that only the range from
// kOpRegister to kOpQueueSize passes, which lets registration and queue queries through; after an
// error nothing does.
bool ProxySocket::CheckSend(uint16_t opcode) const {
  const ConnectState state = GetState();
  if (state == ConnectState::RegisterOK || state == ConnectState::Maintain) return true;
  if (state != ConnectState::Error && opcode >= Net::kOpRegister && opcode <= Net::kOpQueueSize) return true;
  HostLog::Error(Format("当前状态不能发包! state:{0}, opcode:{1}", state, Opname(opcode)));
  return false;
}

// Fills a buffer of the largest allowed size, then writes the length in front and cuts off the
// unused end. In the small format a body of 10 bytes ends at position 19, so 19 goes into the
// first two bytes.
void ProxySocket::SendPack(uint16_t opcode, Encode encode, const PackWriter& writer, size_t max_body_size) {
  if (!CheckSend(opcode)) return;
  Guarded([&] {
    const int head_size = ProxyPack::HeadSize(IsBigSize());
    Bytes packet(head_size + max_body_size);
    MyMemoryStream stream;
    stream.Reset(packet);
    stream.Seek(Param().size_bytes(), SeekOrigin::Begin);
    stream.WriteValue(opcode);
    stream.WriteByte(ToInt(encode));
    // The id is used up even if the writer then throws, so ids can skip.
    stream.WriteValue(_next_pack_id++);
    if (writer) writer(stream);

    // The writer must leave the position at the end of its body, because everything after it is
    // cut off.
    const int64_t length = stream.Position();
    // A two-byte length would wrap, and the proxy would cut the stream in the wrong places from then on.
    if (!IsBigSize() && length > UINT16_MAX) throw OverflowError(Format("a packet of {0} bytes is too long", length));
    stream.Seek(0, SeekOrigin::Begin);
    if (IsBigSize()) stream.WriteValue<uint32_t>(length);
    else stream.WriteValue<uint16_t>(length);
    packet.resize(length);

    last_send_head_size = head_size;
    last_send_body_size = static_cast<int>(length) - head_size;
    // Noted before sending, since the answer arrives on the socket's thread and could otherwise be
    // recorded first.
    if (HasResponse(opcode)) _silence.OnSend();
    Send(std::move(packet));
  });
}

void ProxySocket::OnRecv(Bytes buffer) {
  _silence.OnReceive();
  Ref<ProxyPack> pack = AllocPack();
  pack->Init(std::move(buffer), IsBigSize());
  if (pack->op >= Net::kOpRegister && pack->op <= Net::kLastSystemOpcode) {
    // The body reader looks into the pack's bytes, so the pack is released only after this
    // returns.
    OnSystemPack(pack->op, pack->GetBodyReader());
    ReleasePack(pack);
    return;
  }
  // Runs on the socket's thread before the pack is queued, so ReadPack cannot hand it out yet.
  OnRecvPack(pack);
  const std::lock_guard lock(_mutex);
  _recv_list.push_back(std::move(pack));
}

void ProxySocket::OnSystemPack(uint16_t opcode, BinaryReader body) {
  switch (opcode) {
    case Net::kOpRegister: return OnRegisterResult(body);
    case Net::kOpPing: return;
    case Net::kOpQueueSize: {
      // A late answer must not change a state that has already moved on.
      if (GetState() != ConnectState::InWaitingList) return;
      const int32_t place = body.ReadInt32();
      SetQueuePlace(place);
      if (place == 0) SetState(ConnectState::RegisterOK);
      return;
    }
    case Net::kOpKickedByOther: {
      std::unique_lock lock(_mutex);
      // Set before the error is raised, so a handler that asks connectInfo already sees the kick.
      _info.IsKickByOther = true;
      lock.unlock();
      return SetError("kick by player");
    }
    case Net::kOpMaintain: {
      const int32_t milliseconds = body.ReadInt32();
      std::unique_lock lock(_mutex);
      // 1500 gives 1.5 seconds; zero or a negative number falls back to the default.
      _maintain_end = HostClock::RealTime() + (milliseconds > 0 ? milliseconds / 1000.0 : Net::kDefaultMaintainSeconds);
      // Released first because SetState takes _mutex itself.
      lock.unlock();
      return SetState(ConnectState::Maintain);
    }
    case Net::kOpDataError: return SetError("server data error");
    case Net::kOpKickedByAdmin: return SetError("kick by admin");
    case Net::kOpIpLimit: return SetError("ip limit");
    default: return SetError("unknown opcode:{0}", opcode);
  }
}

void ProxySocket::OnRegisterResult(BinaryReader& body) {
  switch (const uint8_t result = body.ReadByte()) {
    case kRegistered: return SetState(ConnectState::RegisterOK);
    // The place is stored before the state changes, so whoever sees InWaitingList also finds this
    // place.
    case kQueued: SetQueuePlace(body.ReadInt32()); return SetState(ConnectState::InWaitingList);
    case kQueueFailed: return SetState(ConnectState::WaitingListFail);
    default: return SetError("unknown ret_code:{0}", result);
  }
}

Ref<ProxyPack> ProxySocket::ReadPack() {
  const uint16_t blocked = NetworkSettings::block_opcode;
  std::unique_lock lock(_mutex);
  if (blocked == NetworkSettings::kBlockAll || !IsConnected() || _recv_list.empty()) return nullptr;
  Ref<ProxyPack> pack = _recv_list.front();
  // A blocked packet stays at the front and holds back all those behind it, which keeps their
  // order.
  if (blocked != NetworkSettings::kBlockNone && blocked == pack->op) return nullptr;
  _recv_list.pop_front();
  lock.unlock();
  OnReadPack(pack);
  return pack;
}

ConnectInfo ProxySocket::connectInfo() const {
  const std::lock_guard lock(_mutex);
  ConnectInfo info = _info;
  info.IsTimeout = _is_timeout;
  if (_maintain_end) {
    // Carries the seconds left on the host clock over to server time: with 60 left, the end is the
    // server's present time plus 60 seconds.
    info.MaintainEndTime = TimeUtils::GetServerTimeAsDateTime().AddSeconds(*_maintain_end - HostClock::RealTime());
  }
  return info;
}

std::string ProxySocket::Opname(uint16_t opcode) {
  return FormatOpcodeHandler ? FormatOpcodeHandler(opcode) : ToText(opcode);
}

void ProxySocket::SetQueuePlace(int32_t place) {
  const std::lock_guard lock(_mutex);
  _info.QueueSize = place;
}

ConnectState ProxySocket::GetState() const {
  const std::lock_guard lock(_mutex);
  return _info.state;
}

void ProxySocket::SetState(ConnectState state, const std::string& msg) {
  {
    const std::lock_guard lock(_mutex);
    // Error is final here, so a late success cannot hide it, and a repeated error does not fire
    // the event again.
    if (_info.state == state || _info.state == ConnectState::Error) return;
    _info.state = state;
    _info.msg = msg;
  }
  if (state == ConnectState::Error) FireErrorEvent(msg);
}

void ProxySocket::OnError(const std::string& msg) {
  Log::LogInfo("OnError, msg:{0}", msg);
  SetState(ConnectState::Error, msg);
}

void ProxySocket::FireErrorEvent(const std::string& msg) const {
  Log::LogInfo("FireErrorEvent, msg:{0}", msg);
  // The closure holds its own copy of the text, so it does not depend on the caller's string when
  // it runs.
  Task::NextCall([self = _self, msg] { SocketErrorEvent.InvokeGuarded(self, msg); });
}

}  // namespace dravik::network
