/*
 * Keeps one main and one voice connection and sends each request through the one its opcode's name
 * selects. Records are encoded first and JSON requests are built as tables, then both go to the
 * chosen socket; with no such socket the request is dropped. Reading asks the main connection
 * before the voice one. The block code is kept beside the sockets and copied into them, so a
 * replaced main connection inherits it. A new main socket closes both old ones, so the voice
 * socket has to be set after it.
 */
#include "net/dispatch/network.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/log/my_log.h"
#include "net/codec/pb_encode.h"
#include "net/game/game_socket.h"
#include "net/game/net_pack.h"
#include "net/opcodes/guide.h"
#include "net/opcodes/heroes/zhenrong.h"
#include "net/opcodes/server.h"
#include "platform/json/json.h"

namespace dravik::Network {
namespace {

using Net::GameSocket;

Ref<GameSocket> g_main_sock;
Ref<GameSocket> g_voice_sock;
/// Stays in force over a change of connection: a scene being entered must not get what the server sends a new
/// connection before it is ready for it.
uint32_t g_block_recv_lua_code = kBlockNone;

// Guards `g_pbc_opcodes`, for reading as well as writing, since an insert may rehash the set
// during a look-up.
std::mutex g_pbc_opcodes_mutex;
std::unordered_set<uint32_t> g_pbc_opcodes;

// The holder is emptied before `Close` runs, so code reached from there finds no socket, while the
// local reference keeps the object alive until the call returns.
void CloseSocket(Ref<GameSocket>& held, const std::string& msg) {
  if (const Ref<GameSocket> socket = std::exchange(held, nullptr)) socket->Close(msg);
}

/// The enumeration's own look-up gives a copy of the name.
template <class Opcode>
std::string_view NameOf(Opcode opcode) {
  // Built once for each enumeration, at its first look-up. The table holds views, so the names in
  // the enumeration's description must outlive it; of two members with one value, the first keeps
  // its name.
  static const std::unordered_map<int32_t, std::string_view> names = [] {
    std::unordered_map<int32_t, std::string_view> table;
    for (const EnumInfo::Member& member : DescribeEnum(Opcode{}).Members()) table.emplace(member.value, member.name);
    return table;
  }();
  const auto entry = names.find(ToInt(opcode));
  return entry == names.end() ? std::string_view() : entry->second;
}

}  // namespace

void LogTrafficList(std::string_view format, std::span<const FormatArg> args) {
  if (App::config && App::config->open_netlog) MyLog::netlist.Add(format, args);
  // Without arguments the line goes to the host log as it stands, so braces in a finished text
  // such as "{id=3}" are not taken for placeholders.
  if (BuilderConfig::isDebugMode()) HostLog::Info(args.empty() ? std::string(format) : FormatList(format, args));
}

std::string_view OpcodeName(OpCodes_C2S opcode) { return NameOf(opcode); }
std::string_view OpcodeName(OpCodes_S2C opcode) { return NameOf(opcode); }

void SendProbuf(OpCodes_C2S opcode, const Ref<IPBData>& record) {
  if (!record) return;
  // The main thread alone sends, and each request is written into the bytes of the one before.
  static Bytes room;
  BinByteBufWriter writer(std::move(room));
  const Optional<std::string> text = EncodeProtoBuffer(opcode, *record, writer);
  // `text` tells whether the encoding succeeded, not whether there is text: it holds an empty
  // string when the table dump is off, and the request is still sent.
  if (const Ref<GameSocket> socket = GetSendSocket(opcode); text && socket) {
    LogTraffic("SendProf ({0}), lua_code:{1}={1}, iDataLen:{2} strDecodeTxt:{3}", socket->Name(), OpcodeName(opcode),
               writer.GetLength(), *text);
    socket->SendProbuf(ToInt(opcode), writer.Data());
  }
  // Reached after a failed encoding or without a socket too, so the room is kept for the next
  // request.
  room = std::move(writer).TakeData();
}

// Failures come in two ways: `Encode` returns some as an error, logged here, while exceptions such
// as the one for a null list element end in `Guarded`. Both give nullopt.
Optional<std::string> EncodeProtoBuffer(OpCodes_C2S opcode, const IPBData& record, BinByteBufWriter& writer) {
  CPBEncode::Result result;
  if (!Guarded([&] { result = CPBEncode::Encode(ToInt(opcode), record, writer); })) return std::nullopt;
  if (result) return std::move(result.text);
  Log::LogError("probuf encode error op_code {0}, error {1}", opcode, result.error);
  return std::nullopt;
}

void SendProbuf(OpCodes_C2S opcode, const BinByteBufWriter& encoded, std::string_view log_line) {
  const Ref<GameSocket> socket = GetSendSocket(opcode);
  if (!socket) return;
  LogTraffic(log_line);
  socket->SendProbuf(ToInt(opcode), encoded.Data());
}

void SendPacket(OpCodes_C2S opcode, std::string_view json) {
  if (const Ref<GameSocket> socket = GetSendSocket(opcode)) socket->SendJson(ToInt(opcode), json);
}

void SendPacket(OpCodes_C2S opcode, const ValueTable& table) { SendPacket(opcode, Json::Write(table)); }

void SendPacket(OpCodes_C2S opcode, std::initializer_list<Value> args) {
  // The JSON writer escapes the keys as well as the values: a key written as it stands could break the text.
  const std::span items(args);
  ValueTable table = ValueTable::Make();
  // Items are read as key and value in turn, and a last key without a value is dropped: five items
  // give two pairs. Writing the bound as `i + 1 < size` also keeps an empty list from wrapping
  // below zero.
  for (size_t i = 0; i + 1 < items.size(); i += 2) table->Set(items[i].ToString(), items[i + 1]);
  SendPacket(opcode, table);
}

// The voice socket is read only when the main one has no packet, so a steady flow on the main
// connection delays voice packets. Null means that neither had one.
Ref<Net::NetPack> GetNextPacket() {
  const Ref<Net::NetPack> pack = g_main_sock ? g_main_sock->Read() : nullptr;
  return pack || !g_voice_sock ? pack : g_voice_sock->Read();
}

void SetBlockRecvLuaCode(uint32_t opcode) {
  g_block_recv_lua_code = opcode;
  if (g_main_sock) g_main_sock->block_recv_lua_code = opcode;
  if (g_voice_sock) g_voice_sock->block_recv_lua_code = opcode;
}

// `kBlockNone` is ruled out before the comparison, so an opcode equal to that value is not held
// back by it.
bool HoldsBack(uint32_t opcode) {
  return g_block_recv_lua_code == kBlockAll || (g_block_recv_lua_code != kBlockNone && g_block_recv_lua_code == opcode);
}

// `Close` drops the voice socket as well, and leaves the block code alone, so the new socket can
// take it over before it is stored.
void SetMainSocket(Ref<GameSocket> socket) {
  Close("SetMainSocket");
  if (socket) socket->block_recv_lua_code = g_block_recv_lua_code;
  g_main_sock = std::move(socket);
}

void SetVoiceSocket(Ref<GameSocket> socket) {
  CloseSocket(g_voice_sock, "SetVoiceSocket:" + (socket ? socket->Name() : ""));
  if (socket && g_main_sock) socket->block_recv_lua_code = g_main_sock->block_recv_lua_code;
  g_voice_sock = std::move(socket);
}

void Close(const std::string& msg) {
  CloseSocket(g_main_sock, msg);
  CloseSocket(g_voice_sock, msg);
}

// Unlike `Close`, this also lifts the block, so the next connection starts without one. The
// registered PBC opcodes stay.
void ForgetAll() {
  Close("ForgetAll");
  g_block_recv_lua_code = kBlockNone;
}

Ref<GameSocket> GetMainSocket() { return g_main_sock; }
Ref<GameSocket> GetVoiceSocket() { return g_voice_sock; }
bool IsConnected() { return g_main_sock && g_main_sock->IsConnected(); }
// Not the opposite of `IsConnected`: without a main socket both are false.
bool IsClosed() { return g_main_sock && g_main_sock->IsClosed(); }
bool IsKickByOther() { return g_main_sock && g_main_sock->sock_info().IsKickByOther; }
bool IsSendTimeOut() { return g_main_sock && g_main_sock->is_send_timeout; }

Optional<Net::SocketInfo> GetMainSockInfo() {
  if (!g_main_sock) return std::nullopt;
  return g_main_sock->sock_info();
}

// Goes by the name's prefix, so renaming an enumeration member can move its requests to the other
// connection. An opcode without a name gives an empty view and counts as a game one.
OpcodeFlag GetOpcodeFlag(OpCodes_C2S opcode) {
  const std::string_view name = OpcodeName(opcode);
  return name.starts_with("C2V_") || name.starts_with("V2C_") ? OpcodeFlag::kVoice : OpcodeFlag::kGame;
}

Ref<GameSocket> GetSendSocket(OpCodes_C2S opcode) {
  return GetOpcodeFlag(opcode) == OpcodeFlag::kVoice ? g_voice_sock : g_main_sock;
}

// Any opcode outside the list counts as answered, unknown ones included, so a new request that
// gets no reply has to be added.
bool IsAnswered(uint32_t opcode) {
  // The reports to the operators, a new mode's line-up, a team's leader and a finished guide.
  static constexpr OpCodes_C2S kUnanswered[] = {C2S::C2B_REPORT, C2S::C2M_ZHENRONG_ADD, C2S::C2M_SET_HERO_LEADER,
                                                C2S::C2M_GUIDES_RSYNC_GUIDE};
  return std::ranges::find(kUnanswered, static_cast<OpCodes_C2S>(opcode)) == std::end(kUnanswered);
}

void RegisterPBCBinPkgId(uint32_t opcode) {
  const std::lock_guard lock(g_pbc_opcodes_mutex);
  g_pbc_opcodes.insert(opcode);
}

bool IsPBCBinPkg(uint32_t opcode) {
  const std::lock_guard lock(g_pbc_opcodes_mutex);
  return g_pbc_opcodes.contains(opcode);
}

}  // namespace dravik::Network
