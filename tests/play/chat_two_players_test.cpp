/*
 * Two clients talk over one sample server, each side in a test of its own. A opens its chat and
 * starts B, and from then on each side moves only when it sees the other's message: B greets, A
 * answers and shares a hero, B looks at the share and at its writer's profile. The helpers above
 * the tests serve both sides: they open the window, send a line, find the newest message of
 * another writer and check a row's side. B's result comes back to A at the end, so a failure on
 * either side fails A's test.
 */
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_panel.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/role/character_control.h"
#include "platform/json/json.h"
#include "tests/play/two_players.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/notice_control.h"
#include "ui/common/player/common_player_info_panel.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kBrann = 1;  // The fresh account's first hero.
constexpr int32_t kBrannRow = 10101;

Ref<ChatPanel> OpenChat(PlayTest& player) {
  player.Tap("text_info");
  const Ref<ChatPanel> chat = player.WaitForPanel<ChatPanel>();
  TwoPlayers::WaitInRealTime("the chat's list", [&] { return chat->Visible(); });
  return chat;
}

void Say(PlayTest& player, const Ref<ChatPanel>& chat, std::string_view text) {
  chat->FindChild<InputField>("chat_text_input")->set_text(text);
  player.RunFor(0.1);
  player.Tap("btn_send");
}

/// The latest message of the list from another player whose text or share matches.
Ref<ChatMessageItem> FromOther(const Ref<ChatPanel>& chat, const std::function<bool(const ChatMessageItem&)>& test) {
  // Lines of this client's own character are passed over, and so are lines without a writer's key.
  // The walk goes from the newest to the oldest, so a repeated text yields its latest copy.
  const std::string own = PluginMM::character->model->Character->unique_key;
  const auto& shown = *chat->m_contentLogic->m_msglist;
  for (int i = shown.size() - 1; i >= 0; --i) {
    if (shown[i]->unique_key != own && !shown[i]->unique_key.empty() && test(*shown[i])) return shown[i];
  }
  return nullptr;
}

bool IsOnItsSide(const Ref<ChatPanel>& chat, const Ref<ChatMessageItem>& message, std::string_view side) {
  // A message without a row in the list gives false here rather than a null access, so a failed
  // check can also mean that the row is not there.
  const Weak<SceneObject> row = chat->FindChild<List>("chat_list")->FindItemByData(Value(message));
  return row && mygui_ext::FindChild(row, side)->IsActiveSelf();
}

}  // namespace

// A and B talk both ways, each line on the side of its writer; A shares a hero, which B opens as A's, and B opens
// A's profile from A's head. B has no guild, so its guild tab stays closed.
TEST_F(TwoPlayers, TheyChatShareAndLookAtEachOther) {
  ReachHome();
  const Ref<ChatPanel> chat = OpenChat(*this);
  StartB("TheyChatShareAndLookAtEachOther");
  Ref<ChatMessageItem> greeting;
  WaitInRealTime("B's greeting", [&] {
    // The assignment inside the condition keeps the found message for the check of its side after
    // the wait.
    return (greeting = FromOther(chat, [](const auto& m) { return m.chat_content == "Hello from B"; })) != nullptr;
  });
  EXPECT_TRUE(IsOnItsSide(chat, greeting, "left"));
  Say(*this, chat, "Hello from A");
  // The share waits until the draft is empty, so that the typed line has left first.
  WaitInRealTime("A's own line", [&] { return ChatContentLogic::m_text.empty(); });
  PluginMM::chat->SendHeroShare(1, kBrann, kBrannRow);
  ExpectBPassed();
}

// The DISABLED_ prefix keeps gtest from running this half in an ordinary run. The rest of the name
// is the text that A hands to StartB, so the two must be renamed together.
TEST_F(TwoPlayers, DISABLED_B_TheyChatShareAndLookAtEachOther) {
  ReachHome();
  const Ref<ChatPanel> chat = OpenChat(*this);
  Say(*this, chat, "Hello from B");
  WaitInRealTime("B's own line", [&] {
    const auto& shown = *chat->m_contentLogic->m_msglist;
    return !shown.empty() && shown.back()->chat_content == "Hello from B";
  });
  EXPECT_TRUE(IsOnItsSide(chat, chat->m_contentLogic->m_msglist->back(), "right"));
  EXPECT_EQ(chat->FindChild<InputField>("chat_text_input")->text(), "");

  Ref<ChatMessageItem> answer;
  Ref<ChatMessageItem> share;
  WaitInRealTime("A's answer and share", [&] {
    answer = FromOther(chat, [](const auto& m) { return m.chat_content == "Hello from A"; });
    // The share is looked for only once the answer is known, because it must come from the same
    // writer. Another player's share in the list does not count.
    share = answer ? FromOther(chat,
                               [&](const auto& m) {
      return m.unique_key == answer->unique_key && m.langid == "chat_hero_prohibitnew";
    })
                   : nullptr;
    return share != nullptr;
  });
  EXPECT_TRUE(IsOnItsSide(chat, answer, "left"));
  const std::string a = share->unique_key;

  Tap("tap_gang");
  EXPECT_EQ(BaseMM::notice->LastTip(), "Join a guild to use guild chat.");

  // The share's link, as a tap on it would hand it on: A's own hero, from A's roster.
  const Value params = Json::Read(share->langparams);
  PluginMM::chat->OnClickChatLink((*params.AsList())[1].ToString());
  const Ref<HeroInfoPanel> card = WaitForPanel<HeroInfoPanel>();
  WaitInRealTime("A's hero", [&]() -> bool {
    const auto view = card->GetCurLogic();
    // The panel can be up before its hero is, hence the null checks. is_other matters because B's
    // fresh account has a hero of the same row, 10101, which must not pass for A's.
    return view && view->m_heroinfo && view->m_heroinfo->is_other && view->m_heroinfo->heroid() == kBrannRow;
  });
  card->Hide();
  WaitInRealTime("the card closed", [&] { return !card->IsShow(); });

  chat->FindChild<List>("chat_list")->MoveToLast(false);
  Weak<SceneObject> row;
  WaitInRealTime("the share's row", [&]() -> bool {
    return (row = chat->FindChild<List>("chat_list")->FindItemByData(Value(share))) != nullptr;
  });
  Tap(mygui_ext::FindChild(row, "left/head"));
  const Ref<CommonMenuPanel> menu = WaitForPanel<CommonMenuPanel>();
  // The tap goes to item 0, so the menu must first hold exactly its one entry.
  WaitInRealTime("the menu's entry", [&] { return menu->sceneObject()->GetComponent<List>()->ItemCount() == 1; });
  Tap(menu->sceneObject()->GetComponent<List>()->GetItem(0));
  const Ref<CommonPlayerInfoPanel> profile = WaitForPanel<CommonPlayerInfoPanel>();
  WaitInRealTime("A's profile", [&] { return profile->playerinfo && profile->playerinfo->unique_key == a; });
  EXPECT_FALSE(profile->playerinfo->zhengrongData->isEmpty());
}

}  // namespace dravik
