#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class ChatControl;
namespace PackChat {
struct B2C_CHAT;
struct B2C_QUERY_LAST_MSGS;
}  // namespace PackChat

/// One chat message as the client keeps it. The history file uses the field names as its keys.
struct ChatMessageItem : Object {
  std::string chat_content;  ///< Empty in voice and share messages.
  std::string voice_id;
  uint8_t chat_type = 0;
  bool bItemProhibit = false;  ///< A hero or item share.
  /// A key of the language tables, or for `langid_type` 2 a server message id.
  std::string langid;
  int32_t langid_type = 0;
  std::string langparams;  ///< A JSON array of parameters, or a ranking's data.
  int32_t chat_timestamp = 0;
  std::string unique_key;  ///< Empty for a system message.
  std::string nick;
  int32_t level = 0;
  uint8_t gender = 0;
  int32_t head_id = 0;
  int32_t head_frame_id = 0;
  int32_t head_frame_id_time = 0;
  int32_t head_drawing_pin_id = 0;
  int32_t head_drawing_pin_id_time = 0;
  bool is_gm = false;
  std::string lang_chat_id;  ///< The world chat's language; empty shows it in every language.

  /// A new message of the player in that channel.
  // TODO(chat): the sender from the role record, and the time from the server's clock.
  static Ref<ChatMessageItem> GetMyMessageInfo(int32_t chat_type) {
    const auto item = New<ChatMessageItem>();
    item->chat_type = static_cast<uint8_t>(chat_type);
    return item;
  }
};

/// One channel's history, oldest first, kept in a file of the role's.
class ChatHistoryData : public Object {
 public:
  static constexpr int32_t max_num_page = 400;

  // TODO(chat): keep the last `max_num_page`, the file's lines and the language filter.
  void AddOneMsg(const Ref<ChatMessageItem>& info) {}
  SharedArray<Ref<ChatMessageItem>> Show_list(std::string_view langid) const { return {}; }
  void SaveToFile() {}
  void LoadFromFile(Action<Ref<ChatMessageItem>> checkSame = {}) {}
  std::string GetSavePath() const { return {}; }
  static std::string GetJsonStr(const Ref<ChatMessageItem>& info) { return {}; }

  int32_t chat_type = 0;
  SharedArray<Ref<ChatMessageItem>> queue_list;
  bool m_NeedSave = false;
};

/// The channels' messages and their histories.
// TODO(chat): the messages, the server's last ones and the periodic save.
class ChatModel : public Model {
 public:
  void SendMsg(const Ref<ChatMessageItem>& chatmsg) {}
  void GetLastMsg() {}
  /// Stores a message in its channel and announces it; also the way of the system messages.
  void AddOneMsg(const Ref<ChatMessageItem>& msg) {}
  /// Stores without an event.
  void AddMsg(const Ref<ChatMessageItem>& info) {}
  /// Made and loaded from its file on first use.
  Ref<ChatHistoryData> getchatHistory(int32_t chattype) { return New<ChatHistoryData>(); }
  void SaveChatData(int32_t chattype) {}
  static Ref<ChatMessageItem> CopyServerData(const PackChat::B2C_CHAT& data) { return New<ChatMessageItem>(); }

  const std::string& curlang() const { return _curlang; }
  void set_curlang(std::string lang) { _curlang = std::move(lang); }
  bool MsghaveChange() const { return _haveChange; }
  void set_MsghaveChange(bool changed) { _haveChange = changed; }

  Weak<ChatControl> control;
  OrderedMap<int32_t, Ref<ChatHistoryData>> chatdic;
  /// A message for the current view arrived.
  MyEvent<Ref<ChatMessageItem>> OnNewMessage;
  /// The server's last messages are merged.
  MyEvent<> OnLastGetOk;
  /// The window switched its channel tab.
  MyEvent<> OnChatTypeChange;
  MyEvent<> OnWorldLangChange;

 private:
  std::string _curlang;
  bool _haveChange = false;
};

}  // namespace dravik
