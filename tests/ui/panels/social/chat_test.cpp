#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_panel.h"
#include "features/role/character_control.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

Ref<ChatMessageItem> Message(std::string key, std::string nick, int32_t age, std::string content) {
  const auto item = New<ChatMessageItem>();
  item->chat_type = 1;
  item->unique_key = std::move(key);
  item->nick = std::move(nick);
  item->level = 23;
  item->head_id = 2;
  item->gender = 2;
  item->chat_timestamp = TimeUtils::GetServerTimeSec() - age;
  item->chat_content = std::move(content);
  return item;
}

/// Both sides of a talk, a hero share, an item share, a voice message and a system line, on a role of its own.
void SampleTalk() {
  UILogic::GetFuncOpenHandler = [](int) { return true; };
  const auto role = New<entity::Character>();
  role->unique_key = "me-1";
  role->nick = "Wanderer";
  role->level = 12;
  role->head_id = 2;
  PluginMM::character->model->Character = role;
  ChatModel& chat = *PluginMM::chat->model;
  chat.set_curlang("en");
  const Ref<ChatHistoryData> world = chat.getchatHistory(1);
  world->queue_list->clear();
  world->AddOneMsg(Message("rival-7", "Corsair Ilse", 7200, "Anyone up for the tower tonight? #001"));
  world->AddOneMsg(Message("me-1", "Wanderer", 600, "Count me in! #012"));
  const Ref<ChatMessageItem> share = Message("rival-7", "Corsair Ilse", 120, "");
  share->bItemProhibit = true;
  share->langid = "chat_hero_prohibitnew";
  share->langparams =
      R"(["blue1","hero_share_normal&ch_heroid=901&unique_key=rival-7&heroid=10101","{hero_title:10101}"])";
  world->AddOneMsg(share);
  const Ref<ChatMessageItem> piece = Message("me-1", "Wanderer", 90, "");
  piece->bItemProhibit = true;
  piece->langid = "chat_item_prohibitnew";
  piece->langparams =
      R"(["blue1","item_share_normal&item_id=22010301&unique_key=me-1&ch_equipid=8801","{equip_title:22010301}"])";
  world->AddOneMsg(piece);
  const Ref<ChatMessageItem> voice = Message("rival-7", "Corsair Ilse", 60, "");
  voice->voice_id = "rival-7_101_4";
  world->AddOneMsg(voice);
  const Ref<ChatMessageItem> notice = Message("", "", 30, "The world boss awakens in ten minutes!");
  notice->is_gm = true;
  world->AddOneMsg(notice);
}

}  // namespace

PANEL_ROW(ChatPanel) {
  SampleTalk();
  ChatPanel::SelectId = std::string(ChatPanel::World);
  return ShowNew<ChatPanel>();
}

PANEL_ROW(ChatPanel_Empty) {
  SampleTalk();
  PluginMM::chat->model->getchatHistory(2)->queue_list->clear();
  ChatPanel::SelectId = std::string(ChatPanel::Gang);
  return ShowNew<ChatPanel>();
}

// On a taller screen the messages stopped half-way down, far above the input line.
TEST_F(Panels, ChatPanel_MessagesReachTheInputLineOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenChatPanel, "scroll_chat"), 0.1F);
}

}  // namespace dravik
