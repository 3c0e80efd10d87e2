#pragma once

#include "net/codec/message.h"
#include "net/game/socket_info.h"

namespace dravik {

class BinByteBufWriter;
namespace Net {
class GameSocket;
struct NetPack;
}  // namespace Net

/// The client's one front to its servers: it holds the game connection and the voice connection, and each opcode
/// chooses between them. A send without a connected connection is dropped. Main thread only.
///
///     Network::SendProbuf(Make<C2M_ZHENRONG_RENAME>([&](auto& r) {
///       r.id = id;
///       r.nick = nick;
///     }));
///     Network::SendProbuf<C2M_ZHENRONG_LIST>();  // A request without fields.
namespace Network {

/// A null record sends nothing; one that cannot be encoded is logged and not sent.
void SendProbuf(OpCodes_C2S opcode, const Ref<IPBData>& record);
template <ClientMessage Request>
void SendProbuf(const Ref<Request>& request) {
  SendProbuf(Request::kOpcode, request);
}
template <ClientMessage Request>
void SendProbuf() {
  SendProbuf(New<Request>());
}

/// Encodes a record to be sent later. Returns its text for the logs, or nothing after a logged failure.
Optional<std::string> EncodeProtoBuffer(OpCodes_C2S opcode, const IPBData& record, BinByteBufWriter& writer);
void SendProbuf(OpCodes_C2S opcode, const BinByteBufWriter& encoded, std::string_view log_line);

// JSON payloads: a text, a table, or keys and values in turn.
void SendPacket(OpCodes_C2S opcode, std::string_view json = "{}");
void SendPacket(OpCodes_C2S opcode, const ValueTable& table);
void SendPacket(OpCodes_C2S opcode, std::initializer_list<Value> args);

/// The next received packet, the game connection's first; null when there is none.
Ref<Net::NetPack> GetNextPacket();
inline constexpr uint32_t kBlockNone = 0;
inline constexpr uint32_t kBlockAll = 0xFFFFFFFF;
/// Holds back delivery on both connections from the first packet of this opcode on, and on every game connection
/// that is set until it is changed.
void SetBlockRecvLuaCode(uint32_t opcode);
/// A packet of this opcode at the head of a receive list would be held back now.
bool HoldsBack(uint32_t opcode);

/// Closes both connections first.
void SetMainSocket(Ref<Net::GameSocket> socket);
void SetVoiceSocket(Ref<Net::GameSocket> socket);
/// Closes and drops both connections.
void Close(const std::string& msg);
/// Closes and drops both connections and lets every packet through again, as a new process starts: for a start of the
/// game after another in the same process, which may have ended while it held packets back.
void ForgetAll();

// About the game connection; false or absent without one.
Ref<Net::GameSocket> GetMainSocket();
/// Null without a voice connection.
Ref<Net::GameSocket> GetVoiceSocket();
bool IsConnected();
bool IsClosed();
bool IsKickByOther();
bool IsSendTimeOut();
Optional<Net::SocketInfo> GetMainSockInfo();

/// Keeps a line about a sent or received packet in the network log, and in debug builds writes it out. Without
/// arguments the format is the line. The log keeps its texts, so a line costs no allocation of its own: give opcodes
/// by `OpcodeName`, whose text is not a copy.
void LogTrafficList(std::string_view format, std::span<const FormatArg> args);
template <class... Args>
void LogTraffic(std::string_view format, const Args&... args) {
  LogTrafficList(format, FormatArgs(std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...}));
}

/// The opcode's name, as `EnumName` has it but without a copy; empty for a number that names none.
std::string_view OpcodeName(OpCodes_C2S opcode);
std::string_view OpcodeName(OpCodes_S2C opcode);

enum class OpcodeFlag { kGame = 1, kVoice = 3 };
/// By the opcode's name: "C2V_" and "V2C_" go to the voice server.
OpcodeFlag GetOpcodeFlag(OpCodes_C2S opcode);
Ref<Net::GameSocket> GetSendSocket(OpCodes_C2S opcode);

/// False for the requests that the server never answers, so that they start no wait for an answer.
bool IsAnswered(uint32_t opcode);

// The opcodes whose binary payloads use compact integers. Any thread may call these two.
void RegisterPBCBinPkgId(uint32_t opcode);
bool IsPBCBinPkg(uint32_t opcode);

}  // namespace Network
}  // namespace dravik
