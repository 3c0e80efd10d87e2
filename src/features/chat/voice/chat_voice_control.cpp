/*
 * Keeps the connection to the voice chat server and passes recording and playback on to the sound
 * components. The model fetches the server's address, and its reply starts one routine that
 * connects, waits for the registration and then watches the socket. However that routine ends, its
 * leave step closes the socket and sets `Disconnect`, the state from which a new attempt may
 * start. `OnAppInit` has to run first, since it makes the task and the components that the other
 * methods use.
 */
#include "features/chat/voice/chat_voice_control.h"

#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "features/chat/voice/loopback_player.h"
#include "features/chat/voice/microphone_encoder.h"
#include "features/chat/voice/microphone_recorder.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/game/game_socket.h"
#include "platform/audio/sound_components.h"
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "startup/loader/base_loader_control.h"
#include "startup/login/server_info.h"

namespace dravik {
namespace {

constexpr std::string_view kVoiceFolder = "voicedata";

}  // namespace

// An id becomes part of a file name, so only letters, digits, `_` and `-` pass: `ab-1_7` does,
// while `a/b`, `a.b` and an empty id do not.
bool ChatVoiceControl::IsVoiceFileName(std::string_view voice_id) {
  return !voice_id.empty() && std::ranges::all_of(voice_id, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

void ChatVoiceControl::OnAppInit() {
  state = State::None;
  _task = New<Task>(/*auto_run=*/true);
  PluginMM::character->model->EventOnlined.AddLisenter(this, &ChatVoiceControl::online);
  const Weak<SceneObject> player = SceneObject::Create("chat_sound_player");
  // One object carries the source, the encoder and the player; it is kept across scenes so that a
  // scene change does not take them away.
  player->KeepAcrossScenes();
  m_audioSource = player->GetOrAddComponent<SoundSource>();
  m_recorderEncoder = player->GetOrAddComponent<MicrophoneEncoder>();
  voiceplayer = player->GetOrAddComponent<LoopbackPlayer>();
}

void ChatVoiceControl::OnRestart() {
  DelAllVoice();
  // Ends the connection routine too, whose leave step closes the socket.
  _task->Stop();
}

void ChatVoiceControl::online() { TryConnectVoiceChatServer(); }

void ChatVoiceControl::TryConnectVoiceChatServer() {
  if (state != State::None && state != State::Disconnect) return;
  model->SendGetVoiceChatServerInfo();
}

void ChatVoiceControl::OnGetVoiceChatServerInfo(const Ref<VoiceChatServerInfo>& info) {
  // Asked again because the state does not change while a request is out: the login and the chat
  // window may both have sent one, and a reply that finds a connection under way is dropped.
  if (state != State::None && state != State::Disconnect) return;
  _task->Start(_ConnectChatServer(info));
}

Routine ChatVoiceControl::_ConnectChatServer(Ref<VoiceChatServerInfo> info) {
  // Registered before anything can fail, so that a timeout, a closed socket and a stopped task all
  // clean up the same way.
  Task::SetLeave({this, [this] { _VoiceChatClearup(); }});
  SetState(State::Connecting);
  const auto socket = New<Net::GameSocket>("_VoiceChat");
  _socket = socket;
  Network::SetVoiceSocket(socket);
  const Ref<ServerInfoProxy> proxy = BaseMM::base_loader->model->ServerProxy;
  Task::RunSubTask(socket->ConnectAndRegister(info->host, info->port, proxy->aid, proxy->upid, proxy->token));

  // Set once for the whole attempt, so time spent in the waiting list counts as well.
  const double deadline = HostClock::RealTime() + kConnectDeadline;
  while (true) {
    const Net::SocketInfo sock_info = socket->sock_info();
    // Success is tested first, so a registration that completes just at the deadline still counts.
    if (sock_info.state == Net::ConnectState::RegisterOK) break;
    if (socket->IsClosed()) co_return SetStateMsg("socket closed!");
    if (HostClock::RealTime() >= deadline) co_return SetStateMsg("timeout!");
    switch (sock_info.state) {
      case Net::ConnectState::Connecting: SetStateMsg("voicechat_state_connecting"); break;
      case Net::ConnectState::InWaitingList: SetStateMsg("voicechat_state_wait"); break;
      // An error only updates the message; the loop goes on until the socket closes or the time is
      // up.
      case Net::ConnectState::Error: SetStateMsg(sock_info.msg); break;
      default: SetStateMsg(Format("Unknown State:{0}", sock_info.state)); break;
    }
    co_yield 0;
  }
  SetState(State::Connected);
  OnConnectEvent.Invoke();

  constexpr int32_t kWatchInterval = 100;
  while (true) {
    // Without the main connection there is no new attempt from here; when only the voice socket is
    // lost, `_ProcessDisconnect` tries again.
    if (Network::IsClosed()) co_return SetStateMsg("main sock closed!");
    if (socket->IsClosed()) {
      SetStateMsg("voice chat sock closed!");
      _ProcessDisconnect();
      co_return;
    }
    co_yield kWatchInterval;
  }
}

void ChatVoiceControl::_ProcessDisconnect() {
  // Stopping the task ends the connection routine, whose leave step leaves the state at `Disconnect`.
  _task->Stop();
  // Has to follow the stop: in the state `Connected` this call would return without asking for a
  // server.
  TryConnectVoiceChatServer();
}

void ChatVoiceControl::_VoiceChatClearup() {
  if (_socket) {
    Network::SetVoiceSocket(nullptr);
    _socket->Close("_VoiceChatClearup");
    _socket = nullptr;
  }
  // Comes last, so listeners of the state event find the old socket already gone.
  SetState(State::Disconnect);
}

void ChatVoiceControl::SetState(State nowstate) {
  if (nowstate == state) return;
  state = nowstate;
  StateChangeEvent.Invoke();
}

void ChatVoiceControl::SetStateMsg(std::string msg) {
  // The connecting loop sets its message on every pass; only a new text raises the event.
  if (msg == stateMsg) return;
  stateMsg = std::move(msg);
  StateMsgChangeEvent.Invoke();
}

// Plays at once from the stored file. Without one the data is requested from the model, and
// nothing plays in this call.
void ChatVoiceControl::PlayVoice(int32_t voice_type, std::string_view voice_id) {
  const std::string path = getVoiceDataFilePath(voice_id);
  if (!path.empty() && Files::Exists(path))
    return voiceplayer->PlayVoice(Files::ReadBytes(path), std::string(voice_id));
  model->GetVoiceData(voice_id, voice_type);
}

std::string ChatVoiceControl::PlayVoiceId() const { return voiceplayer ? voiceplayer->play_voiceid : std::string(); }

bool ChatVoiceControl::IsVoicePlaying() const { return m_audioSource && m_audioSource->IsPlaying(); }

// The length is the id's last part: `ab_12_7` gives 7, and `7` alone gives 7. A part that is 0 or
// no number, as in `ab_x`, gives 1.
int32_t ChatVoiceControl::GetVoiceSeconds(std::string_view voice_id) {
  const size_t underscore = voice_id.rfind('_');
  const std::string_view last = underscore == voice_id.npos ? voice_id : voice_id.substr(underscore + 1);
  const int32_t seconds = TryParse<int32_t>(last).value_or(0);
  return seconds == 0 ? 1 : seconds;
}

std::string ChatVoiceControl::getVoiceDataFilePath(std::string_view voice_id) {
  if (!IsVoiceFileName(voice_id)) return {};
  return Format("{0}{1}.pcm", PathUtils::GetLocalSavePath(kVoiceFolder, true), voice_id);
}

void ChatVoiceControl::DelAllVoice() { Files::RemoveFolder(PathUtils::GetLocalSavePath(kVoiceFolder, false)); }

void ChatVoiceControl::StartRecord() { m_recorderEncoder->StartRecord(); }

// Drops the recorded data and, unlike `StopRecord`, raises no event.
void ChatVoiceControl::CancelRecord() { m_recorderEncoder->StopRecord(); }

void ChatVoiceControl::StopRecord(int32_t chat_type, int32_t voice_type) {
  // Raised before the encoder stops, and also when it then yields no data and nothing is sent.
  OnRecordStop.Invoke();
  if (const Optional<Bytes> data = m_recorderEncoder->StopRecord()) {
    model->SendVoice(chat_type, voice_type, *data, m_recorderEncoder->Second);
  }
}

int32_t ChatVoiceControl::GetMicroVolume() const { return m_recorderEncoder->recorder->GetVolume(); }

int32_t ChatVoiceControl::GetRecordTime() const { return m_recorderEncoder->recorder->GetRecordTime(); }

}  // namespace dravik
