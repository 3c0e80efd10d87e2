// Two players in one guild, each on a client of their own against one game server: what one does in the guild the
// other sees. A founds a guild that takes players by application, B applies and A accepts; they talk in the guild's
// chat; A makes B a follower and hands the guild over to B, who hands it back; A removes B, whose window closes, and
// then leaves alone, which ends the guild.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/chat/chat_panel.h"
#include "features/gang/find/gang_apply_master_panel.h"
#include "features/gang/find/gang_create_panel.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_join_show_panel.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gang/main/gang_member_logic.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "tests/play/social/two_players.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackGang;

constexpr std::string_view kGuild = "Brine Keep";
constexpr int32_t kJobFollower = 2;
constexpr int32_t kJobMaster = 4;
constexpr int32_t kJobMember = 1;

GangModel& Guild() { return *PluginMM::gang->model; }
std::string OwnKey() { return PluginMM::character->model->OwnKey(); }

/// The member of that key in the cached own guild, or null.
Ref<GangMemberData> MemberOf(std::string_view key) {
  if (!Guild().gang_info) return nullptr;
  for (const Ref<GangMemberData>& member : Guild().gang_info->gang_info->arr_member) {
    if (member->unique_key.value_or("") == key) return member;
  }
  return nullptr;
}

int32_t JobOf(std::string_view key) {
  const Ref<GangMemberData> member = MemberOf(key);
  return member ? member->gang_job.value_or(0) : 0;
}

/// A shown panel of that class, once it has come and shows.
template <class Panel>
Ref<Panel> WaitForShown(std::string_view what) {
  Ref<Panel> panel;
  TwoPlayers::WaitInRealTime(what, [&] { return (panel = UIManager::FindPanel<Panel>()) && panel->Visible(); });
  return panel;
}

template <class Panel>
void WaitGone(std::string_view what) {
  TwoPlayers::WaitInRealTime(what, [] { return !UIManager::FindPanel<Panel>(); });
}

/// The guild window from home's bottom bar, on its member tab.
Ref<GangMainPanel> OpenMembers(PlayTest& player) {
  if (!UIManager::FindPanel<GangMainPanel>()) player.Tap("gang");
  const Ref<GangMainPanel> main = WaitForShown<GangMainPanel>("the guild window");
  TwoPlayers::WaitInRealTime("the own guild", [] { return Guild().gang_info != nullptr; });
  player.Tap(main->FindChild("tags/gang_member"));
  return main;
}

/// Taps the member's row on the member tab and picks the menu's entry.
void ChooseForMember(PlayTest& player, const Ref<GangMainPanel>& main, std::string_view key,
                     GangMemberLogic::MemberMenu entry) {
  const Weak<List> list = main->FindChild<List>("viewstack/gang_member/scroll/content");
  Weak<SceneObject> row;
  TwoPlayers::WaitInRealTime("the member's row", [&] {
    const Ref<GangMemberData> member = MemberOf(key);
    return member && (row = list->FindItemByData(Value(member))) != nullptr;
  });
  player.Tap(row);
  const Ref<CommonMenuPanel> menu = WaitForShown<CommonMenuPanel>("the member's menu");
  const Weak<List> entries = menu->sceneObject()->GetComponent<List>();
  for (const Ref<SimpleMenuItem>& item : menu->item_list) {
    if (item->data.To<int32_t>() == entry) return player.Tap(entries->FindItemByData(Value(item)));
  }
  FAIL() << "the menu lacks entry " << entry;
}

/// Hands the guild over to the member, typing a wrong code first when asked.
void HandOver(PlayTest& player, const Ref<GangMainPanel>& main, std::string_view key, bool wrong_first) {
  WaitGone<CommonMenuPanel>("the menu closed");
  ChooseForMember(player, main, key, GangMemberLogic::MemberMenu_4);
  const Ref<CommonInputPanel> input = WaitForShown<CommonInputPanel>("the hand-over's code");
  if (wrong_first) {
    player.TypeInto("input", input->code == "0000" ? "0001" : "0000");
    player.Tap("btn2");
    player.RunFor(0.5);
    EXPECT_TRUE(input->Visible()) << "a wrong code keeps the input";
    EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gang_main_change_master_fail"));
    EXPECT_EQ(PluginMM::gang->SelfGangJob(), kJobMaster);
  }
  player.TypeInto("input", input->code);
  player.Tap("btn2");
  TwoPlayers::WaitInRealTime("the guild handed over", [] { return PluginMM::gang->SelfGangJob() == kJobMember; });
  EXPECT_EQ(JobOf(key), kJobMaster);
}

/// The guild's chat from the guild window's strip.
Ref<ChatPanel> OpenGuildChat(PlayTest& player, const Ref<GangMainPanel>& main) {
  player.Tap(main->FindChild("tags/gang_info"));
  player.RunFor(0.3);
  player.Tap(main->FindChild("chat_info/text_info"));
  const Ref<ChatPanel> chat = WaitForShown<ChatPanel>("the guild's chat");
  EXPECT_EQ(ChatPanel::SelectId, ChatPanel::Gang);
  return chat;
}

void Say(PlayTest& player, const Ref<ChatPanel>& chat, std::string_view text) {
  chat->FindChild<InputField>("chat_text_input")->set_text(text);
  player.RunFor(0.1);
  player.Tap("btn_send");
}

/// The guild chat's line of that text from another player.
bool Heard(const Ref<ChatPanel>& chat, std::string_view text) {
  for (const Ref<ChatMessageItem>& line : *chat->m_contentLogic->m_msglist) {
    if (line->chat_content == text && line->unique_key != OwnKey() && line->chat_type == 2) return true;
  }
  return false;
}

void CloseChat(PlayTest& player, const Ref<ChatPanel>& chat) {
  player.Tap(chat->FindChild("btn_exit"));
  WaitGone<ChatPanel>("the chat closed");
}

}  // namespace

TEST_F(TwoPlayers, GuildMembersSeeEachOthersActs) {
  ReachHome();
  // A founds the guild and takes players by application only.
  Tap("gang");
  WaitForShown<GangListPanel>("the guild list");
  RunFor(0.5);
  if (const auto popup = UIManager::FindPanel<GangJoinShowPanel>()) popup->Hide();
  Tap("btn_create");
  const Ref<GangCreatePanel> create = WaitForShown<GangCreatePanel>("the founding window");
  TypeInto("input_bar", kGuild);
  Tap(create->FindChild("btn_create"));
  const Ref<GangMainPanel> main = WaitForShown<GangMainPanel>("the founded guild");
  WaitInRealTime("the guild's card", [] { return Guild().gang_info != nullptr; });
  Tap("btn_invite_list");
  const Ref<GangApplyMasterPanel> applications = WaitForShown<GangApplyMasterPanel>("the applications");
  Tap(applications->FindChild("join_select/item2"));
  WaitInRealTime("the rule by application", [] { return Guild().gang_info->gang_info->is_direct_join == 0; });
  std::vector<std::string> samples;
  for (const Ref<JoinApply>& apply : Guild().gang_info->gang_info->arr_join_apply)
    samples.push_back(*apply->unique_key);

  StartB("GuildMembersSeeEachOthersActs");
  Ref<JoinApply> from_b;
  WaitInRealTime("B's application in the open window", [&] {
    for (const Ref<JoinApply>& apply : Guild().gang_info->gang_info->arr_join_apply) {
      if (std::ranges::find(samples, *apply->unique_key) == samples.end()) from_b = apply;
    }
    return from_b && applications->FindChild<List>("scroll_gang_list/content")->FindItemByData(Value(from_b));
  });
  const std::string b = *from_b->unique_key;
  const Weak<SceneObject> row =
      applications->FindChild<List>("scroll_gang_list/content")->FindItemByData(Value(from_b));
  Tap(mygui_ext::FindChild(row, "btn_accept"));
  WaitInRealTime("B among the members", [&] { return MemberOf(b) != nullptr; });
  EXPECT_EQ(JobOf(b), kJobMember);
  EXPECT_TRUE(std::ranges::none_of(Guild().gang_info->gang_info->arr_join_apply,
                                   [&](const Ref<JoinApply>& apply) { return apply->unique_key == b; }));
  Tap(applications->FindChild("btn_exit"));
  WaitGone<GangApplyMasterPanel>("the applications closed");

  // The guild's chat reaches B, and B's answer reaches A.
  Ref<ChatPanel> chat = OpenGuildChat(*this, main);
  Say(*this, chat, "Welcome aboard");
  WaitInRealTime("B's answer", [&] { return Heard(chat, "Glad to be here"); });
  CloseChat(*this, chat);

  // A makes B a follower, then hands the guild over, after a wrong code, and B hands it back.
  OpenMembers(*this);
  ChooseForMember(*this, main, b, GangMemberLogic::MemberMenu_2);
  WaitInRealTime("B a follower", [&] { return JobOf(b) == kJobFollower; });
  HandOver(*this, main, b, true);
  WaitInRealTime("the guild back from B", [] { return PluginMM::gang->SelfGangJob() == kJobMaster; });
  EXPECT_EQ(JobOf(b), kJobMember);

  // A removes B; B's window closes, and A's member tab lists B no more.
  WaitGone<CommonMenuPanel>("the menu closed");
  ChooseForMember(*this, main, b, GangMemberLogic::MemberMenu_5);
  const Ref<CommonMessagePanel> confirm = WaitForShown<CommonMessagePanel>("the removal's question");
  Tap(confirm->FindChild("btn_group/btn1"));
  WaitInRealTime("B removed", [&] { return MemberOf(b) == nullptr; });
  WaitInRealTime("B's row gone from the member tab", [&] {
    return main->FindChild<List>("viewstack/gang_member/scroll/content")->GetInnerDataList().size() ==
           Guild().gang_info->gang_info->arr_member.size();
  });
  ExpectBPassed();

  // Alone, the master leaves, and the guild is no more: a search for it finds none.
  Tap(main->FindChild("tags/gang_info"));
  RunFor(0.3);
  Tap(main->FindChild("btn_get_away"));
  Tap(WaitForShown<CommonMessagePanel>("the leaving's question")->FindChild("btn_group/btn1"));
  const Ref<GangListPanel> list = WaitForShown<GangListPanel>("the guild list again");
  EXPECT_FALSE(PluginMM::gang->HasGang());
  Tap(list->FindChild("btn_search"));
  WaitForShown<CommonInputPanel>("the search");
  TypeInto("input", kGuild);
  Tap("btn2");
  WaitInRealTime("the search's answer",
                 [] { return BaseMM::notice->LastTip() == Lang::GetString("gang_list_search_tip2"); });
}

TEST_F(TwoPlayers, DISABLED_B_GuildMembersSeeEachOthersActs) {
  ReachHome();
  Tap("gang");
  const Ref<GangListPanel> list = WaitForShown<GangListPanel>("the guild list");
  RunFor(0.5);
  if (const auto popup = UIManager::FindPanel<GangJoinShowPanel>()) popup->Hide();
  const auto button = [&](std::string_view name) {
    Weak<SceneObject> found;
    WaitInRealTime(Format("{0} of A's guild", name), [&] {
      const Weak<List> rows = list->FindChild<List>("scroll_gang_list/content", false, false);
      if (!rows) return false;
      for (const Ref<GangSimpleData>& gang : *list->Shown()->arr_gang) {
        if (gang->title.value_or("") != kGuild) continue;
        // The newest guild has the least prestige, at the list's end.
        const Weak<SceneObject> row = rows->FindItemByData(Value(gang));
        if (!row) rows->MoveToItem(Value(gang), true, false);
        found = row ? mygui_ext::FindChild(row, name, true, false) : nullptr;
      }
      return found && found->IsActiveInHierarchy();
    }, 60);
    return found;
  };
  Tap(button("btn_apply"));
  button("btn_delete");

  // A's acceptance closes the list and opens the guild.
  const Ref<GangMainPanel> main = WaitForShown<GangMainPanel>("the guild window after the acceptance");
  EXPECT_FALSE(list->Visible());
  WaitInRealTime("the own guild", [] { return Guild().gang_info != nullptr; });
  EXPECT_EQ(Guild().gang_info->gang_info->title.value_or(""), kGuild);
  EXPECT_EQ(PluginMM::gang->SelfGangJob(), kJobMember);
  const std::string a = *Guild()
                             .gang_info->gang_info->arr_member
                             ->Find([](const Ref<GangMemberData>& member) {
    return member->gang_job == kJobMaster;
  })->unique_key;

  Ref<ChatPanel> chat = OpenGuildChat(*this, main);
  WaitInRealTime("A's greeting", [&] { return Heard(chat, "Welcome aboard"); });
  Say(*this, chat, "Glad to be here");
  CloseChat(*this, chat);

  bool was_follower = false;
  WaitInRealTime("B made a follower, then the master", [&] {
    was_follower = was_follower || PluginMM::gang->SelfGangJob() == kJobFollower;
    return PluginMM::gang->SelfGangJob() == kJobMaster;
  });
  EXPECT_TRUE(was_follower);
  EXPECT_EQ(JobOf(a), kJobMember);
  OpenMembers(*this);
  HandOver(*this, main, a, false);

  WaitInRealTime("B's window closed by the removal", [&] { return !main->Visible(); });
  EXPECT_FALSE(PluginMM::gang->HasGang());
}

}  // namespace dravik
