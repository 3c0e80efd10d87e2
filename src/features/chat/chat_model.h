#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class ChatControl;
class Task;
namespace PackChat {
struct B2C_CHAT;
struct B2C_QUERY_LAST_MSGS;
}  // namespace PackChat

/// One chat message as the client keeps it. The history file uses the field names as its keys.
struct ChatMessageItem : Record {
  RECORD(ChatMessageItem);
  MEMBER(std::string, chat_content);  ///< Empty in voice and share messages.
  MEMBER(std::string, voice_id);
  MEMBER(uint8_t, chat_type);
  MEMBER(bool, bItemProhibit);  ///< A hero or item share.
  /// A key of the language tables, or for `langid_type` 2 a server message id.
  MEMBER(std::string, langid);
  MEMBER(int32_t, langid_type);
  MEMBER(std::string, langparams);  ///< A JSON array of parameters, or a ranking's data.
  MEMBER(int32_t, chat_timestamp);  ///< Server seconds.
  MEMBER(std::string, unique_key);  ///< Empty for a system message.
  MEMBER(std::string, nick);
  MEMBER(int32_t, level);
  MEMBER(uint8_t, gender);
  MEMBER(int32_t, head_id);
  MEMBER(int32_t, head_frame_id);
  MEMBER(int32_t, head_frame_id_time);
  MEMBER(int32_t, head_drawing_pin_id);
  MEMBER(int32_t, head_drawing_pin_id_time);
  MEMBER(bool, is_gm);
  MEMBER(std::string, lang_chat_id);  ///< The world chat's language; empty shows it in every language.

  /// A new message of the player in that channel, stamped with the server's time.
  static Ref<ChatMessageItem> GetMyMessageInfo(int32_t chat_type);
};

/// One channel's history, oldest first, kept in a file of the role's.
class ChatHistoryData : public Object {
 public:
  static constexpr int32_t max_num_page = 400;

  /// Appends, dropping the oldest past `max_num_page`.
  void AddOneMsg(const Ref<ChatMessageItem>& info);
  /// The messages of the language, or of every language outside the world chat; oldest first.
  SharedArray<Ref<ChatMessageItem>> Show_list(std::string_view langid) const;
  /// Rewrites the file when something is not saved yet.
  void SaveToFile();
  /// Replaces the queue with the file's lines, handing each to `checkSame` first.
  void LoadFromFile(Action<Ref<ChatMessageItem>> checkSame = {});
  /// The file of the current role's folder.
  std::string GetSavePath() const;
  /// One line of the file: a JSON object of every field, without the empty texts.
  static std::string GetJsonStr(const Ref<ChatMessageItem>& info);
  /// Appends that line, without its end, writing each field straight into `out`.
  static void AppendJsonLine(std::string& out, const ChatMessageItem& info);
  /// The message of one line, or null when it is no such object.
  static Ref<ChatMessageItem> ParseJsonStr(std::string_view line);

  int32_t chat_type = 0;
  SharedArray<Ref<ChatMessageItem>> queue_list = SharedArray<Ref<ChatMessageItem>>::Make();
  bool m_NeedSave = false;

 private:
  /// The file it was loaded from: a role's messages go back to that role's folder.
  std::string _loaded_path;
  /// Kept between saves, so that a save of the whole history finds its room already there.
  std::string _save_text;
};

/// The channels' messages, the server's last ones and the histories' files.
class ChatModel : public Model {
 public:
  static constexpr int32_t kSaveIntervalMs = 10000;

  void OnAppInit() override;
  void OnRestart() override;

  /// Not stored: the server's echo brings it into the history.
  void SendMsg(const Ref<ChatMessageItem>& chatmsg);
  void GetLastMsg();
  /// Stores a message in its channel and announces it; also the way of the system messages.
  void AddOneMsg(const Ref<ChatMessageItem>& msg);
  /// Stores without an event.
  void AddMsg(const Ref<ChatMessageItem>& info);
  /// Made and loaded from its file on first use.
  Ref<ChatHistoryData> getchatHistory(int32_t chattype);
  void SaveChatData(int32_t chattype);
  static Ref<ChatMessageItem> CopyServerData(const PackChat::B2C_CHAT& data);
  /// Reloads the channel from its file, and takes out of the list what the file holds already.
  void ReloadChatLog(int32_t chattype, SharedArray<Ref<ChatMessageItem>>& lastmsglist);

  /// The world chat's language: the choice, else the setting, else the game's language.
  const std::string& curlang();
  void set_curlang(std::string lang);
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
  void RecvMsg(Ref<PackChat::B2C_CHAT> reply);
  void RecvLastMsg(Ref<PackChat::B2C_QUERY_LAST_MSGS> reply);
  /// Saves the world and guild channels every ten seconds once something arrived.
  Routine SaveLocal();
  /// The world and guild channels, before the histories are replaced.
  void SaveAll();

  std::string _curlang;
  bool _haveChange = false;
  Ref<Task> _save_local_Task;
};

/// What the windows show of a message.
namespace ChatUtils {
/// The side does not change it; a playing voice message shows the playing face.
std::string GetChatText(const ChatMessageItem& info, bool leftOrRight, bool bPlaying);
/// How long ago, in its largest unit.
std::string GetChatTime(const ChatMessageItem& chatmsg);
std::string GetChatTypeIcon(int32_t chattype);
}  // namespace ChatUtils

}  // namespace dravik
