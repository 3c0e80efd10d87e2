#include "net/dispatch/network_control.h"

#include "core/app/app.h"
#include "core/app/plugin_loader_control.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "core/time/stopwatch.h"
#include "net/codec/pb_decode.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/game/game_socket.h"
#include "net/game/net_pack.h"
#include "net/opcodes/campaign/fight.h"
#include "net/opcodes/campaign/pvp_test.h"
#include "net/opcodes/character.h"
#include "net/opcodes/connection.h"
#include "net/opcodes/scene.h"
#include "net/opcodes/server.h"
#include "net/opcodes/town/buildings.h"
#include "net/status/maintain_panel.h"
#include "net/status/network_status_panel.h"
#include "net/wire/pb_logger.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "resource/lang/lang.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/screens/loading_screen_panel.h"
#include "startup/loader/base_loader_control.h"
#include "ui/common/notice_control.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

using namespace S2C;
using Net::ConnectState;
using Net::NetPack;

constexpr int kPacketsPerFrame = 10;
/// Unscaled seconds from the register answer to the scene's entry.
constexpr float kLoginLimit = 20;

constexpr std::array kAwaitedWhenConnected{
    P2C_OPTIMIZE_DEBUG_FLAGS,
    B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID,
    B2C_CHARACTER_CREATE_NEW_CHARACTER,
    // The refusal of the character's login comes before any character, and its handler tells the player why.
    B2C_CHARACTER_CHARACTER_LOGIN,
    B2C_GET_SERVER_TIME,
    M2C_CHARACTER_GET_CHARACTER_BASE,
    M2C_COMMON_ERROR,
};
constexpr std::array kAwaitedWhenOnline{B2C_GET_SERVER_TIME, M2C_BUILDINGS_POSITION_MAIN, M2C_SCENE_ENTRY};
/// The login and a battle's entry wait for these, so one without its record would leave the player waiting.
constexpr std::array kWaitedFor{
    B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID,
    B2C_CHARACTER_CREATE_NEW_CHARACTER,
    M2C_CHARACTER_GET_CHARACTER_BASE,
    M2C_SCENE_ENTRY,
    M2C_FIGHT_INFO,
    M2C_PVP_TEST_BATTLE_INFO,
};

/// A failure is logged and leaves the result without a record. Into `kept` where it is given.
CPBDecode::Result DecodeRecord(OpCodes_S2C opcode, ByteView payload, const Ref<IPBData>& kept = nullptr) {
  CPBDecode::Result result;
  if (payload.empty()) return result;
  if (!Guarded([&] {
    result = kept ? CPBDecode::Decode(CPBBase::GetPBMsgInfo(ToInt(opcode)), payload, kept)
                  : CPBDecode::Decode(ToInt(opcode), payload);
  })) {
    Log::LogError("RecvProf parse pb error:{0}", opcode);
  } else if (!result.error.empty()) {
    Log::LogError("resolve pkg error:{0} lua_code:{1}={2}", result.error, ToInt(opcode), opcode);
  }
  return result;
}

/// False for a payload that cannot be handed on.
bool DecodePacket(NetPack& pack) {
  if (!pack.HasBytePayload()) {
    if (pack.ht) return true;
    Log::LogError("Invalid packet, sock_name:{0}, pack_id:{1}, opcode:{2}", pack.sock_name, pack.packet_id,
                  pack.Opcode());
    return false;
  }
  if (!pack.is_probuf) {
    pack.reader.Init(pack.Payload(), 0);
    pack.reader.SetPBC(Network::IsPBCBinPkg(pack.lua_code));
    return true;
  }
  CPBDecode::Result result = DecodeRecord(pack.Opcode(), pack.Payload(), OpcodeMap::KeptRecord(pack.lua_code));
  pack.pb_obj = result.record;
  pack.pb_err = std::move(result.error);
  pack.pb_str = std::move(result.text);
  return pack.pb_obj || pack.Payload().empty();
}

/// Shows the reply's notice of one kind, and says whether it had one. One that refuses the login ends it in the error
/// panel: a tip would fade and leave the player on the loading screen.
bool ParseOKErrId(const ValueTable& reply, std::string_view id_key, std::string_view params_key,
                  bool refuses_login = false) {
  const int32_t id = ConvertUtils::ToInt(reply->Get(id_key).ToString());
  if (id == 0) return false;
  SharedArray<std::string> params;
  if (const Value* given = reply->Find(params_key)) {
    if (!given->IsList()) Log::LogError("ParseOKErrId, {0} need ArrayList!", params_key);
    for (const Value& param : given->AsList()) params.Ensure().push_back(param.ToString());
  }
  if (refuses_login) NetworkControl::RefuseLogin(NoticeControl::GetServerString(id, params));
  else BaseMM::notice->ShowError(id, params, reply->Get("confirm").To<bool>());
  return true;
}

/// An error notice during the login refuses it.
void HandleJsonPacket(const NetPack& pack, bool is_logging_in) {
  try {
    ParseOKErrId(pack.ht, "ok_id", "ok_params");
    const bool failed = ParseOKErrId(pack.ht, "err_id", "err_params", is_logging_in);
    Guarded([&] { OpcodeMap::DispatchMessage(pack.lua_code, !failed, pack.ht); });
  } catch (const std::exception& error) {
    ReportManager::Instance()->ReportNormalError(
        Format("json pack error, lua_code:{0}, error: {1}", pack.lua_code, error.what()));
  }
}

void DispatchPacket(NetPack& pack, bool is_logging_in) {
  if (!pack.HasBytePayload()) HandleJsonPacket(pack, is_logging_in);
  else if (pack.is_probuf) OpcodeMap::DispatchProbuf(pack.lua_code, pack.pb_obj);
  else Guarded([&] { OpcodeMap::DispatchMessage(pack.lua_code, pack.reader); });
}

void ShowStatus(std::string_view key) {
  if (Lang::Contains(key)) LoadingScreenPanel::Instance()->SetStatus(Lang::GetString(key));
}

}  // namespace

void NetworkControl::OnAppInit() {
  static PBLogger logger;
  CPBBase::g_pIPBLogger = &logger;
  PBLoggerConsole::g_bDumpTableTxt = BuilderConfig::isDebugMode() || (Host::IsEditor() && App::config->protobuf_detail);
}

void NetworkControl::OnRestart() {
  _held_for_scene.clear();
  _connect_task->Stop();
  _login_watch->Stop();
  _login_state = LoginState::None;
  HideDisconnect();
}

void NetworkControl::ConnectServer(Ref<ServerInfoProxy> server, Action<> callback, bool background) {
  _connect_task->Start(Connect(std::move(server), std::move(callback), background));
}

Routine NetworkControl::Connect(Ref<ServerInfoProxy> server, Action<> callback, bool background) {
  ReportManager::Instance()->AreaID = server->aid;
  _login_state = LoginState::None;
  _held_for_scene.clear();
  _is_in_maintenance = false;
  const auto socket = New<Net::GameSocket>("game");
  Network::SetMainSocket(socket);
  Task::Run(socket->ConnectAndRegister(server->proxy_host, server->port, server->aid, server->upid, server->token));
  if (!background) ShowStatus("login_register");
  IsConnectingServer = true;
  Task::SetLeave({this, [this, socket, callback] {
    OnConnectEnded(*socket, callback);
    // A reconnect in the background waits for its login as the first connection does.
    if (_login_state == LoginState::Connected) _login_watch->Start(WatchLogin());
  }});

  bool has_shown_queue = false;
  while (true) {
    // Asked first, so that the state is the final one once the socket has closed.
    const bool is_closed = socket->IsClosed();
    const ConnectState state = socket->sock_info().state;
    if (state == ConnectState::RegisterOK) co_return;
    if (state == ConnectState::Error && !background) ShowStatus("loading_cant_connect_server");
    // Once: the panel would otherwise be shown anew in every frame of the wait.
    if (state == ConnectState::InWaitingList && background && !std::exchange(has_shown_queue, true)) {
      ErrorMsgPanel::ShowError([] { BaseMM::base_loader->StartBase(); }, Lang::GetString("net_in_waiting_list"));
    }
    if (is_closed) break;
    co_yield 0;
  }
  ReportManager::Instance()->ReportNetworkError("Network closed!");
  _login_state = LoginState::ConnectFailed;
}

void NetworkControl::OnConnectEnded(Net::GameSocket& socket, const Action<>& callback) {
  IsConnectingServer = false;
  if (socket.sock_info().state == ConnectState::RegisterOK) {
    _login_state = LoginState::Connected;
    return callback();
  }
  // It may have registered and failed within one frame; `Update` does not look at a connection in `None`.
  _login_state = LoginState::ConnectFailed;
  socket.Close("_ConnectServer.leave");
}

Routine NetworkControl::WatchLogin() {
  const float start = HostClock::UnscaledTime();
  while (_login_state == LoginState::Connected || _login_state == LoginState::Online) {
    // Its reason is shown already, such as a ban.
    if (ErrorMsgPanel::IsShown()) co_return;
    if (HostClock::UnscaledTime() - start > kLoginLimit) co_return FailWait(true);
    co_yield 0;
  }
}

void NetworkControl::Update() {
  if (_login_state == LoginState::None) return;
  const Optional<Net::SocketInfo> info = Network::GetMainSockInfo();
  if (info) _is_in_maintenance = info->IsMaintain;
  if (!info || info->state == ConnectState::Error) return OnDisconnect();
  if (info->state == ConnectState::RegisterOK) HideDisconnect();
  ShowMaintenance(_is_in_maintenance);

  for (int handled = 0; handled < kPacketsPerFrame;) {
    const Ref<NetPack> pack = NextPacket();
    if (!pack) break;
    if (pack->lua_code == Net::kOpPing) continue;
    // What comes between the character and its scene's entry belongs to that scene, such as the campaign's progress
    // that the town's stages are drawn from; dropping it, as the gate would, left the town with a campaign that
    // offered no stage.
    if (_login_state == LoginState::Online && pack->Opcode() != M2C_COMMON_EMPTY && NeedSkipPack(pack->Opcode())) {
      _held_for_scene.push_back(pack);
      continue;
    }
    if (NeedSkipPack(pack->Opcode())) continue;
    pack->used = true;
    ++handled;
    HandlePacket(*pack);
  }
}

Ref<NetPack> NetworkControl::NextPacket() {
  // What was held for the scene came before anything still in the receive lists. It is handled as they are: one at a
  // time within the frame's ten, not while the scene's entry holds packets back, and each taken before its handler
  // runs, so that one that throws leaves the rest for the next frame.
  if (_login_state == LoginState::EnterScene && !_held_for_scene.empty()) {
    if (Network::HoldsBack(_held_for_scene[0]->lua_code)) return nullptr;
    return _held_for_scene.RemoveAt(0);
  }
  Ref<NetPack> pack = Network::GetNextPacket();
  if (pack) _recent_packets[_packets_fetched++ % kRecentPackets] = pack;
  return pack;
}

void NetworkControl::ShowMaintenance(bool announced) {
  if (announced) EventMaintain.Invoke();
  const auto shown = FindOne<network::MaintainPanel>();
  if (announced && !(shown && shown->IsShow())) ShowOne<network::MaintainPanel>();
  if (!announced && shown && shown->IsShow()) shown->Hide();
}

bool NetworkControl::NeedSkipPack(OpCodes_S2C opcode) const {
  switch (_login_state) {
    case LoginState::None:
    case LoginState::ConnectFailed: return true;
    case LoginState::Connected: return std::ranges::count(kAwaitedWhenConnected, opcode) == 0;
    case LoginState::Online: return std::ranges::count(kAwaitedWhenOnline, opcode) == 0;
    case LoginState::EnterScene: return opcode == M2C_COMMON_EMPTY;
  }
}

void NetworkControl::HandlePacket(NetPack& pack) {
  Stopwatch stopwatch;
  stopwatch.Start();
  const bool is_sound = DecodePacket(pack);
  pack.time_decode = stopwatch.ElapsedMilliseconds();
  Network::LogTraffic("Recv({0}), lua_code:{1}={2}, time_decode:{3}, data:{4}", pack.sock_name, pack.lua_code,
                      Network::OpcodeName(pack.Opcode()), pack.time_decode, pack.DataText());
  // A packet that cannot be read leaves whoever waits for it waiting, and what it brought unknown: the player is told,
  // and the retry logs in again, which brings everything anew.
  if (!is_sound || (!pack.pb_obj && !pack.ht && std::ranges::count(kWaitedFor, pack.Opcode()) > 0)) {
    return FailWait(false);
  }
  if (pack.pb_obj) AdvanceLogin(pack.Opcode());
  StopwatchUtils::ResetAndStart(stopwatch);
  DispatchPacket(pack, _login_watch->IsRunning());
  pack.time_dispatch = stopwatch.ElapsedMilliseconds();
}

void NetworkControl::AdvanceLogin(OpCodes_S2C opcode) {
  if (_login_state == LoginState::Connected && opcode == M2C_CHARACTER_GET_CHARACTER_BASE) {
    _login_state = LoginState::Online;
  } else if (_login_state == LoginState::Online && opcode == M2C_SCENE_ENTRY) {
    _login_state = LoginState::EnterScene;
  }
}

Array<Ref<Net::NetPack>> NetworkControl::RecentPackets() const {
  Array<Ref<Net::NetPack>> packets;
  for (size_t i = _packets_fetched - std::min(_packets_fetched, kRecentPackets); i < _packets_fetched; ++i) {
    packets.push_back(_recent_packets[i % kRecentPackets]);
  }
  return packets;
}

Ref<IPBData> NetworkControl::DecodeProtocalBuffer(OpCodes_S2C opcode, ByteView bytes) {
  return DecodeRecord(opcode, bytes).record;
}

void NetworkControl::FailWait(bool is_silent) {
  PluginMM::network->_login_watch->Stop();
  const std::string text = Lang::GetString(is_silent ? "error_server_silent" : "error_server_answer");
  // The wait may end at once after a restart, so that the retry is tapped within the restarts' distance.
  ErrorMsgPanel::ShowError([] { BaseMM::base_loader->RestartInTurn(RestartType::Reconnect); }, text);
}

void NetworkControl::RefuseLogin(std::string_view text) {
  // The player has been told why the login goes no further, which the watch would contradict.
  PluginMM::network->_login_watch->Stop();
  ErrorMsgPanel::ShowError([] { BaseMM::base_loader->RestartInTurn(RestartType::ChangeChar); }, text);
}

void NetworkControl::HideDisconnect() { NetworkStatusPanel::ShowDisconnect(false, false); }

void NetworkControl::OnDisconnect() {
  if (Network::IsConnected()) return HideDisconnect();
  const bool is_kicked = Network::IsKickByOther();
  const Weak<ISceneBehavior> behavior = PluginMM::scene->CurrentBehavior();
  if (!behavior || !behavior->CanPlayOffline()) return NetworkStatusPanel::ShowDisconnect(true, is_kicked);

  if (_is_in_maintenance) {
    PluginMM::plugin_loader->StopReconnect();
    Network::Close("");
    NetworkStatusPanel::ShowDisconnect(true, is_kicked);
  } else {
    PluginMM::plugin_loader->ReConnectInFightScene();
    HideDisconnect();
  }
}

}  // namespace dravik
