/*
 * Moves voice messages over the network and keeps the little state that ties the replies to their
 * requests. An address reply goes on to the control, which connects. An upload leaves under a new
 * sequence number, and its acknowledgement brings the voice id that is then posted as a chat
 * message. The upload request carries no chat type, so it is remembered here by sequence number
 * until the acknowledgement returns.
 */
#include "features/chat/voice/chat_voice_model.h"

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/chat/voice/chat_voice_control.h"
#include "features/chat/voice/loopback_player.h"
#include "features/chat/voice/voice_chat_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/social/chat.h"

namespace dravik {

using namespace PackVoiceChat;

namespace {

uint64_t MyGcid() { return PluginMM::character->model->Character->gcid; }

}  // namespace

void ChatVoiceModel::OnAppInit() {
  OpcodeMap::AddCallback(S2C::B2C_GET_VOICE_CHAT_SERVER_INFO, {this, &ChatVoiceModel::RecvGetVoiceChatServerInfo});
  OpcodeMap::AddCallback(this, &ChatVoiceModel::RecvVoiceResp);
  OpcodeMap::AddCallback(this, &ChatVoiceModel::GetVoiceDataResp);
}

void ChatVoiceModel::SendGetVoiceChatServerInfo() { Network::SendPacket(C2S::C2B_GET_VOICE_CHAT_SERVER_INFO); }

void ChatVoiceModel::RecvGetVoiceChatServerInfo(bool ok, ValueTable table) {
  if (!ok) return;
  const auto info = New<VoiceChatServerInfo>();
  info->host = table->Get("host").ToString();
  info->ip = table->Get("ip").ToString();
  info->port = table->Get("port").To<int32_t>();
  control->OnGetVoiceChatServerInfo(info);
}

void ChatVoiceModel::SendVoice(int32_t chat_type, int32_t voice_type, const Bytes& voiceData, uint32_t uSeconds) {
  // Checked before the counter moves, so a refused upload takes no sequence number and leaves no
  // entry behind. The limit is 1047552 bytes: 1047551 still pass.
  if (voiceData.size() >= kMaxVoiceBytes) {
    throw UsageError(Format("voice data of {0} bytes is too long to send", voiceData.size()));
  }
  ++m_voice_id;
  m_chattype = chat_type;
  // Uploads with chat types 3 and then 5 store 101 as 3 and 102 as 5. The acknowledgement of 101
  // then posts to 3, although `m_chattype` is already 5.
  _chattypes[m_voice_id] = chat_type;
  Network::SendProbuf(Make<C2V_VOICE_CHAT_DATA>([&](auto& r) {
    r.seq = m_voice_id;
    r.gcid = MyGcid();
    r.voiceData = voiceData;
    r.seconds = uSeconds;
    r.vrt = static_cast<uint8_t>(voice_type);
  }));
}

void ChatVoiceModel::RecvVoiceResp(const Ref<V2C_VOICE_CHAT_DATA>& record) {
  const auto kept = _chattypes.find(*record->seq);
  // A sequence number without an entry falls back to the chat type of the latest upload.
  const int32_t chat_type = kept == _chattypes.end() ? m_chattype : kept->second;
  if (kept != _chattypes.end()) _chattypes.erase(kept);
  const Ref<ChatMessageItem> message = ChatMessageItem::GetMyMessageInfo(chat_type);
  message->voice_id = *record->voice_id;
  PluginMM::chat->model->SendMsg(message);
}

void ChatVoiceModel::GetVoiceData(std::string_view voice_id, int32_t voice_type) {
  Network::SendProbuf(Make<C2V_GET_VOICE_CHAT_DATA>([&](auto& r) {
    r.voice_id = std::string(voice_id);
    r.gcid = MyGcid();
    r.vrt = static_cast<uint8_t>(voice_type);
  }));
}

void ChatVoiceModel::GetVoiceDataResp(const Ref<V2C_GET_VOICE_CHAT_DATA>& record) {
  const std::string& voice_id = *record->voice_id;
  // Ids come from other players: only a plain name becomes a file, any other plays from the reply alone.
  if (const std::string path = ChatVoiceControl::getVoiceDataFilePath(voice_id); !path.empty()) {
    Files::Write(path, *record->voiceData);
  }
  control->voiceplayer->PlayVoice(*record->voiceData, voice_id);
}

}  // namespace dravik
