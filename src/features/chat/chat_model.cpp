/*
 * Keeps a history for each channel, in memory and in a file, and turns messages into the text
 * shown. A live message goes through RecvMsg into its channel's queue and then to the listeners.
 * The reply to the history query is compared with the saved files by ReloadChatLog, and only what
 * they lack is added. A running task saves the world and guild histories, and a restart saves them
 * once more before dropping them. The files belong to a role, so a history remembers the path it
 * was loaded from.
 */
#include "features/chat/chat_model.h"

#include <charconv>

#include "core/components/html_utils.h"
#include "core/config/builder_config.h"
#include "core/config/path_utils.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/defs/social_defs.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_messages.h"
#include "features/chat/voice/chat_voice_control.h"
#include "features/gang/gang_boss_control.h"
#include "features/gangwar/gang_war_control.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "ui/common/notice/server_msg_control.h"
#include "ui/common/notice_control.h"
#include "ui/text/rich/rich_text_parser.h"
#include "util/convert/convert_utils.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {

using ChatDefs::CHAT_TYPE_GANG;
using ChatDefs::CHAT_TYPE_WORLD;

namespace {

using namespace PackChat;

constexpr std::string_view kChatLangKey = "chat_lang_id";
// Values of langid_type as the server sends them, so they cannot be renumbered here alone.
constexpr int32_t kLangIdTypeError = 2;
constexpr int32_t kLangIdTypeGangBossTopList = 3;
constexpr int32_t kLangIdTypeGangWarTopList = 4;

// May be null while there is no role; the callers here test for it.
const entity::Character* Role() { return PluginMM::character->model->Character.get(); }

// Identity is the second, the channel and the author; the text plays no part.
bool SameMessage(const ChatMessageItem& a, const ChatMessageItem& b) {
  return a.chat_timestamp == b.chat_timestamp && a.chat_type == b.chat_type && a.unique_key == b.unique_key;
}

/// The elements of a JSON array of texts; anything else gives none.
SharedArray<std::string> ParamsOf(const std::string& langparams) {
  auto params = SharedArray<std::string>::Make();
  const Value parsed = Json::TryRead(langparams);
  if (!parsed.IsList()) return params;
  // A sender's client fills them: a share's link and title need no markup of their own.
  for (const Value& element : *parsed.AsList()) params->push_back(RichTextParser::Escape(element.ToString()));
  return params;
}

void AppendNumber(std::string& out, int64_t number) {
  // The longest int64_t takes 20 characters with its sign, so 24 suffice and the error code of
  // to_chars needs no check.
  char digits[24];
  out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

}  // namespace

// Returns an item even without a role, with the author's fields left at their defaults, so callers
// need no null test.
Ref<ChatMessageItem> ChatMessageItem::GetMyMessageInfo(int32_t chat_type) {
  const auto item = New<ChatMessageItem>();
  item->chat_type = static_cast<uint8_t>(chat_type);
  if (const entity::Character* role = Role()) {
    item->unique_key = role->unique_key;
    item->nick = role->nick;
    item->level = role->level;
  }
  // The server's clock, the same one that GetChatTime subtracts from.
  item->chat_timestamp = TimeUtils::GetServerTimeSec();
  return item;
}

void ChatHistoryData::AddOneMsg(const Ref<ChatMessageItem>& info) {
  queue_list->push_back(info);
  m_NeedSave = true;
  // One is added and at most one dropped, from the front, so the oldest line goes. With a limit of
  // 100, the 101st message pushes out the first.
  if (static_cast<int32_t>(queue_list->size()) > max_num_page) queue_list->RemoveAt(0);
}

// Builds a new list that shares its items with the queue. For the world and langid en, lines
// tagged en and untagged lines pass and one tagged de does not; any other channel passes whole.
SharedArray<Ref<ChatMessageItem>> ChatHistoryData::Show_list(std::string_view langid) const {
  auto list = SharedArray<Ref<ChatMessageItem>>::Make();
  for (const Ref<ChatMessageItem>& item : *queue_list)
    if (chat_type != CHAT_TYPE_WORLD || item->lang_chat_id.empty() || item->lang_chat_id == langid)
      list->push_back(item);
  return list;
}

// A folder for each role and a file for each channel: gcid 42 and channel 2 give the folder
// chat-42 and the file log-2. The result follows the current role, so it can change between two
// calls.
std::string ChatHistoryData::GetSavePath() const {
  const entity::Character* role = Role();
  const std::string folder = PathUtils::GetLocalSavePath(Format("chat-{0}", role ? role->gcid : 0), true);
  return Format("{0}log-{1}", folder, chat_type);
}

std::string ChatHistoryData::GetJsonStr(const Ref<ChatMessageItem>& info) {
  std::string line;
  AppendJsonLine(line, *info);
  return line;
}

// Walks the record's field list, so a new field is saved without a change here. It appends to the
// caller's buffer, which lets SaveToFile build the whole file in one string.
void ChatHistoryData::AppendJsonLine(std::string& out, const ChatMessageItem& info) {
  out += '{';
  for (const FieldInfo& field : info.Type().Fields()) {
    const void* payload = field.type->peek(field.In(info));
    // A field without a payload is sent to the default branch, so the casts below never meet a
    // null pointer.
    const FieldKind kind = payload ? field.type->kind : FieldKind::kValue;
    // An empty text is left out; on reading, the missing key leaves the new item's field at its
    // default.
    if (kind == FieldKind::kText && static_cast<const std::string*>(payload)->empty()) continue;
    // Tells the first written field from later ones without a counter, since no JSON value ends in
    // an opening brace. Skipped fields therefore leave no stray comma.
    if (out.back() != '{') out += ',';
    out += '"';
    out += field.name;
    out += "\":";
    switch (kind) {
      case FieldKind::kText: Json::AppendText(out, *static_cast<const std::string*>(payload)); break;
      case FieldKind::kBool: out += *static_cast<const bool*>(payload) ? "true" : "false"; break;
      case FieldKind::kUInt8: AppendNumber(out, *static_cast<const uint8_t*>(payload)); break;
      case FieldKind::kInt32: AppendNumber(out, *static_cast<const int32_t*>(payload)); break;
      default: out += Json::Write(field.Get(info));
    }
  }
  out += '}';
}

// Gives a whole item or null, never a half-filled one. A key that the record does not know is
// passed over, so a file with a field since removed still loads.
Ref<ChatMessageItem> ChatHistoryData::ParseJsonStr(std::string_view line) {
  const Value parsed = Json::TryRead(line);
  if (!parsed.IsTable()) return nullptr;
  const auto item = New<ChatMessageItem>();
  const RecordType& type = item->Type();
  for (const auto& [key, value] : *parsed.AsTable()) {
    const FieldInfo* field = type.FindField(key);
    if (!field) continue;
    // A value of the wrong kind makes the whole line unreadable.
    const bool is_text = field->Get(*item).IsText();
    // A text under level or a number under nick fails here; neither is converted to the other.
    if (is_text != value.IsText() || value.IsList() || value.IsTable()) return nullptr;
    // A number that does not fit its field does as well.
    if (!Guarded([&] { field->Set(*item, value); }, [](const std::exception&) {})) return nullptr;
  }
  return item;
}

void ChatHistoryData::SaveToFile() {
  if (!m_NeedSave) return;
  // A member that is cleared rather than a new string, so that the next save can reuse its
  // storage.
  _save_text.clear();
  for (const Ref<ChatMessageItem>& item : *queue_list) {
    AppendJsonLine(_save_text, *item);
    // LoadFromFile splits at line breaks. JSON writes a break inside a text as an escape, so a
    // message with one still takes a single line.
    _save_text += '\n';
  }
  // The path from the load comes first: if the role has changed since, GetSavePath would name the
  // new role's folder and the old role's lines would land there.
  Files::Write(_loaded_path.empty() ? GetSavePath() : _loaded_path, _save_text);
  // Cleared last, so a write that throws leaves the history marked for the next save.
  m_NeedSave = false;
}

// Replaces the queue by the file's lines in their order. An unreadable line is logged and skipped
// without giving up the rest, and checkSame sees each readable item before it is queued.
void ChatHistoryData::LoadFromFile(Action<Ref<ChatMessageItem>> checkSame) {
  m_NeedSave = false;
  queue_list->clear();
  // Kept even if no file exists yet, so the first save creates it in the folder of the role that
  // was current at loading.
  _loaded_path = GetSavePath();
  if (!Files::Exists(_loaded_path)) return;
  for (const std::string& line : Split(Files::ReadText(_loaded_path), '\n')) {
    if (line.empty()) continue;
    const Ref<ChatMessageItem> item = ParseJsonStr(line);
    if (!item) {
      Log::LogError("load chatmsg err:{0}", line);
      continue;
    }
    if (checkSame) checkSame(item);
    queue_list->push_back(item);
  }
}

void ChatModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &ChatModel::RecvMsg);
  OpcodeMap::AddCallback(this, &ChatModel::RecvLastMsg);
  _save_local_Task = New<Task>(true);
  _save_local_Task->Start(SaveLocal());
}

void ChatModel::OnRestart() {
  // Saved first, to the folder of the role that is leaving: the restart would lose what the last ten seconds brought.
  SaveAll();
  // The next request for a channel makes a new history and loads the file of the role that is
  // current by then.
  chatdic.clear();
}

// Has no end of its own. A history without new lines costs no write, because SaveToFile checks
// that history's own flag.
Routine ChatModel::SaveLocal() {
  for (;;) {
    if (_haveChange) {
      SaveChatData(CHAT_TYPE_GANG);
      SaveChatData(CHAT_TYPE_WORLD);
    }
    co_yield kSaveIntervalMs;
  }
}

// Each channel is guarded by itself, so a failure with the guild's file does not keep the world's
// from being written.
void ChatModel::SaveAll() {
  // The world's and the guild's only, as the periodic save: no other channel's history is ever written.
  for (const int32_t type : {CHAT_TYPE_GANG, CHAT_TYPE_WORLD}) Guarded([&] { SaveChatData(type); });
}

// Adds nothing to the history: the author's own line enters it through RecvMsg, like anybody
// else's.
void ChatModel::SendMsg(const Ref<ChatMessageItem>& chatmsg) {
  Network::SendProbuf(Make<C2B_CHAT>([&](auto& r) {
    r.chat_content = chatmsg->chat_content;
    r.chat_type = chatmsg->chat_type;
    r.voice_id = chatmsg->voice_id;
    r.bItemProhibit = chatmsg->bItemProhibit;
    r.langid = chatmsg->langid;
    r.langparams = chatmsg->langparams;
    if (chatmsg->chat_type == CHAT_TYPE_WORLD) r.lang_chat_id = curlang();
  }));
}

void ChatModel::GetLastMsg() { Network::SendProbuf<C2B_QUERY_LAST_MSGS>(); }

// Lays the message's fields and its sender's on one flat item. Without a sender the person's
// fields keep their defaults.
Ref<ChatMessageItem> ChatModel::CopyServerData(const B2C_CHAT& data) {
  const auto item = New<ChatMessageItem>();
  ConvertUtils::CopyProbufFields(data, *item);
  if (data.sender) ConvertUtils::CopyProbufFields(*data.sender, *item);
  return item;
}

void ChatModel::RecvMsg(Ref<B2C_CHAT> reply) {
  const Ref<ChatMessageItem> item = CopyServerData(*reply);
  const entity::Character* role = Role();
  if (item->bItemProhibit && role && item->unique_key == role->unique_key)
    BaseMM::notice->ShowTip(Lang::GetString("chat_tip10"));
  AddOneMsg(item);
  _haveChange = true;
}

// Stores before it announces: a strip redraws from the history when OnNewMessage fires, so the
// line must be there by then.
void ChatModel::AddOneMsg(const Ref<ChatMessageItem>& msg) {
  AddMsg(msg);
  // A world message without a language, as a system broadcast, is not announced either: it shows in every language,
  // from the list's next refresh.
  if (msg->chat_type == CHAT_TYPE_WORLD && msg->lang_chat_id != curlang()) return;
  OnNewMessage.Invoke(msg);
}

void ChatModel::AddMsg(const Ref<ChatMessageItem>& info) { getchatHistory(info->chat_type)->AddOneMsg(info); }

// Never returns null: a channel asked for the first time gets a history, filled from its file if
// there is one.
Ref<ChatHistoryData> ChatModel::getchatHistory(int32_t chattype) {
  if (const Ref<ChatHistoryData>* found = chatdic.Find(chattype)) return *found;
  const auto history = New<ChatHistoryData>();
  history->chat_type = chattype;
  chatdic.Set(chattype, history);
  history->LoadFromFile();
  return history;
}

void ChatModel::SaveChatData(int32_t chattype) {
  // Looks the channel up without creating it; one that nobody has asked for has nothing to save
  // and is not loaded for this.
  if (const Ref<ChatHistoryData>* found = chatdic.Find(chattype)) (*found)->SaveToFile();
}

// Strikes from lastmsglist what the channel's file already holds: with A and B in the file and B
// and C in the list, C is left for the caller.
void ChatModel::ReloadChatLog(int32_t chattype, SharedArray<Ref<ChatMessageItem>>& lastmsglist) {
  Ref<ChatHistoryData> history;
  if (const Ref<ChatHistoryData>* found = chatdic.Find(chattype)) history = *found;
  else {
    // Made here rather than by getchatHistory, which would load the file at once, only for it to
    // be loaded again below.
    history = New<ChatHistoryData>();
    history->chat_type = chattype;
    chatdic.Set(chattype, history);
  }
  // The reload replaces the queue: what arrived before the reply is written first, so the file holds it.
  history->SaveToFile();
  // Called before the load returns: the list outlives it.
  history->LoadFromFile(Unowned([&](const Ref<ChatMessageItem>& stored) {
    const int index = lastmsglist->FindIndex([&](const Ref<ChatMessageItem>& m) { return SameMessage(*m, *stored); });
    // A stored line strikes one entry, the first match, so two alike in the reply need two in the
    // file.
    if (index >= 0) lastmsglist->RemoveAt(index);
  }));
}

void ChatModel::RecvLastMsg(Ref<B2C_QUERY_LAST_MSGS> reply) {
  if (reply->lastChatMsgList) {
    Array<Ref<B2C_CHAT_WITH_IDX>> entries;
    for (const auto& entry : reply->lastChatMsgList) entries.push_back(entry);
    // The queue keeps the order of adding and drops from its front, so lines added out of order
    // would be shown and dropped out of order too.
    entries.Sort([](const auto& a, const auto& b) { return a->idx < b->idx; });
    auto list = SharedArray<Ref<ChatMessageItem>>::Make();
    for (const auto& entry : entries) list->push_back(CopyServerData(*entry->chat));
    // Both channels go through the one list. SameMessage compares the channel, so neither reload
    // strikes the other's lines.
    ReloadChatLog(CHAT_TYPE_GANG, list);
    ReloadChatLog(CHAT_TYPE_WORLD, list);
    // Added without an announcement for each line; the event at the end covers the batch.
    for (const Ref<ChatMessageItem>& item : *list) AddMsg(item);
    if (!list->empty()) _haveChange = true;
  }
  // Raised for a reply without messages as well, so listeners learn that the query is done.
  OnLastGetOk.Invoke();
}

// The saved choice comes first, then the build's language. The result is cached, so the
// preferences are not read at each message.
const std::string& ChatModel::curlang() {
  if (_curlang.empty()) {
    _curlang = MyPlayerPrefs::GetString(kChatLangKey);
    if (_curlang.empty()) _curlang = BuilderConfig::lang_id;
  }
  return _curlang;
}

void ChatModel::set_curlang(std::string lang) {
  if (lang == _curlang) return;
  // In place before the event fires, because listeners filter the history through curlang().
  _curlang = std::move(lang);
  MyPlayerPrefs::SetString(kChatLangKey, _curlang);
  OnWorldLangChange.Invoke();
}

namespace ChatUtils {

// The order of the tests decides: a voice message wins over everything, and the two top lists are
// read from langparams alone, so they work even with an empty langid. Plain text comes next, and
// texts built from a language key last.
std::string GetChatText(const ChatMessageItem& info, bool /*leftOrRight*/, bool bPlaying) {
  if (!info.voice_id.empty()) {
    const int32_t seconds = ChatVoiceControl::GetVoiceSeconds(info.voice_id);
    std::string text = Lang::GetString("voice_chat_format", bPlaying ? "#046" : "#047", seconds);
    // The id is the sender's client's own: one that is no voice's file name would close the link and write markup.
    if (ChatVoiceControl::IsVoiceFileName(info.voice_id)) {
      text += HtmlUtils::MakeLinkAndColor(Format("voice_listen&voice_id={0}", info.voice_id), "", "");
    } else {
      Log::LogError("voice id is no file name, shown without its link: {0}", info.voice_id);
    }
    return text;
  }
  if (info.langid_type == kLangIdTypeGangWarTopList) return GangWarControl::FormatGangWarTopList(info.langparams);
  if (info.langid_type == kLangIdTypeGangBossTopList) return GangBossControl::FormatGangBossTopList(info.langparams);
  // A player's own line keeps the faces picked for it, and no tag; the server's system lines carry their links.
  if (info.langid.empty()) return info.is_gm ? info.chat_content : RichTextParser::EscapeTags(info.chat_content);
  const SharedArray<std::string> params = ParamsOf(info.langparams);
  // For this type langid holds a number instead of a key: the text 12 asks for server string 12.
  if (info.langid_type == kLangIdTypeError)
    return NoticeControl::GetServerString(ConvertUtils::ToInt(info.langid, 0), params);
  return ServerMsgModel::ParseServerMessage(Lang::GetString(info.langid), *params);
}

std::string GetChatTime(const ChatMessageItem& chatmsg) {
  if (chatmsg.chat_timestamp < 1) return {};
  // Widened before the subtraction, so it cannot overflow 32 bits.
  const int64_t d = int64_t{TimeUtils::GetServerTimeSec()} - chatmsg.chat_timestamp;
  // Exactly 604800 seconds still counts as 604800 / 86400 = 7 days; one more gives the fixed text.
  // 86400 gives 1 day, 3600 gives 1 hour and 60 gives 1 minute. Less than 60, even a negative
  // difference from a clock slightly behind, takes the text without a number.
  if (d > 604800) return Lang::GetString("chat_time_format_168");
  if (d > 86399) return Lang::GetString("chat_time_format4", d / 86400);
  if (d > 3599) return Lang::GetString("chat_time_format1", d / 3600);
  if (d < 60) return Lang::GetString("chat_time_format3");
  return Lang::GetString("chat_time_format2", d / 60);
}

// A channel other than these two gives an empty name.
std::string GetChatTypeIcon(int32_t chattype) {
  if (chattype == CHAT_TYPE_GANG) return "mainui/icon_chat_gang";
  if (chattype == CHAT_TYPE_WORLD) return "mainui/icon_chat_world";
  return {};
}

}  // namespace ChatUtils

}  // namespace dravik
