#include "core/config/builder_config.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/folders.h"
#include "platform/json/json.h"
#include "tests/support/test.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

Ref<ChatMessageItem> Message(int32_t timestamp, std::string key, std::string text = "hello") {
  const auto item = New<ChatMessageItem>();
  item->chat_type = 1;
  item->chat_timestamp = timestamp;
  item->unique_key = std::move(key);
  item->chat_content = std::move(text);
  return item;
}

class ChatHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders::SetData(TestFolder() / "data");
    PluginMM::character = character;
    PluginMM::chat = chat_control;
    UseRole(7001);
  }

  static void UseRole(uint64_t gcid) {
    const auto role = New<entity::Character>();
    role->gcid = gcid;
    role->unique_key = Format("player-{0}", gcid);
    PluginMM::character->model->Character = role;
  }
  static ChatModel& chat() { return *PluginMM::chat->model; }
  static Ref<ChatHistoryData> World() {
    const auto history = New<ChatHistoryData>();
    history->chat_type = 1;
    return history;
  }
  static Files::Path FileOf(uint64_t gcid, int type) {
    return TestFolder() / "data" / Format("chat-{0}", gcid) / Format("log-{0}", type);
  }

  // Each test's own, with histories of none before it.
  const Ref<CharacterControl> character = New<CharacterControl>();
  const Ref<ChatControl> chat_control = New<ChatControl>();
};

// Each line names every field, numbers and flags always and texts only when they hold something, and reads back whole.
TEST_F(ChatHistory, ALineKeepsEveryFieldAndLeavesOutEmptyTexts) {
  const auto item = Message(1'780'000'000, "player-9", "Hi #012");
  item->bItemProhibit = true;
  item->langid = "chat_hero_prohibitnew";
  item->langparams = R"(["blue1","hero_share_normal&ch_heroid=3"])";
  item->gender = 2;
  item->head_drawing_pin_id_time = -5;
  const std::string line = ChatHistoryData::GetJsonStr(item);
  EXPECT_EQ(line.find("voice_id"), std::string::npos);
  EXPECT_EQ(line.find("lang_chat_id"), std::string::npos);
  EXPECT_NE(line.find(R"("is_gm":false)"), std::string::npos);
  EXPECT_NE(line.find(R"("level":0)"), std::string::npos);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  const Ref<ChatMessageItem> back = ChatHistoryData::ParseJsonStr(line);
  ASSERT_TRUE(back);
  EXPECT_EQ(ChatHistoryData::GetJsonStr(back), line);
  EXPECT_EQ(back->langparams, item->langparams);
}

// The line is written straight into the save's text, byte for byte as the table of the fields that JSON writes.
TEST_F(ChatHistory, ALineIsTheJsonOfItsFieldTable) {
  std::string controls;
  for (char c = 1; c < 0x20; ++c) controls += c;
  const std::string texts[] = {
      "", R"(say "hi" \ / back\slash)", controls + "\x7f", "é 中文 😀", "bad \xff byte", "cut \xe4\xb8"};
  for (const std::string& text : texts) {
    const auto item = Message(-2'147'483'647 - 1, text, text);
    item->nick = text + "!";
    item->chat_type = 255;
    item->head_id = 2'147'483'647;
    item->is_gm = true;
    const auto table = ValueTable::Make();
    for (const FieldInfo& field : item->Type().Fields()) {
      Value value = field.Get(*item);
      if (!value.IsText() || !value.Text().empty()) table->Set(field.name, std::move(value));
    }
    EXPECT_EQ(ChatHistoryData::GetJsonStr(item), Json::Write(Value(table))) << text;
  }
}

// A line that is no message is logged and skipped; the others load, and a missing key keeps its default.
TEST_F(ChatHistory, AnUnreadableLineIsLoggedAndSkipped) {
  const ExpectedErrors errors;
  const std::string good = ChatHistoryData::GetJsonStr(Message(100, "a"));
  Files::Write(FileOf(7001, 1), good + "\nnot json\n" + R"({"chat_type":300})" + "\n" + R"({"nick":5})" + "\n" +
                                    R"([1,2])" + "\n" + R"({"nick":"Bo"})" + "\n");
  const Ref<ChatHistoryData> history = World();
  history->LoadFromFile();
  ASSERT_EQ(history->queue_list->size(), 2);
  EXPECT_EQ((*history->queue_list)[1]->nick, "Bo");
  EXPECT_EQ((*history->queue_list)[1]->chat_type, 0);
  EXPECT_TRUE(errors.Has("load chatmsg err:not json"));
  EXPECT_TRUE(errors.Has(R"(load chatmsg err:{"chat_type":300})"));
  EXPECT_TRUE(errors.Has(R"(load chatmsg err:{"nick":5})"));
  EXPECT_FALSE(history->m_NeedSave);
}

// A longer file than the client writes loads whole; each later message then drops only the oldest one.
TEST_F(ChatHistory, KeepsTheLatest400ButLoadsALongerFileWhole) {
  const Ref<ChatHistoryData> history = World();
  for (int i = 0; i < 401; ++i) history->AddOneMsg(Message(i, "a"));
  ASSERT_EQ(history->queue_list->size(), 400);
  EXPECT_EQ((*history->queue_list)[0]->chat_timestamp, 1);

  std::string text;
  for (int i = 0; i < 450; ++i) text += ChatHistoryData::GetJsonStr(Message(i, "a")) + "\n";
  Files::Write(FileOf(7001, 1), text);
  history->LoadFromFile();
  ASSERT_EQ(history->queue_list->size(), 450);
  history->AddOneMsg(Message(999, "a"));
  EXPECT_EQ(history->queue_list->size(), 450);
  EXPECT_EQ((*history->queue_list)[0]->chat_timestamp, 1);
}

// Saving writes only what changed, to the folder of the role whose history it is, also after another role took over.
TEST_F(ChatHistory, SavesOnlyChangesAndToTheRoleItWasLoadedFor) {
  const Ref<ChatHistoryData> history = World();
  history->LoadFromFile();
  history->SaveToFile();
  EXPECT_FALSE(Files::Exists(FileOf(7001, 1)));
  history->AddOneMsg(Message(5, "a"));
  UseRole(7002);
  history->SaveToFile();
  EXPECT_TRUE(Files::Exists(FileOf(7001, 1)));
  EXPECT_FALSE(Files::Exists(FileOf(7002, 1)));
  EXPECT_FALSE(history->m_NeedSave);
}

// The world shows its language and the messages of none; other channels show everything.
TEST_F(ChatHistory, TheWorldShowsItsLanguageAndThoseOfNone) {
  const Ref<ChatHistoryData> history = World();
  for (const std::string_view lang : {"en", "de", ""}) {
    const auto item = Message(1, "a");
    item->lang_chat_id = std::string(lang);
    history->AddOneMsg(item);
  }
  EXPECT_EQ(history->Show_list("en").size(), 2);
  EXPECT_EQ(history->Show_list("fr").size(), 1);
  history->chat_type = 2;
  EXPECT_EQ(history->Show_list("fr").size(), 3);
}

// The server's last messages add only what the file lacks: one stored line takes out at most one repeat.
TEST_F(ChatHistory, TheLastMessagesSkipWhatTheFileHolds) {
  std::string text;
  for (const auto& item : {Message(10, "a"), Message(10, "a"), Message(11, "b")})
    text += ChatHistoryData::GetJsonStr(item) + "\n";
  Files::Write(FileOf(7001, 1), text);
  auto last = SharedArray<Ref<ChatMessageItem>>::Make();
  for (const auto& item : {Message(10, "a"), Message(10, "a"), Message(10, "a"), Message(11, "c"), Message(11, "b")})
    last->push_back(item);
  chat().ReloadChatLog(1, last);
  ASSERT_EQ(last->size(), 2);
  EXPECT_EQ((*last)[0]->unique_key, "a");
  EXPECT_EQ((*last)[1]->unique_key, "c");
  EXPECT_EQ(chat().getchatHistory(1)->queue_list->size(), 3);
}

// A message that came before the reload and was not saved yet is written first, so the reload keeps it.
TEST_F(ChatHistory, TheReloadKeepsWhatArrivedBeforeIt) {
  chat().AddMsg(Message(20, "a", "early"));
  auto none = SharedArray<Ref<ChatMessageItem>>::Make();
  chat().ReloadChatLog(1, none);
  ASSERT_EQ(chat().getchatHistory(1)->queue_list->size(), 1);
  EXPECT_EQ((*chat().getchatHistory(1)->queue_list)[0]->chat_content, "early");
}

// A restart empties the histories, after writing what had not been saved to the folder of the role that leaves: the
// world's and the guild's, and no other channel's.
TEST_F(ChatHistory, ARestartSavesWhatWasNotSavedYet) {
  chat().AddMsg(Message(30, "a", "just before"));
  const Ref<ChatMessageItem> guild = Message(31, "a", "the guild's");
  guild->chat_type = 2;
  chat().AddMsg(guild);
  const Ref<ChatMessageItem> other = Message(32, "a", "a third channel");
  other->chat_type = 3;
  chat().AddMsg(other);
  UseRole(7002);
  chat().OnRestart();
  EXPECT_TRUE(chat().chatdic.empty());
  ASSERT_TRUE(Files::Exists(FileOf(7001, 1)));
  EXPECT_NE(Files::ReadText(FileOf(7001, 1)).find("just before"), std::string::npos);
  ASSERT_TRUE(Files::Exists(FileOf(7001, 2)));
  EXPECT_NE(Files::ReadText(FileOf(7001, 2)).find("the guild's"), std::string::npos);
  EXPECT_FALSE(Files::Exists(FileOf(7001, 3)));
  EXPECT_FALSE(Files::Exists(FileOf(7002, 1)));
}

// The record's values go to the fields of the same names, the sender's too; absent ones keep the defaults.
TEST_F(ChatHistory, AReceivedMessageTakesItsSendersFields) {
  const auto record = Make<PackChat::B2C_CHAT>([](auto& r) {
    r.chat_content = "yo";
    r.chat_type = 2;
    r.chat_timestamp = 77;
    r.sender = Make<PackChat::CHAT_PERSON>([](auto& p) {
      p.gcid = 5U;
      p.unique_key = "k";
      p.nick = "Ilse";
      p.level = 30;
      p.is_gm = true;
    });
  });
  const Ref<ChatMessageItem> item = ChatModel::CopyServerData(*record);
  EXPECT_EQ(item->chat_content, "yo");
  EXPECT_EQ(item->chat_type, 2);
  EXPECT_EQ(item->chat_timestamp, 77);
  EXPECT_EQ(item->unique_key, "k");
  EXPECT_EQ(item->nick, "Ilse");
  EXPECT_EQ(item->level, 30);
  EXPECT_TRUE(item->is_gm);
  EXPECT_EQ(item->voice_id, "");
  EXPECT_EQ(ChatModel::CopyServerData(*Make<PackChat::B2C_CHAT>([](auto& r) {
    r.chat_content = "";
    r.chat_type = 1;
  }))->unique_key,
            "");
}

// A world message is announced in the chosen language only, and stored in another or in none; an answer of last
// messages without any tells the windows all the same and changes nothing.
TEST_F(ChatHistory, AnnouncesTheChosenLanguageAndAnEmptyAnswerChangesNothing) {
  chat().OnAppInit();
  chat().set_curlang("en");
  Array<std::string> announced;
  const auto listener = New<Object>();
  chat().OnNewMessage.AddLisenter(listener,
                                  [&](const Ref<ChatMessageItem>& m) { announced.push_back(m->chat_content); });
  int merged = 0;
  chat().OnLastGetOk.AddLisenter(listener, [&] { ++merged; });
  for (const auto& [lang, text] : {std::pair{"en", "mine"}, {"fr", "other"}, {"", "none"}}) {
    const Ref<ChatMessageItem> item = Message(40, "a", text);
    item->lang_chat_id = lang;
    chat().AddOneMsg(item);
  }
  // One of no language shows in every language, but only from the list's next refresh.
  EXPECT_EQ(announced, (Array<std::string>{"mine"}));
  EXPECT_EQ(chat().getchatHistory(1)->queue_list->size(), 3);
  EXPECT_EQ(chat().getchatHistory(1)->Show_list("fr").size(), 2);

  chat().set_MsghaveChange(false);
  OpcodeMap::DispatchProbuf(ToInt(PackChat::B2C_QUERY_LAST_MSGS::kOpcode), New<PackChat::B2C_QUERY_LAST_MSGS>());
  EXPECT_EQ(merged, 1);
  EXPECT_FALSE(chat().MsghaveChange());
}

// Without a choice the world chat speaks the game's language, and nothing is written until the player picks one.
TEST_F(ChatHistory, TheWorldLanguageIsTheGamesUntilOneIsPicked) {
  MyPlayerPrefs::Remove("chat_lang_id");
  const ScopedValue lang(BuilderConfig::lang_id, std::string("de"));
  int changes = 0;
  const auto listener = New<Object>();
  chat().OnWorldLangChange.AddLisenter(listener, [&] { ++changes; });
  EXPECT_EQ(chat().curlang(), "de");
  EXPECT_FALSE(MyPlayerPrefs::dicts().Contains("chat_lang_id"));
  chat().set_curlang("de");
  EXPECT_EQ(changes, 0);
  chat().set_curlang("fr");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(MyPlayerPrefs::GetString("chat_lang_id"), "fr");
}

}  // namespace
}  // namespace dravik
