#pragma once

#include "core/event/my_event.h"
#include "features/chat/voice/chat_voice_model.h"

namespace dravik {

class LoopbackPlayer;
class MicrophoneEncoder;
class SoundSource;
class Task;
namespace Net {
class GameSocket;
}

/// Nothing in the client moves the connection to `Entered`.
enum class VoiceChatState { None, Connecting, Connected, Disconnect, Entered };

/// The voice connection, the recordings and the playing of voice messages. Voices travel apart from the game: the
/// game server names a voice server, each recording is uploaded there for a voice id that a chat message carries,
/// and a tapped voice is downloaded into a file of its id and played.
class ChatVoiceControl : public Control {
 public:
  using State = VoiceChatState;
  static constexpr int32_t RECORD_FREQ = 48000;
  /// Seconds.
  static constexpr int32_t Max_recordTime = 10;

  void OnAppInit() override;
  void OnRestart() override;

  /// Uploads only in `Connected` and `Entered`: in `Disconnect` there is no voice connection to take them.
  bool IsConnected() const { return state == State::Connected || state == State::Entered; }
  bool IsEntered() const { return state == State::Entered; }
  bool IsSupportChatVoice() const { return true; }
  bool HaveMicro() const { return true; }
  /// Asks for the address at each call in `None` and `Disconnect`.
  void TryConnectVoiceChatServer();
  /// Starts the connection in `None` and `Disconnect` only, so that of two answers only the first connects.
  void OnGetVoiceChatServerInfo(const Ref<VoiceChatServerInfo>& info);

  /// From the voice file when there is one, else downloaded first. A second voice stops the first.
  void PlayVoice(int32_t voice_type, std::string_view voice_id);
  /// The id being played, or empty.
  std::string PlayVoiceId() const;
  bool IsVoicePlaying() const;
  /// The whole seconds after the id's last "_"; "0" and a non-number read 1.
  static int32_t GetVoiceSeconds(std::string_view voice_id);
  /// A plain name of letters, digits, "_" and "-": the only ids that are stored, played from a file or linked.
  static bool IsVoiceFileName(std::string_view voice_id);
  /// Empty for an id that is not a plain name of letters, digits, "_" and "-": such a voice is never stored.
  static std::string getVoiceDataFilePath(std::string_view voice_id);
  void DelAllVoice();

  void StartRecord();
  void CancelRecord();
  /// Sends the recording, when it lasted a second or more.
  void StopRecord(int32_t chat_type, int32_t voice_type);
  int32_t GetMicroVolume() const;
  int32_t GetRecordTime() const;

  /// The voice server must register the connection within this time, in real seconds.
  static constexpr double kConnectDeadline = 10;

  const Ref<ChatVoiceModel> model = NewModel<ChatVoiceModel>(this);
  State state = State::None;
  /// The last progress or failure of the connection, for whoever looks.
  std::string stateMsg;
  Weak<SoundSource> m_audioSource;
  Weak<MicrophoneEncoder> m_recorderEncoder;
  Weak<LoopbackPlayer> voiceplayer;
  /// Each time a recording stops to be sent.
  MyEvent<> OnRecordStop;
  MyEvent<> StateChangeEvent;
  MyEvent<> StateMsgChangeEvent;
  /// The voice connection is registered.
  MyEvent<> OnConnectEvent;

 private:
  void online();
  Routine _ConnectChatServer(Ref<VoiceChatServerInfo> info);
  /// Ends the connection routine and asks for a new address at once.
  void _ProcessDisconnect();
  void _VoiceChatClearup();
  void SetState(State nowstate);
  void SetStateMsg(std::string msg);

  Ref<Task> _task;
  Ref<Net::GameSocket> _socket;
};

}  // namespace dravik
