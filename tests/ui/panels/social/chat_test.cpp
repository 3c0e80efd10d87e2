#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_panel.h"
#include "features/role/character_control.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/list/list.h"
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

/// Another talk, in which the sides and the system line fall on other rows, with new texts.
void TalkTurnedRound() {
  const Ref<ChatHistoryData> world = PluginMM::chat->model->getchatHistory(1);
  world->queue_list->clear();
  world->AddOneMsg(Message("me-1", "Wanderer", 7200, "Who is up for the tower? #003"));
  world->AddOneMsg(Message("rival-7", "Corsair Ilse", 3600, "Me, after the forge."));
  const Ref<ChatMessageItem> notice = Message("", "", 600, "Maintenance at dawn.");
  notice->is_gm = true;
  world->AddOneMsg(notice);
  world->AddOneMsg(Message("rival-7", "Corsair Ilse", 120, "Then at nine."));
  const Ref<ChatMessageItem> voice = Message("me-1", "Wanderer", 60, "");
  voice->voice_id = "me-1_101_3";
  world->AddOneMsg(voice);
  world->AddOneMsg(Message("rival-7", "Corsair Ilse", 30, "Deal #012"));
}

/// The rows of the chat list that show.
std::vector<Weak<SceneObject>> ShownRows() {
  std::vector<Weak<SceneObject>> rows;
  const Weak<List> list = UIManager::FindPanel<ChatPanel>()->FindChild<List>("chat_list");
  for (const Ref<SceneObject>& row : list->sceneObject()->Children().span()) {
    if (row->IsActiveSelf()) rows.emplace_back(row);
  }
  return rows;
}

}  // namespace

// The chat window keeps its rows from one opening to the next: a row that showed another message must show its new one
// as a row built anew would, on its side, with its name, its head's marks and its text.
TEST_F(Panels, ChatPanel_RowsKeptFromAnEarlierOpeningShowTheirNewMessages) {
  const auto open = [&] {
    PluginMM::chat->ShowChatPanel(ChatPanel::World);
    WaitUntil("the chat window", [] { return UIManager::FindPanel<ChatPanel>() != nullptr; });
    WaitUntilShown(UIManager::FindPanel<ChatPanel>());
  };
  SampleTalk();
  open();
  const std::vector<Weak<SceneObject>> before = ShownRows();
  ASSERT_EQ(before.size(), 6);
  PluginMM::chat->HideChatPanel();
  RunFor(0.5);
  TalkTurnedRound();
  open();

  const std::vector<Weak<SceneObject>> rows = ShownRows();
  ASSERT_EQ(rows.size(), 6);
  EXPECT_TRUE(std::ranges::all_of(rows, [&](const auto& row) { return std::ranges::count(before, row) == 1; }))
      << "the second opening built rows of its own";
  for (const Weak<SceneObject>& row : rows) {
    const Ref<ChatMessageItem> message = StateOf(row.get())->data.As<ChatMessageItem>();
    ASSERT_TRUE(message);
    SCOPED_TRACE(message->chat_content);
    const bool own = message->unique_key == "me-1";
    EXPECT_EQ(mygui_ext::FindChild(row, "right")->IsActiveSelf(), own);
    EXPECT_EQ(mygui_ext::FindChild(row, "left")->IsActiveSelf(), !own);
    const Weak<SceneObject> side = mygui_ext::FindChild(row, own ? "right" : "left");
    EXPECT_EQ(mygui_ext::FindChild<Text>(side, "role_name")->text(),
              message->is_gm ? Lang::GetString("chat_sys") : message->nick);
    EXPECT_EQ(mygui_ext::FindChild(side, "head/icon_gm")->IsActiveSelf(), message->is_gm);
    EXPECT_EQ(mygui_ext::FindChild(side, "head/level")->IsActiveSelf(), !message->is_gm);
    EXPECT_EQ(mygui_ext::FindChild<Text>(side, "dialog_info/Text")->text(),
              ChatUtils::GetChatText(*message, false, false));
  }
}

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

// A sender's name stands over the start of the message's text, on the message's side: on a wider screen it drifted
// towards the middle of the room beside the message, half as far as the screen was wider.
TEST_F(Panels, ChatPanel_ANameStandsOverTheStartOfItsMessageOnEveryScreen) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    WaitUntilShown(OpenChatPanel());
    int sides[2] = {};
    for (const Weak<SceneObject>& row : ShownRows()) {
      const bool own = mygui_ext::FindChild(row, "right")->IsActiveSelf();
      const Weak<SceneObject> side = mygui_ext::FindChild(row, own ? "right" : "left");
      const Rect text = ScreenRectOf(mygui_ext::FindChild(side, "dialog_info/Text"));
      const Rect name = DrawnRect(*mygui_ext::FindChild<Text>(side, "role_name"));
      ASSERT_GT(name.width, 0);
      ++sides[own];
      if (own) EXPECT_NEAR(name.xMax(), text.xMax(), 3);
      else EXPECT_NEAR(name.xMin(), text.xMin(), 3);
    }
    EXPECT_GT(sides[0], 0);
    EXPECT_GT(sides[1], 0);
    UIManager::HidePanel<ChatPanel>();
    RunFor(0.5);
  }
}

// A sender's head keeps off the screen's edge, on its side, by as much as the back button above the messages does: the
// heads stood against the left edge for others and the right edge for the player's own.
TEST_F(Panels, ChatPanel_HeadsKeepOffTheScreensEdges) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    WaitUntilShown(OpenChatPanel());
    const Ref<ChatPanel> panel = UIManager::FindPanel<ChatPanel>();
    const Rect screen = WholeScreen();
    const float margin = ScreenRect(*panel->FindChild("top/btn_exit")).xMin() - screen.xMin();
    ASSERT_GT(margin, 0);
    int sides[2] = {};
    for (const Weak<SceneObject>& row : ShownRows()) {
      const bool own = mygui_ext::FindChild(row, "right")->IsActiveSelf();
      ++sides[own];
      const Weak<SceneObject> side = mygui_ext::FindChild(row, own ? "right" : "left");
      const Rect head = ScreenRect(*mygui_ext::FindChild(side, "head"));
      const Rect level = ScreenRect(*mygui_ext::FindChild(side, "head/level"));
      if (own) {
        EXPECT_NEAR(screen.xMax() - head.xMax(), margin, 2);
        EXPECT_LE(level.xMax(), screen.xMax() - margin + 2);
      } else {
        EXPECT_NEAR(head.xMin() - screen.xMin(), margin, 2);
        EXPECT_GE(level.xMin(), screen.xMin() + margin - 2);
      }
    }
    EXPECT_GT(sides[0], 0);
    EXPECT_GT(sides[1], 0);
    UIManager::HidePanel<ChatPanel>();
    RunFor(0.5);
  }
}

}  // namespace dravik
