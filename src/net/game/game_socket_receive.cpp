// What runs on the socket's thread for each received packet.

#include <lzf.h>

#include "core/time/stopwatch.h"
#include "net/codec/message_info.h"
#include "net/game/game_socket.h"
#include "net/game/net_pack.h"
#include "net/opcodes/connection.h"
#include "platform/json/json.h"
#include "util/bytes/byte_utils.h"

namespace dravik::Net {
namespace {

/// Shown from the register answer until the server names the real place.
constexpr int kUnknownQueuePlace = 99;
// Bounds the room for a decompressed text: 1,000 compressed bytes get 20,000, or `_max_json_size`
// if that is less.
constexpr size_t kMaxCompressionRatio = 20;

// Atomic because each connection counts on its own thread.
std::atomic<int32_t> g_last_pack_id = 0;

// Bytes 4 and 5, low byte first: D0 18 is 0x18D0, or 6352.
int OpcodeOf(ByteView buffer) { return LoadFixed<int16_t>(buffer, Frame::kOpCodeOffset); }

// The range is 1 to 50, but 45 inside it is queued for the main thread like an ordinary packet.
// The ping, 2, is in the range too; `OnPack` takes it out itself.
bool IsSystemOpcode(int opcode) {
  return opcode >= kOpRegister && opcode <= kLastSystemOpcode && opcode != ToInt(S2C::P2C_OPTIMIZE_DEBUG_FLAGS);
}

// This just logs; the packet is queued all the same. It relies on `is_probuf`, so it must run
// after `ReadPayload`.
void CheckRegistration(const NetPack& pack) {
  const bool has_description = CPBBase::GetPBMsgInfo(static_cast<int32_t>(pack.lua_code)) != nullptr;
  if (has_description && !pack.is_probuf) {
    Log::LogError("Recv error, lua_code:{0}.you have register protobuf call back for non protobuf message.",
                  pack.lua_code);
  } else if (!has_description && pack.is_probuf) {
    Log::LogError("Recv error, lua_code:{0}, no call back found for this opcode.you should register OnAppInit.",
                  pack.lua_code);
  }
}

}  // namespace

void GameSocket::OnPack(Bytes buffer) {
  // Noted before the packets are sorted, so that system packets end the silence as well.
  _silence.OnReceive();
  const int opcode = OpcodeOf(buffer);
  if (opcode != kOpPing && IsSystemOpcode(opcode))
    return OnSystemPack(opcode, BinByteBufReader(buffer, Frame::kHeadSize));

  Ref<NetPack> pack = NewPack(buffer);
  // A ping is queued with its head alone; it has no payload to decode and no registration to
  // check.
  if (opcode != kOpPing) {
    ReadPayload(*pack, std::move(buffer));
    CheckRegistration(*pack);
  }
  // The decoding is done by now, so the main thread can be held up by no more than the push.
  const std::lock_guard lock(_mutex);
  _recv_list.push_back(std::move(pack));
}

void GameSocket::OnSystemPack(int opcode, BinByteBufReader payload) {
  switch (opcode) {
    case kOpRegister: return OnRegisterResult(static_cast<RegisterResult>(payload.ReadByte()));
    case kOpQueueSize:
      // The place counts only while the player is queued, so a late answer cannot disturb
      // `RegisterOK`. Place 0 ends the wait.
      return ChangeInfo([&](SocketInfo& info) {
        if (info.state != ConnectState::InWaitingList) return;
        info.QueueSize = payload.ReadInt32();
        if (info.QueueSize == 0) info.state = ConnectState::RegisterOK;
      });
    case kOpKickedByOther:
      // This must come first: after `SetLanguageError` the state is `Error`, and `ChangeInfo`
      // would drop the flag.
      ChangeInfo([](SocketInfo& info) { info.IsKickByOther = true; });
      return SetLanguageError({"error_kicked"});
    case kOpMaintain:
      // The connection state stays as it is. 90500 ms give 90 whole seconds; 0 or less gives the
      // default of 3.
      return ChangeInfo([milliseconds = payload.ReadInt32()](SocketInfo& info) {
        info.IsMaintain = true;
        info.MaintainEndTime =
            DateTime::Now().AddSeconds(milliseconds > 0 ? milliseconds / 1000 : kDefaultMaintainSeconds);
      });
    case kOpDataError: return SetLanguageError({"error_data_error"});
    case kOpKickedByAdmin: return SetLanguageError({"error_kickedbyadmin"});
    case kOpIpLimit: return SetLanguageError({"error_ip_limit", payload.ReadString()});
    default: return SetLanguageError({"error_opcode", ToText(opcode)});
  }
}

void GameSocket::OnRegisterResult(RegisterResult result) {
  switch (result) {
    case RegisterResult::kOk:
      return ChangeInfo([](SocketInfo& info) {
        info.IsMaintain = false;
        info.QueueSize = 0;
        info.state = ConnectState::RegisterOK;
      });
    case RegisterResult::kQueued:
      return ChangeInfo([](SocketInfo& info) {
        info.QueueSize = kUnknownQueuePlace;
        info.state = ConnectState::InWaitingList;
      });
    case RegisterResult::kNotFound: return SetLanguageError({"error_find_fail"});
    case RegisterResult::kMissingParameter: return SetError("注册包缺少参数");
    case RegisterResult::kBadDigest: return SetError("注册包md5错误");
    case RegisterResult::kQueueFull: return SetError("排队人数已达上限");
  }
  // A byte beyond the listed results, such as 6, matches no case and ends up here.
  SetError("未知的返回码:{0}", ToInt(result));
}

Ref<NetPack> GameSocket::NewPack(ByteView buffer) const {
  auto pack = New<NetPack>();
  pack->sock_name = _name;
  pack->lua_code = OpcodeOf(buffer);
  pack->enc_type = LoadFixed<EncodeType>(buffer, Frame::kEncodeTypeOffset);
  if (Frame::kHasPacketId) pack->packet_id = LoadFixed<int32_t>(buffer, Frame::kPacketIdOffset);
  pack->cpid = ++g_last_pack_id;
  pack->time_create = HostClock::UnscaledTime();
  return pack;
}

void GameSocket::ReadPayload(NetPack& pack, Bytes buffer) {
  if (pack.enc_type == EncodeType::String) {
    Stopwatch stopwatch;
    stopwatch.Start();
    Guarded([&] { DecodeJson(pack, buffer); });
    pack.time_decode = stopwatch.ElapsedMilliseconds();
  } else if (pack.enc_type == EncodeType::Binary || pack.enc_type == EncodeType::ProBuf) {
    pack.is_probuf = pack.enc_type == EncodeType::ProBuf;
    pack.bpos = Frame::kHeadSize;
    // The size must be taken before the move below empties `buffer`: a packet of 27 bytes has a
    // payload of 20 at offset 7.
    pack.bsize = static_cast<int32_t>(buffer.size()) - pack.bpos;
    pack.bdata = std::move(buffer);
  }
}

void GameSocket::DecodeJson(NetPack& pack, ByteView buffer) {
  int offset = Frame::kHeadSize;
  const int32_t size = ByteUtils::Read7BitEncodedInt(buffer, offset);
  const ByteView rest = buffer.subspan(offset);
  // No JSON text can start with the byte 0x01, so the marker is not mistaken for plain text.
  if (!rest.empty() && rest.front() == Frame::kCompressedMarker) {
    pack.str = Decompress(rest.subspan(1));
  } else if (size >= 0 && size <= std::ssize(rest)) {
    pack.str = ValidUtf8(AsText(rest.first(size)));
  } else {
    Log::LogError("OnPack error, opcode={0}, buff.Length:{1}, offset:{2}, size:{3}, datas:\n{4}", pack.lua_code,
                  buffer.size(), offset, size, ByteUtils::FormatBytes(buffer));
    SetError("data error!");
  }
  // An empty text, as after a failed decompression, is not parsed and leaves `ht` absent.
  if (!pack.str.empty()) pack.ht = Json::TryRead(pack.str).AsTable();
}

std::string GameSocket::Decompress(ByteView compressed) {
  if (compressed.empty()) return {};
  const size_t room = std::min(compressed.size() * kMaxCompressionRatio, _max_json_size);
  // The buffer is kept for the next text. It grows when needed, but not beyond `_max_json_size`.
  if (_decode_buff.size() < room) _decode_buff.resize(room);
  // `lzf_decompress` returns 0 for corrupt data or too little room, which makes the text empty.
  const size_t size = lzf_decompress(compressed.data(), compressed.size(), _decode_buff.data(), _decode_buff.size());
  return ValidUtf8(AsText(ByteView(_decode_buff).first(size)));
}

}  // namespace dravik::Net
