#pragma once

#include "core/module/module.h"

namespace dravik {

class ChatVoiceControl;
namespace PackVoiceChat {
struct V2C_VOICE_CHAT_DATA;
struct V2C_GET_VOICE_CHAT_DATA;
}  // namespace PackVoiceChat

/// The voice server's address, as the game server gives it. Only `host` is connected to.
struct VoiceChatServerInfo : Object {
  std::string host;
  std::string ip;
  int32_t port = 0;
};

/// The requests to the voice server and its replies: the address on the game connection, the uploads and
/// downloads on the voice connection.
class ChatVoiceModel : public Model {
 public:
  /// An upload of this size or more is refused.
  static constexpr size_t kMaxVoiceBytes = 0xffc00;

  void OnAppInit() override;

  void SendGetVoiceChatServerInfo();
  /// Throws `UsageError` for voice data of `kMaxVoiceBytes` or more, and sends nothing.
  void SendVoice(int32_t chat_type, int32_t voice_type, const Bytes& voiceData, uint32_t uSeconds);
  void GetVoiceData(std::string_view voice_id, int32_t voice_type);

  Weak<ChatVoiceControl> control;
  /// The last upload's sequence number; the first upload carries 101.
  uint32_t m_voice_id = 100;
  int32_t m_chattype = 0;

 private:
  void RecvGetVoiceChatServerInfo(bool ok, ValueTable table);
  void RecvVoiceResp(const Ref<PackVoiceChat::V2C_VOICE_CHAT_DATA>& record);
  void GetVoiceDataResp(const Ref<PackVoiceChat::V2C_GET_VOICE_CHAT_DATA>& record);

  /// The chat type of each upload not yet acknowledged, so that the acknowledgements of two quick uploads post each
  /// in its own channel.
  std::map<uint32_t, int32_t> _chattypes;
};

}  // namespace dravik
