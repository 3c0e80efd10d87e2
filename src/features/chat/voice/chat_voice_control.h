#pragma once

#include "core/module/module.h"

namespace dravik {

class ChatVoiceControl;

/// The voice server's address, as the game server gives it.
struct VoiceChatServerInfo : Object {
  std::string host;
  std::string ip;
  int32_t port = 0;
};

/// The requests to the voice server and its replies.
// TODO(chat): the address request, the uploads and the downloads.
class ChatVoiceModel : public Model {
 public:
  void SendGetVoiceChatServerInfo() {}
  void SendVoice(int32_t chat_type, int32_t voice_type, const Bytes& voiceData, uint32_t uSeconds) {}
  void GetVoiceData(std::string_view voice_id, int32_t voice_type) {}

  Weak<ChatVoiceControl> control;
};

/// The voice connection, the recordings and the playing of voice messages.
// TODO(chat): the connection, the voice files, the recording and the playing.
class ChatVoiceControl : public Control {
 public:
  enum class State { None, Connecting, Connected, Disconnect, Entered };

  /// Uploads only in `Connected` and `Entered`.
  bool IsConnected() const { return state == State::Connected || state == State::Entered; }
  bool IsEntered() const { return state == State::Entered; }
  bool IsSupportChatVoice() const { return true; }
  bool HaveMicro() const { return true; }
  void TryConnectVoiceChatServer() {}
  void OnGetVoiceChatServerInfo(const Ref<VoiceChatServerInfo>& info) {}

  /// From the voice file when there is one, else downloaded first.
  void PlayVoice(int32_t voice_type, std::string_view voice_id) {}
  /// The id being played, or empty.
  std::string PlayVoiceId() const { return {}; }
  bool IsVoicePlaying() const { return false; }
  /// The whole seconds after the id's last "_"; "0" and a non-number read 1.
  static int32_t GetVoiceSeconds(std::string_view voice_id) { return 1; }
  static std::string getVoiceDataFilePath(std::string_view voice_id) { return {}; }
  void DelAllVoice() {}

  void StartRecord() {}
  void CancelRecord() {}
  void StopRecord(int32_t chat_type, int32_t voice_type) {}
  int32_t GetMicroVolume() const { return 0; }
  int32_t GetRecordTime() const { return 0; }

  State state = State::None;
  const Ref<ChatVoiceModel> model = NewModel<ChatVoiceModel>(this);
};

}  // namespace dravik
