#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_model.h"
#include "features/chat/chat_panel.h"
#include "features/equip/equip_tip_panel.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_panel.h"
#include "features/notice/notice_messages.h"
#include "features/role/character_control.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/role/profile/role_info_panel.h"
#include "tests/play/social/two_players.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/notice_control.h"
#include "ui/common/player/common_player_info_panel.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

constexpr int32_t kBrann = 1;  // The fresh account's first hero.
constexpr int32_t kBrannRow = 10101;
constexpr int32_t kHelmPiece = 103;  // The fresh account's level-3 piece.
constexpr int32_t kHelmRow = 22010104;
constexpr int32_t kBossCall = 5302;  // A broadcast whose link opens the function of its parameter.
constexpr std::string_view kNewName = "Corsair";
constexpr int kRestingFrames = 15;
/// Of a row's height that may lie outside the view, for the row to count as in view.
constexpr float kAFraction = 0.05F;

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

/// The latest message of the list whose text or share matches.
Ref<ChatMessageItem> Latest(const Ref<ChatPanel>& chat, const std::function<bool(const ChatMessageItem&)>& test) {
  const auto& shown = *chat->m_contentLogic->m_msglist;
  for (int i = shown.size() - 1; i >= 0; --i) {
    if (test(*shown[i])) return shown[i];
  }
  return nullptr;
}

/// The latest message from another player whose text or share matches.
Ref<ChatMessageItem> FromOther(const Ref<ChatPanel>& chat, const std::function<bool(const ChatMessageItem&)>& test) {
  const std::string own = PluginMM::character->model->Character->unique_key;
  return Latest(chat,
                [&](const ChatMessageItem& m) { return m.unique_key != own && !m.unique_key.empty() && test(m); });
}

Ref<ChatMessageItem> Saying(const Ref<ChatPanel>& chat, std::string_view text) {
  return Latest(chat, [&](const ChatMessageItem& m) { return m.chat_content == text; });
}

/// The message's row, brought into view.
Weak<SceneObject> RowOf(const Ref<ChatPanel>& chat, const Ref<ChatMessageItem>& message) {
  const Weak<List> list = chat->FindChild<List>("chat_list");
  list->MoveToItem(Value(message), true, false);
  Weak<SceneObject> row;
  TwoPlayers::WaitInRealTime("the message's row",
                             [&] { return (row = list->FindItemByData(Value(message))) != nullptr; });
  return row;
}

bool IsOnItsSide(const Ref<ChatPanel>& chat, const Ref<ChatMessageItem>& message, std::string_view side) {
  const Weak<SceneObject> row = chat->FindChild<List>("chat_list")->FindItemByData(Value(message));
  return row && mygui_ext::FindChild(row, side)->IsActiveSelf();
}

/// Taps the link in the bubble of another player's message, or of a system message.
void TapLinkIn(PlayTest& player, const Ref<ChatPanel>& chat, const Ref<ChatMessageItem>& message,
               std::string_view link) {
  player.TapLink(mygui_ext::FindChild(RowOf(chat, message), "left/dialog_info/Text"), link);
}

/// From home, by the head's window: the new name, paid in diamonds.
void Rename(PlayTest& player, std::string_view name) {
  const Ref<RoleInfoPanel> info = PlayTest::OpenRoleInfo();
  player.Tap("btn_edit_name");
  const Ref<RoleChangeNamePanel> window = player.WaitForPanel<RoleChangeNamePanel>();
  TwoPlayers::WaitInRealTime("the name's input", [&] { return window->Visible(); });
  window->FindChild<InputField>("input")->set_text(name);
  player.Tap("btn_sure");
  player.Tap("btn1");
  TwoPlayers::WaitInRealTime("the new name", [&] { return PluginMM::character->model->Character->nick == name; });
  TwoPlayers::WaitInRealTime("the name's window closed", [&] { return !window->IsShow(); });
  player.Tap(info->FindChild("btn_exit"));
  TwoPlayers::WaitInRealTime("the head's window closed", [&] { return !info->IsShow(); });
}

/// Steps for that much real time.
void Pause(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  TwoPlayers::WaitInRealTime("a pause", [&] { return std::chrono::steady_clock::now() > end; });
}

/// A message whose row lies wholly in view, from the last one back.
Ref<ChatMessageItem> AnyInView(const Ref<ChatPanel>& chat) {
  const Weak<List> list = chat->FindChild<List>("chat_list");
  const auto& shown = *chat->m_contentLogic->m_msglist;
  for (int i = shown.size() - 1; i >= 0; --i) {
    if (list->IsDataVisible(Value(shown[i]), 0)) return shown[i];
  }
  return nullptr;
}

}  // namespace

// A and B talk both ways, each line on the side of its writer, and A renames itself in between. B sees both names,
// opens A's hero and A's piece from their shares and the function of a system message from its link, all by taps on
// the links, and then A's profile from A's head. B has no guild, so its guild tab stays closed.
TEST_F(TwoPlayers, TheyChatShareAndLookAtEachOther) {
  ReachHome();
  Ref<ChatPanel> chat = OpenChat(*this);
  StartB("TheyChatShareAndLookAtEachOther");
  Ref<ChatMessageItem> greeting;
  WaitInRealTime("B's greeting", [&] {
    return (greeting = FromOther(chat, [](const auto& m) { return m.chat_content == "Hello from B"; })) != nullptr;
  });
  EXPECT_TRUE(IsOnItsSide(chat, greeting, "left"));
  Say(*this, chat, "Hello from A");
  WaitInRealTime("A's own line", [&] { return ChatContentLogic::m_text.empty(); });

  Tap("btn_exit");
  Rename(*this, kNewName);
  chat = OpenChat(*this);
  Say(*this, chat, "Call me Corsair");
  WaitInRealTime("A's line under its new name", [&] {
    const auto line = Saying(chat, "Call me Corsair");
    return line && line->nick == kNewName;
  });
  PluginMM::chat->SendHeroShare(1, kBrann, kBrannRow);
  PluginMM::chat->SendItemShare(1, kHelmRow, kHelmPiece);
  const auto call = Make<PackNotice::B2C_NOTICE_NOTICE>([](auto& n) {
    n.sort_id = 100;
    n.msg_id = kBossCall;
    n.msg_params = Array<std::string>{std::to_string(OpenFuncDefs::ID_HERO)};
  });
  sandbox.game.ForEachSession([&](sandbox::Session& session) { session.Send(call); });
  ExpectBPassed();
}

TEST_F(TwoPlayers, DISABLED_B_TheyChatShareAndLookAtEachOther) {
  ReachHome();
  Ref<ChatPanel> chat = OpenChat(*this);
  Say(*this, chat, "Hello from B");
  WaitInRealTime("B's own line", [&] {
    const auto& shown = *chat->m_contentLogic->m_msglist;
    return !shown.empty() && shown.back()->chat_content == "Hello from B";
  });
  EXPECT_TRUE(IsOnItsSide(chat, chat->m_contentLogic->m_msglist->back(), "right"));
  EXPECT_EQ(chat->FindChild<InputField>("chat_text_input")->text(), "");

  Ref<ChatMessageItem> answer, renamed, hero, piece, call;
  // The world's history holds the sample players' shares of a hero and a piece besides: A's are those of A's key,
  // which A shares only after its renamed line has come back to it.
  WaitInRealTime("A's lines and shares", [&] {
    answer = FromOther(chat, [](const auto& m) { return m.chat_content == "Hello from A"; });
    if (!answer) return false;
    const auto a_shares = [&](std::string_view langid) {
      return Latest(chat, [&](const auto& m) { return m.unique_key == answer->unique_key && m.langid == langid; });
    };
    renamed = FromOther(chat, [](const auto& m) { return m.chat_content == "Call me Corsair"; });
    hero = a_shares("chat_hero_prohibitnew");
    piece = a_shares("chat_item_prohibitnew");
    return renamed && hero && piece;
  });
  // The system message has no language: it is not announced, and shows once the list is drawn again.
  WaitInRealTime("the system message", [&] {
    const auto& world = *PluginMM::chat->model->getchatHistory(1)->queue_list;
    return world.FindIndex([](const auto& m) { return m->is_gm; }) >= 0;
  });
  Tap("btn_exit");
  TwoPlayers::WaitInRealTime("the chat closed", [&] { return !chat->IsShow(); });
  chat = OpenChat(*this);
  call = Latest(chat, [](const auto& m) { return m.is_gm; });
  ASSERT_TRUE(call);
  const std::string a = answer->unique_key;
  EXPECT_EQ(renamed->unique_key, a);
  const auto name_in = [&](const Ref<ChatMessageItem>& message) {
    return mygui_ext::GetText(mygui_ext::FindChild(RowOf(chat, message), "left/role_name"));
  };
  EXPECT_NE(name_in(answer), kNewName);
  EXPECT_EQ(name_in(renamed), kNewName);
  EXPECT_TRUE(IsOnItsSide(chat, renamed, "left"));

  Tap("tap_gang");
  EXPECT_EQ(BaseMM::notice->LastTip(), "Join a guild to use guild chat.");

  // A's own hero, from A's roster.
  TapLinkIn(*this, chat, hero, "hero_share_normal");
  const Ref<HeroInfoPanel> card = WaitForPanel<HeroInfoPanel>();
  WaitInRealTime("A's hero", [&]() -> bool {
    const auto view = card->GetCurLogic();
    return view && view->m_heroinfo && view->m_heroinfo->is_other && view->m_heroinfo->heroid() == kBrannRow;
  });
  card->Hide();
  WaitInRealTime("the card closed", [&] { return !card->IsShow(); });

  // A's own piece, at A's level of it.
  TapLinkIn(*this, chat, piece, "item_share_normal");
  const Ref<EquipTipPanel> tip = WaitForPanel<EquipTipPanel>();
  WaitInRealTime("A's piece", [&] { return tip->chinfo && tip->chinfo->id == kHelmPiece && tip->chinfo->level == 3; });
  PressBack();
  WaitInRealTime("the tip closed", [&] { return !tip->IsShow(); });

  TapLinkIn(*this, chat, call, "function_open");
  const Ref<HeroPanel> roster = WaitForPanel<HeroPanel>();
  PressBack();
  WaitInRealTime("the roster closed", [&] { return !roster->IsShow(); });

  Tap(mygui_ext::FindChild(RowOf(chat, renamed), "left/head"));
  const Ref<CommonMenuPanel> menu = WaitForPanel<CommonMenuPanel>();
  WaitInRealTime("the menu's entry", [&] { return menu->sceneObject()->GetComponent<List>()->ItemCount() == 1; });
  Tap(menu->sceneObject()->GetComponent<List>()->GetItem(0));
  const Ref<CommonPlayerInfoPanel> profile = WaitForPanel<CommonPlayerInfoPanel>();
  WaitInRealTime("A's profile", [&] { return profile->playerinfo && profile->playerinfo->unique_key == a; });
  EXPECT_EQ(mygui_ext::GetText(profile->FindChild("roleinfo/name")), kNewName);
  EXPECT_FALSE(profile->playerinfo->zhengrongData->isEmpty());
}

// A reads back in the list while B goes on writing: B's lines join the list below, and the line A reads stays where it
// is on A's screen. A's own line then brings the list to its end.
TEST_F(TwoPlayers, AReaderScrolledUpStaysWhereItIs) {
  ReachHome();
  const Ref<ChatPanel> chat = OpenChat(*this);
  StartB("AReaderScrolledUpStaysWhereItIs");
  const Weak<List> list = chat->FindChild<List>("chat_list");
  const Weak<ScrollRect> scroll = list->scrollRect();
  WaitInRealTime("more lines than the view holds", [&] {
    return scroll->IsCanMove(MoveDirection::Up) && FromOther(chat, [](const auto&) { return true; });
  });
  const Vector2 middle = CenterOf(scroll->sceneObject());
  Drag(middle, middle - Vector2(0, 300), 30);
  // The list coasts and springs back from its end before it rests.
  Ref<ChatMessageItem> reading;
  Optional<Vector2> place;
  int still_frames = 0;
  WaitInRealTime("the list at rest", [&] {
    const Ref<ChatMessageItem> shown = AnyInView(chat);
    const Optional<Vector2> now =
        shown ? Optional<Vector2>(CenterOf(list->FindItemByData(Value(shown)))) : std::nullopt;
    still_frames = shown == reading && now && place && glm::distance(*now, *place) < 0.01F ? still_frames + 1 : 0;
    reading = shown;
    place = now;
    return still_frames >= kRestingFrames;
  });
  ASSERT_TRUE(scroll->IsCanMove(MoveDirection::Down)) << "the drag did not move the list back";

  const size_t before = chat->m_contentLogic->m_msglist->size();
  WaitInRealTime("two more of B's lines", [&] { return chat->m_contentLogic->m_msglist->size() >= before + 2; });
  RunFor(0.2);
  const Weak<SceneObject> row = list->FindItemByData(Value(reading));
  ASSERT_TRUE(row) << "the line that A read left the view";
  EXPECT_LT(glm::distance(CenterOf(row), *place), 1.0F);
  EXPECT_FALSE(list->IsDataVisible(Value(chat->m_contentLogic->m_msglist->back()), 0));

  Say(*this, chat, "Done");
  WaitInRealTime("A's own line in view", [&] {
    const auto done = Saying(chat, "Done");
    return done && list->IsDataVisible(Value(done), kAFraction);
  });
  ExpectBPassed();
}

TEST_F(TwoPlayers, DISABLED_B_AReaderScrolledUpStaysWhereItIs) {
  ReachHome();
  const Ref<ChatPanel> chat = OpenChat(*this);
  constexpr int kMostLines = 60;
  for (int n = 1; n <= kMostLines && !FromOther(chat, [](const auto& m) { return m.chat_content == "Done"; }); ++n) {
    const std::string line = Format("Line {0} from B", n);
    Say(*this, chat, line);
    WaitInRealTime(line, [&] { return Saying(chat, line) != nullptr; });
    Pause(1);
  }
  EXPECT_TRUE(FromOther(chat, [](const auto& m) { return m.chat_content == "Done"; }));
}

}  // namespace dravik
