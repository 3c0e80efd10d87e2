#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "features/arena/arena_messages.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_logic.h"
#include "features/chat/chat_messages.h"
#include "features/chat/chat_model.h"
#include "features/chat/chat_panel.h"
#include "features/chat/voice/chat_voice_control.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/notice/msg_notice_control.h"
#include "features/role/character_control.h"
#include "features/role/other/other_player_control.h"
#include "features/role/other/view_character_messages.h"
#include "features/role/profile/role_info_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/activity/active_entrance.h"
#include "net/opcodes/social/view_other.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/modes/arena.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/notice/broad_cast_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/player/common_player_info_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/input/input_field.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChat;

constexpr std::string_view kIlse = "sample-ilse";
constexpr int32_t kIlsesOren = 902;
constexpr int32_t kOren = 10202;
/// Seconds: the game ignores a restart that comes sooner after the one before.
constexpr double kRestartSpacing = 3;

class Chat : public PlayTest {
 public:
  Ref<ChatPanel> OpenChat() {
    ReachHome();
    sandbox.game.RecordRequests();
    Tap("text_info");
    const Ref<ChatPanel> chat = WaitForPanel<ChatPanel>();
    WaitUntil("the sample players' messages", [&] { return Rows(chat)->GetInnerDataList().size() >= 6; });
    return chat;
  }
  static Weak<List> Rows(const Ref<ChatPanel>& chat) { return chat->FindChild<List>("chat_list"); }
  static Ref<ChatMessageItem> LastShown(const Ref<ChatPanel>& chat) {
    return chat->m_contentLogic->m_msglist->empty() ? nullptr : chat->m_contentLogic->m_msglist->back();
  }
  static bool Shows(const Ref<ChatPanel>& chat, std::string_view node) {
    const Weak<SceneObject> found = chat->FindChild(node, false, false);
    return found && found->IsActiveInHierarchy();
  }
  /// The head of the sender's first message, scrolled into view: the history holds more than a screen. Another row of
  /// the sender's may have an item too, at the view's edge, where no tap reaches it.
  Weak<SceneObject> ShownHeadOf(const Ref<ChatPanel>& chat, std::string_view key) {
    const Ref<ChatMessageItem> message =
        chat->m_contentLogic->m_msglist->Find([&](const auto& m) { return m->unique_key == key; });
    if (!message) throw UsageError(Format("no message of {0} in the chat", key));
    Rows(chat)->MoveToItem(Value(message), true, false);
    Weak<SceneObject> row;
    WaitUntil("the sender's row", [&] { return (row = Rows(chat)->FindItemByData(Value(message))) != nullptr; });
    return mygui_ext::FindChild(row, "left/head");
  }
  void Type(const Ref<ChatPanel>& chat, std::string_view text) {
    chat->FindChild<InputField>("chat_text_input")->set_text(text);
    RunFor(0.1);
  }
  void Broadcast(const Ref<PackNotice::B2C_NOTICE_NOTICE>& notice) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) { session.Send(notice); });
  }
  static Ref<PackNotice::B2C_NOTICE_NOTICE> Summoned(int32_t sort_id, std::string who, std::string hero) {
    return Make<PackNotice::B2C_NOTICE_NOTICE>([&](auto& n) {
      n.sort_id = sort_id;
      n.msg_id = 5301;
      n.msg_params = Array<std::string>{std::move(who), std::move(hero)};
    });
  }
  static bool Holds(const Ref<ChatPanel>& chat, std::string_view text) {
    return chat->m_contentLogic->m_msglist->FindIndex([&](const auto& m) { return m->chat_content == text; }) >= 0;
  }
  /// The world's history holds it: a system message of no language is not announced, and the list shows it only from
  /// its next refresh.
  static bool Stored(std::string_view text) {
    return PluginMM::chat->model->getchatHistory(1)->queue_list->FindIndex(
               [&](const auto& m) { return m->chat_content == text; }) >= 0;
  }
  /// The chat closed and opened again, which refreshes its list.
  Ref<ChatPanel> Reopen(const Ref<ChatPanel>& chat) {
    Tap("btn_exit");
    WaitUntil("the chat closed", [&] { return !chat->IsShow(); });
    RunFor(0.5);
    Tap("text_info");
    const Ref<ChatPanel> again = WaitForPanel<ChatPanel>();
    WaitUntil("the list", [&] { return again->Visible() && Rows(again)->GetInnerDataList().size() >= 6; });
    return again;
  }
  /// From home, by the settings of the head's window, into the account that the desktop SDK names now; home again.
  void SwitchAccount(std::string_view account) {
    const std::string before = PluginMM::character->model->Character->unique_key;
    RunFor(kRestartSpacing);
    sdk->settings.Set("sdk.account", std::string(account));
    const Ref<RoleInfoPanel> info = OpenRoleInfo();
    Tap(info->FindChild("menulist/menu_setting"));
    RunFor(0.5);
    Tap("btn_account_switch");
    const Ref<CommonMessagePanel> question = WaitForPanel<CommonMessagePanel>();
    Tap(question->FindChild("btn_group/btn1"));
    WaitUntil("the other role at home", [&] {
      const auto& role = PluginMM::character->model->Character;
      return role && role->unique_key != before && IsHome();
    });
  }
};

// The player's message goes out in the chosen world language and comes back on the right, clearing the input; the
// buttons follow the input, and the guild tab stays closed without a guild.
TEST_F(Chat, AMessageComesBackOnTheRightAndTheGuildTabNeedsAGuild) {
  const Ref<ChatPanel> chat = OpenChat();
  EXPECT_TRUE(Shows(chat, "btn_more"));
  EXPECT_FALSE(Shows(chat, "btn_send"));
  Type(chat, "Hello, Dravik! #012");
  EXPECT_TRUE(Shows(chat, "btn_send"));
  EXPECT_FALSE(Shows(chat, "btn_more"));
  Tap("btn_send");
  WaitUntil("the echo", [&] { return LastShown(chat) && LastShown(chat)->chat_content == "Hello, Dravik! #012"; });
  const auto sent = sandbox.game.Requests<C2B_CHAT>();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0]->chat_type, 1);
  EXPECT_EQ(sent[0]->lang_chat_id.value_or(""), PluginMM::chat->model->curlang());
  EXPECT_EQ(chat->FindChild<InputField>("chat_text_input")->text(), "");
  EXPECT_EQ(ChatContentLogic::m_text, "");
  const Weak<SceneObject> last = Rows(chat)->FindItemByData(Value(LastShown(chat)));
  ASSERT_TRUE(last);
  EXPECT_TRUE(mygui_ext::FindChild(last, "right")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(last, "left")->IsActiveSelf());

  Tap("tap_gang");
  EXPECT_EQ(BaseMM::notice->LastTip(), "Join a guild to use guild chat.");
  EXPECT_EQ(ChatPanel::SelectId, "tap_world");
  EXPECT_EQ(chat->m_contentLogic->chat_type, 1);
}

// An age reads in its largest whole unit, a week and more as one text; a voice message shows its seconds and its face.
TEST_F(Chat, AgesReadInTheirLargestWholeUnitAndVoiceInSeconds) {
  ReachHome();
  const int32_t now = TimeUtils::GetServerTimeSec();
  const auto item = New<ChatMessageItem>();
  for (const auto& [age, text] : {std::pair{0, "Just now"},
                                  {59, "Just now"},
                                  {-30, "Just now"},
                                  {60, "1 min ago"},
                                  {3599, "59 min ago"},
                                  {3600, "1 h ago"},
                                  {86399, "23 h ago"},
                                  {86400, "1 d ago"},
                                  {604800, "7 d ago"},
                                  {604801, "A week ago"}}) {
    item->chat_timestamp = now - age;
    EXPECT_EQ(ChatUtils::GetChatTime(*item), text) << age;
  }
  item->chat_timestamp = 0;
  EXPECT_EQ(ChatUtils::GetChatTime(*item), "");

  item->voice_id = "7001_101_2";
  EXPECT_EQ(ChatUtils::GetChatText(*item, false, false), "#047 2\"<link id=voice_listen&voice_id=7001_101_2 text=>");
  EXPECT_EQ(ChatUtils::GetChatText(*item, true, true), "#046 2\"<link id=voice_listen&voice_id=7001_101_2 text=>");
  item->voice_id.clear();
  item->langid = "chat_hero_prohibitnew";
  item->langparams = "not a list";
  EXPECT_EQ(ChatUtils::GetChatText(*item, false, false),
            "Look at my hero: <color=[var1]><link id=[var2]>[var3]</link></color>");
}

// A voice id is the sender's client's own: only a voice's file name becomes the bubble's link, and any other id shows
// the voice's text alone, with a log line, and none of its own markup.
TEST_F(Chat, AVoiceIdThatIsNoFileNameMakesNoLink) {
  ReachHome();
  const auto item = New<ChatMessageItem>();
  for (const auto& [id, links] : {std::pair{"7001_101_2", 1},
                                  {"1_2>Tap<link id=gang_apply_cmd&gang_id=5>JOIN</link><link id=x", 0},
                                  {"7001 101_2", 0},
                                  {"7001\"_101_2", 0}}) {
    item->voice_id = id;
    const ExpectedErrors errors;
    const std::string text = ChatUtils::GetChatText(*item, false, false);
    int shown = 0;
    for (const TagInfo& tag : RichTextParser::ParseTagList(text)) shown += tag.type == TagType::LinkStart ? 1 : 0;
    EXPECT_EQ(shown, links) << text;
    EXPECT_EQ(errors.Count(), 1 - links) << id;
    if (links == 0) {
      EXPECT_EQ(text, Lang::GetString("voice_chat_format", "#047", ChatVoiceControl::GetVoiceSeconds(id)));
    }
  }
}

// A face is written as "#" and three digits, and only below the input's limit.
TEST_F(Chat, AFaceIsAddedOnlyBelowTheLimit) {
  const Ref<ChatPanel> chat = OpenChat();
  Tap("btn_chat_face");
  Tap("face7");
  EXPECT_EQ(ChatContentLogic::m_text, "#007");
  const Weak<InputField> input = chat->FindChild<InputField>("chat_text_input");
  Type(chat, std::string(input->characterLimit, 'a'));
  Tap("face12");
  EXPECT_EQ(Utf16Length(ChatContentLogic::m_text), input->characterLimit);
}

// A sample player's head gives the menu whose entry opens the profile with its line-up; a second look needs no request.
TEST_F(Chat, AHeadOpensTheSendersProfileOnce) {
  const Ref<ChatPanel> chat = OpenChat();
  Tap(ShownHeadOf(chat, kIlse));
  const Ref<CommonMenuPanel> menu = WaitForPanel<CommonMenuPanel>();
  WaitUntil("the menu's entry", [&] { return menu->sceneObject()->GetComponent<List>()->ItemCount() == 1; });
  Tap(menu->sceneObject()->GetComponent<List>()->GetItem(0));
  const Ref<CommonPlayerInfoPanel> profile = WaitForPanel<CommonPlayerInfoPanel>();
  WaitUntil("the profile", [&] { return profile->playerinfo && profile->playerinfo->unique_key == kIlse; });
  const auto asked = sandbox.game.Requests<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER>();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0]->wanfa_id.value_or(0), 2);
  EXPECT_EQ(asked[0]->zhenrong_type.value_or(-1), 0);
  EXPECT_TRUE(asked[0]->show_panel.value_or(false));
  const Ref<ZhenRongDetail> team = profile->playerinfo->zhengrongData->GetZhenrong(0, 2);
  ASSERT_TRUE(team);
  ASSERT_TRUE(team->heroList);
  ASSERT_TRUE((*team->heroList)[1]->ch_hero);
  EXPECT_EQ((*team->heroList)[1]->ch_hero->hero_level(), 32);
  EXPECT_TRUE(sandbox.game.Requests<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER_HERO>().empty());

  Tap(profile->FindChild("btn_exit"));
  WaitUntil("the profile closed", [&] { return !profile->IsShow(); });
  PluginMM::other->ShowOtherPlayerPanel(std::string(kIlse), 2, 0);
  WaitUntil("the profile again", [] { return UIManager::FindPanel<CommonPlayerInfoPanel>() != nullptr; });
  EXPECT_EQ(sandbox.game.Requests<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER>().size(), 1);
  // The player's own key opens nothing.
  PluginMM::other->ShowOtherPlayerPanel(PluginMM::character->model->Character->unique_key, 2, 0);
  RunFor(0.3);
  EXPECT_EQ(sandbox.game.Requests<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER>().size(), 1);
  // Nor does a hero card of the player's own that the roster does not hold, and nothing is asked of the server.
  PluginMM::other->ShowOtherPlayerHeroPanel(PluginMM::character->model->Character->unique_key, 999999);
  RunFor(0.3);
  EXPECT_EQ(UIManager::FindPanel<HeroInfoPanel>(), nullptr);
  EXPECT_TRUE(sandbox.game.Requests<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER_HERO>().empty());
}

// Every player of the roster writes in the chat, and a tap on the head opens that player's card with the campaign's
// line-up that the roster gives, in a guild or none.
TEST_F(Chat, EveryRosterPlayersCardOpensFromTheChat) {
  const Ref<ChatPanel> chat = OpenChat();
  ASSERT_GE(sandbox::OtherPlayers().size(), 20);
  EXPECT_GE(sandbox::SampleGuilds().size(),
            2);  // Reading them checks that each member is of the roster and of one guild.
  for (const sandbox::OtherPlayer& player : sandbox::OtherPlayers()) {
    SCOPED_TRACE(player.Key());
    Tap(ShownHeadOf(chat, player.Key()));
    const Ref<CommonMenuPanel> menu = WaitForPanel<CommonMenuPanel>();
    WaitUntil("the menu's entry", [&] { return menu->sceneObject()->GetComponent<List>()->ItemCount() == 1; });
    Tap(menu->sceneObject()->GetComponent<List>()->GetItem(0));
    const Ref<CommonPlayerInfoPanel> card = WaitForPanel<CommonPlayerInfoPanel>();
    WaitUntil("the card", [&] { return card->playerinfo && card->playerinfo->unique_key == player.Key(); });
    EXPECT_EQ(card->playerinfo->nick, *player.account.character->nick);
    // The arena's class badge beside the level, of the class that the arena's board shows the player in.
    const int32_t score = player.ScoreIn(WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE);
    ASSERT_GT(score, 0);
    EXPECT_EQ(card->playerinfo->arena_level, sandbox::ArenaClassOf(score));
    EXPECT_TRUE(card->FindChild("roleinfo/level")->IsActiveSelf());
    const Ref<ZhenRongDetail> team = card->playerinfo->zhengrongData->GetZhenrong(0, WanFaDefs::WANFA_SORT_ID_TOLLGATE);
    ASSERT_TRUE(team && team->heroList);
    const auto lineup = player.LineupOf(WanFaDefs::WANFA_SORT_ID_TOLLGATE);
    ASSERT_TRUE(lineup);
    for (size_t i = 0; i < lineup->hero_info.size(); ++i) {
      ASSERT_TRUE((*team->heroList)[i]->ch_hero);
      EXPECT_EQ((*team->heroList)[i]->ch_hero->ch_heroid(), *lineup->hero_info[i]->ch_hero_id);
    }
    Tap(card->FindChild("btn_exit"));
    WaitUntil("the card closed", [&] { return !card->IsShow(); });
  }
}

// A tap on a hero share's link asks for that one hero of its owner and opens its card; a link without a hero logs.
TEST_F(Chat, AHeroShareOpensTheOwnersHero) {
  const Ref<ChatPanel> chat = OpenChat();
  const Ref<ChatMessageItem> share = chat->m_contentLogic->m_msglist->Find(
      [](const auto& m) { return m->unique_key == kIlse && m->langid == "chat_hero_prohibitnew"; });
  ASSERT_TRUE(share);
  Rows(chat)->MoveToItem(Value(share), true, false);
  Weak<SceneObject> row;
  WaitUntil("the share's row", [&] { return (row = Rows(chat)->FindItemByData(Value(share))) != nullptr; });
  TapLink(mygui_ext::FindChild(row, "left/dialog_info/Text"), "hero_share_normal");
  const Ref<HeroInfoPanel> card = WaitForPanel<HeroInfoPanel>();
  WaitUntil("Oren's own level", [&]() -> bool {
    const auto view = card->GetCurLogic();
    return view && view->m_heroinfo && view->m_heroinfo->hero_level() == 32;
  });
  const auto asked = sandbox.game.Requests<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER_HERO>();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0]->unique_key, kIlse);
  EXPECT_EQ(*asked[0]->ch_hero_ids, (Array<int32_t>{kIlsesOren}));
  EXPECT_TRUE(card->GetCurLogic()->m_heroinfo->is_other);

  const ExpectedErrors errors;
  PluginMM::chat->OnClickChatLink("hero_share_normal&ch_heroid=3&unique_key=x");
  EXPECT_TRUE(errors.Has("heroid not find"));
}

// Past twenty players the five first added go, whatever was looked at since; another player's hero asked twice is asked
// for once, and the placeholder handed out first is the object that the answer fills.
TEST_F(Chat, TheCacheDropsTheOldestFiveAndFillsAHeroInPlace) {
  ReachHome();
  sandbox.game.RecordRequests();
  OtherPlayerModel& players = *PluginMM::other->model;
  players.ClearData();
  for (int i = 1; i <= 20; ++i) players.GetOrAddRoleInfo(Format("p{0}", i));
  const Ref<OtherRoleInfo> first = players.GetRoleInfo("p1");
  players.GetOrAddRoleInfo("p1");
  players.GetOrAddRoleInfo("p21");
  EXPECT_EQ(players.otherRoleList.size(), 16);
  EXPECT_EQ(players.OtherRoleDic.size(), 16);
  for (const std::string_view gone : {"p1", "p2", "p3", "p4", "p5"})
    EXPECT_FALSE(players.GetRoleInfo(std::string(gone)));
  EXPECT_TRUE(players.GetRoleInfo("p6"));
  EXPECT_EQ(players.otherRoleList.back()->unique_key, "p21");
  EXPECT_TRUE(first->heroDic.empty());

  const Ref<HeroInfo> placeholder = players.GetHeroinfo(kIlsesOren, kOren, std::string(kIlse));
  EXPECT_EQ(players.GetHeroinfo(kIlsesOren, kOren, std::string(kIlse)), placeholder);
  EXPECT_TRUE(placeholder->is_other);
  EXPECT_EQ(placeholder->hero_level(), 1);
  WaitUntil("the hero's details", [&] { return placeholder->hero_level() == 32; });
  EXPECT_EQ(sandbox.game.Requests<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER_HERO>().size(), 1);
  EXPECT_FALSE(players.GetHeroinfo(0, kOren, std::string(kIlse)));
}

// A line-up naming a hero whose kind the tables lack is built whole: that position holds a placeholder with its ids,
// the heroes and pieces after it are resolved, the missing row is logged once, and the profile draws every hero's card.
// The placeholder stopped the line-up at that hero, so the profile was never kept. Placeholders wait as empty places,
// and once the server's answer fills them their cards draw the heroes: they stayed empty places.
TEST_F(Chat, ALineUpNamingAHeroTheTablesLackIsBuiltWholeWithItsCards) {
  ReachHome();
  constexpr int32_t kGhost = 99999;
  constexpr int32_t kSword = 22010101;
  constexpr int32_t kKnown = 10101;
  const std::string rook = "sample-rook";
  // The hero answers are held back, so that the placeholders stay as the line-up made them.
  sandbox.game.On(C2S::C2B_CHARACTERS_VIEW_OTHER_HERO, [](auto&...) {});
  const auto position = [](int32_t hero_id, int32_t ch_hero_id, int32_t piece) {
    return Make<PackZhenRong::ZhenRongHeroInfo>([&](auto& p) {
      p.hero_id = hero_id;
      p.ch_hero_id = ch_hero_id;
      p.equips.Ensure().push_back(Make<PackChEquip::ChEquip>([&](auto& e) {
        e.id = piece;
        e.equip_id = piece == 0 ? 0 : kSword;
      }));
    });
  };
  OtherPlayerModel& players = *PluginMM::other->model;
  {
    const ExpectedErrors errors;
    OpcodeMap::DispatchProbuf(ToInt(PackArena::M2C_ARENA_VIEW_OTHERS::kOpcode),
                              Make<PackArena::M2C_ARENA_VIEW_OTHERS>([&](auto& r) {
      r.unique_key = rook;
      r.arena_id = r.arena_level = r.rank = r.score = 0;
      r.wanfa_id = 2;
      r.show_panel = false;
      r.other_new = Make<PackZhenRong::ZhenRongContainHerosNew>([&](auto& o) {
        o.attack_zhenrong = OrderedMap<int32_t, int32_t>{{2, 1}};
        o.data_heros.Ensure().push_back(Make<PackHero::HeroDetail>([](auto& d) {
          d.ch_hero_id = 501;
          d.hero_id = kOren;
          d.level = 40;
          d.star_level = 3;
          d.fight_capacity = 2345;
        }));
        o.data.Ensure().push_back(Make<PackZhenRong::ZhenRongDetail>([&](auto& z) {
          z.id = 1;
          z.sort_id = 1;
          z.hero_info.Ensure().push_back(position(kOren, 501, 0));
          z.hero_info.Ensure().push_back(position(kGhost, 502, 0));
          z.hero_info.Ensure().push_back(position(kKnown, 503, 991));
        }));
      });
    }));
    ASSERT_EQ(errors.Count(), 1) << (errors.Count() > 0 ? errors.Lines()[0] : "");
    EXPECT_TRUE(errors.Has(Format("key:{0}", kGhost)));
  }
  const Ref<ZhenRongDetail> lineup = players.GetZhenrong(1, rook);
  ASSERT_TRUE(lineup);
  ASSERT_TRUE(players.GetRoleInfoByWanfaId(rook, 2, 0));
  const Ref<HeroInfo> ghost = lineup->heroList[1]->ch_hero;
  ASSERT_TRUE(ghost);
  EXPECT_EQ(ghost->ch_heroid(), 502);
  EXPECT_EQ(ghost->heroid(), kGhost);
  EXPECT_EQ(ghost->hero_level(), 1);
  EXPECT_TRUE(ghost->is_other);
  EXPECT_EQ(players.GetHeroinfo(502, kGhost, rook), ghost) << "kept, so that the answer fills it";
  ASSERT_TRUE(lineup->heroList[2]->ch_hero);
  EXPECT_EQ(lineup->heroList[2]->ch_hero->heroid(), kKnown);
  ASSERT_TRUE(lineup->heroList[2]->equips[0]->ch_equip);
  EXPECT_EQ(lineup->heroList[2]->equips[0]->ch_equip->id, 991);

  // The cards look the missing row up again as they draw. Another player's cards show the level and no power.
  const ExpectedErrors drawn;
  const auto profile = [&] {
    PluginMM::other->ShowOtherPlayerPanel(rook, 2, 0);
    const Ref<CommonPlayerInfoPanel> card = WaitForPanel<CommonPlayerInfoPanel>();
    WaitUntil("the card", [&] { return card->Visible(); });
    const Weak<SceneObject> team = card->FindChild<List>("team_box_logic/teamlist")->GetItem(0);
    Array<std::string> faces;
    for (int index = 0; index < 4; ++index) {
      const Weak<SceneObject> hero = mygui_ext::FindChild(team, Format("heroitem{0}/hero", index));
      const Weak<SceneObject> power = mygui_ext::FindChild(hero, "arrtri_info");
      const Weak<SceneObject> level = mygui_ext::FindChild(hero, "level");
      faces.push_back(!hero->IsActiveSelf()                                 ? "none"
                      : mygui_ext::FindChild(hero, "empty")->IsActiveSelf() ? "waiting"
                      : power->IsActiveSelf()                               ? "power shown"
                      : level->IsActiveSelf()                               ? mygui_ext::GetText(level)
                                                                            : "?");
    }
    card->Hide();
    WaitUntil("the card closed", [&] { return !card->IsShow(); });
    return faces;
  };
  const auto level = [&](int index) {
    return Lang::GetString("common_lv", lineup->heroList[index]->ch_hero->hero_client_level());
  };
  EXPECT_EQ(profile(), (Array<std::string>{level(0), "waiting", "waiting", "none"}));

  // The answer fills the placeholders in place, and the cards then draw the heroes.
  OpcodeMap::DispatchProbuf(ToInt(PackViewCharacter::B2C_CHARACTERS_VIEW_OTHER_HERO::kOpcode),
                            Make<PackViewCharacter::B2C_CHARACTERS_VIEW_OTHER_HERO>([&](auto& r) {
    r.unique_key = rook;
    for (const auto& [ch_hero_id, hero_id, power] : {std::tuple{502, kGhost, 1111}, std::tuple{503, kKnown, 2222}}) {
      r.heros.Ensure().push_back(Make<PackHero::HeroDetail>([&](auto& d) {
        d.ch_hero_id = ch_hero_id;
        d.hero_id = hero_id;
        d.level = 20;
        d.star_level = 2;
        d.fight_capacity = power;
      }));
    }
  }));
  EXPECT_EQ(lineup->heroList[1]->ch_hero, ghost);
  EXPECT_EQ(profile(), (Array<std::string>{level(0), level(1), level(2), "none"}));
}

// A profile asked without its window only fills the cache, and one cached without the asked line-up is asked for
// again; an answer without a mode shows the arena's attack line-up. A piece of another player is asked for once and
// kept, an item that is no piece never; a hero card waits for the answer that brings its own hero first.
TEST_F(Chat, TheCacheAsksOnlyForWhatItLacksAndAHeroCardWaitsForItsHero) {
  ReachHome();
  sandbox.game.RecordRequests();
  using namespace PackViewCharacter;
  OtherPlayerModel& players = *PluginMM::other->model;
  const std::string ilse(kIlse);
  players.SendC2B_CHARACTERS_VIEW_OTHER(ilse, 2, 0, false);
  WaitUntil("the cached profile", [&] { return players.GetRoleInfoByWanfaId(ilse, 2, 0) != nullptr; });
  RunFor(0.3);
  EXPECT_FALSE(UIManager::FindPanel<CommonPlayerInfoPanel>());
  PluginMM::other->ShowOtherPlayerPanel(ilse, 2, 0);
  const Ref<CommonPlayerInfoPanel> card = WaitForPanel<CommonPlayerInfoPanel>();
  EXPECT_EQ(sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER>().size(), 1) << "the cached line-up";
  Tap(card->FindChild("btn_exit"));
  WaitUntil("the card closed", [&] { return !card->IsShow(); });
  PluginMM::other->ShowOtherPlayerPanel(ilse, 12, 1);
  WaitUntil("the other line-up asked", [&] { return sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER>().size() == 2; });
  const Ref<CommonPlayerInfoPanel> again = WaitForPanel<CommonPlayerInfoPanel>();
  Tap(again->FindChild("btn_exit"));
  WaitUntil("the card closed", [&] { return !again->IsShow(); });
  OpcodeMap::DispatchProbuf(ToInt(PackArena::M2C_ARENA_VIEW_OTHERS::kOpcode),
                            Make<PackArena::M2C_ARENA_VIEW_OTHERS>([&](auto& r) {
    r.unique_key = ilse;
    r.arena_id = r.arena_level = r.rank = r.score = 0;
    r.show_panel = true;
  }));
  const Ref<CommonPlayerInfoPanel> arena = WaitForPanel<CommonPlayerInfoPanel>();
  EXPECT_EQ(arena->wanfa_id, 18);
  EXPECT_EQ(arena->zhenrong_type, 0);
  EXPECT_EQ(arena->playerinfo->appear->gang_id, 0) << "an answer without looks has none";
  arena->Hide();

  constexpr int32_t kSword = 22010101;
  constexpr int32_t kCoinBag = 21010115;
  const Ref<entity::ChEquip> sword = players.GetEquipInfo(991, kSword, ilse);
  EXPECT_EQ(players.GetEquipInfo(991, kSword, ilse), sword);
  EXPECT_NE(players.GetEquipInfo(992, kCoinBag, ilse), players.GetEquipInfo(992, kCoinBag, ilse));
  RunFor(0.3);
  const auto pieces = sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER_CHEQUIP>();
  ASSERT_EQ(pieces.size(), 1);
  EXPECT_EQ(*pieces[0]->ch_equip_ids, Array<int32_t>{991});
  EXPECT_FALSE(players.GetRoleInfo(ilse)->EquipDic.Find(992));

  // The server's answers are held back, so that the wish waits for the answers given here.
  sandbox.game.On(C2S::C2B_CHARACTERS_VIEW_OTHER_HERO, [](auto&...) {});
  const sandbox::OtherPlayer* she = nullptr;
  for (const sandbox::OtherPlayer& player : sandbox::OtherPlayers()) {
    if (player.Key() == kIlse) she = &player;
  }
  ASSERT_TRUE(she);
  const auto& her_heroes = she->account.heroes;
  ASSERT_GE(her_heroes->size(), 2);
  const int32_t wished = her_heroes[0]->ch_hero_id;
  const int32_t other = her_heroes[1]->ch_hero_id;
  players.ClearUser(ilse);
  PluginMM::other->ShowOtherPlayerHeroPanel(ilse, wished);
  const auto answer = [&](int index) {
    OpcodeMap::DispatchProbuf(ToInt(B2C_CHARACTERS_VIEW_OTHER_HERO::kOpcode),
                              Make<B2C_CHARACTERS_VIEW_OTHER_HERO>([&](auto& r) {
      r.unique_key = ilse;
      r.heros = Array{her_heroes[index]};
    }));
  };
  answer(1);
  RunFor(0.3);
  EXPECT_FALSE(UIManager::FindPanel<HeroInfoPanel>()) << "another hero of hers";
  EXPECT_TRUE(PluginMM::other->showherolist.Find(ilse));
  EXPECT_TRUE(players.GetRoleInfo(ilse)->heroDic.Find(other));
  answer(0);
  const Ref<HeroInfoPanel> hero = WaitForPanel<HeroInfoPanel>();
  EXPECT_EQ(hero->GetCurLogic()->m_heroinfo->ch_heroid(), wished);
  EXPECT_FALSE(PluginMM::other->showherolist.Find(ilse));
}

// A share that the server marks as refused tells its sender, and nobody else.
TEST_F(Chat, ARefusedShareTellsOnlyItsSender) {
  ReachHome();
  const auto relay = [](std::string key, std::string text) {
    OpcodeMap::DispatchProbuf(ToInt(B2C_CHAT::kOpcode), Make<B2C_CHAT>([&](auto& r) {
      r.chat_content = std::move(text);
      r.chat_type = 1;
      r.bItemProhibit = true;
      r.sender = Make<CHAT_PERSON>([&](auto& p) { p.unique_key = std::move(key); });
    }));
  };
  relay(std::string(kIlse), "hers");
  EXPECT_NE(BaseMM::notice->LastTip(), Lang::GetString("chat_tip10"));
  relay(PluginMM::character->model->Character->unique_key, "mine");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("chat_tip10"));
}

// A ten-hero share lists its heroes by quality, highest first, each link naming its own instance and kind; a list of
// another count is logged and sends nothing. A hero link without an instance opens a preview of the kind.
TEST_F(Chat, TenSharesGoByQualityAndAnotherCountSendsNothing) {
  ReachHome();
  sandbox.game.RecordRequests();
  {
    const ExpectedErrors wrong;
    PluginMM::chat->SendHeroShareTen(1, {10101, 10202}, {1, 2});
    const auto items = SharedArray<Ref<entity::EquipItem>>::Make();
    items->push_back(New<entity::EquipItem>());
    PluginMM::chat->SendItemShareTen(1, items);
    EXPECT_TRUE(wrong.Has("hero num error"));
    EXPECT_TRUE(wrong.Has("item num error: 1"));
  }
  // Qualities 3, 1, 4, 5, 3, 4, 5, 5, 3, 5.
  const Array<int32_t> kinds{10101, 10201, 10202, 10203, 10102, 11301, 11406, 11407, 10103, 11416};
  Array<int32_t> instances;
  for (int i = 0; i < kinds.size(); ++i) instances.push_back(500 + i);
  PluginMM::chat->SendHeroShareTen(1, kinds, instances);
  WaitUntil("the share", [&] { return !sandbox.game.Requests<C2B_CHAT>().empty(); });
  const auto sent = sandbox.game.Requests<C2B_CHAT>();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0]->langid.value_or(""), "chat_hero_prohibitnew10");
  EXPECT_TRUE(sent[0]->bItemProhibit.value_or(false));
  const Value params = Json::Read(sent[0]->langparams.value_or(""));
  ASSERT_EQ(params.AsList()->size(), 21);
  EXPECT_EQ(params[0].Text(), "blue1");
  const std::string me = PluginMM::character->model->Character->unique_key;
  Array<std::string> links;
  for (int i = 1; i < 21; i += 2) links.push_back(params[i].Text());
  const auto link = [&](int instance, int kind) {
    return Format("hero_share_normal&ch_heroid={0}&unique_key={1}&heroid={2}", instance, me, kind);
  };
  EXPECT_EQ(links, (Array<std::string>{link(503, 10203), link(506, 11406), link(507, 11407), link(509, 11416),
                                       link(502, 10202), link(505, 11301), link(500, 10101), link(504, 10102),
                                       link(508, 10103), link(501, 10201)}));
  EXPECT_EQ(params[2].Text(), "{hero_title:10203}");

  PluginMM::chat->OnClickChatLink("hero_share_normal&ch_heroid=0&unique_key=x&heroid=10202");
  const Ref<HeroInfoPanel> card = WaitForPanel<HeroInfoPanel>();
  WaitUntil("the preview", [&] { return card->GetCurLogic() && card->GetCurLogic()->m_heroinfo; });
  EXPECT_EQ(card->GetCurLogic()->m_heroinfo->heroid(), 10202);
  EXPECT_FALSE(card->GetCurLogic()->m_heroinfo->is_other);
  EXPECT_TRUE(sandbox.game.Requests<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER_HERO>().empty());
}

// The language menu closes at any other tap of the window, the content's own buttons too, whose click still runs.
TEST_F(Chat, ATapInTheContentClosesTheLanguageMenu) {
  ReachHome();
  Tap("text_info");
  const Ref<ChatPanel> chat = WaitForPanel<ChatPanel>();
  RunFor(0.5);
  const Weak<SceneObject> menu = chat->FindChild("filter_menu");
  Tap("btn_language");
  WaitUntil("the menu", [&] { return menu->IsActiveSelf(); });
  Tap("btn_chat_face");
  WaitUntil("the faces", [&] { return chat->FindChild("face_box")->IsActiveSelf(); });
  EXPECT_FALSE(menu->IsActiveSelf());
}

// A kind the hero table lacks (the server's ids can run ahead of the client's table) is logged, shared all the
// same and placed last, its link and title naming the kind it was given.
TEST_F(Chat, ATenShareKeepsAHeroWithoutARowAndPlacesItLast) {
  ReachHome();
  sandbox.game.RecordRequests();
  // Qualities 3, 1, -, 4, 5, 3, 4, 5, 5, 3.
  const Array<int32_t> kinds{10101, 10201, 99999, 10202, 10203, 10102, 11301, 11406, 11407, 10103};
  Array<int32_t> instances;
  for (int i = 0; i < kinds.size(); ++i) instances.push_back(700 + i);
  {
    const ExpectedErrors missing;
    PluginMM::chat->SendHeroShareTen(1, kinds, instances);
    EXPECT_TRUE(missing.Has("Key not exist, key:99999, type:HeroBase"));
  }
  WaitUntil("the share", [&] { return !sandbox.game.Requests<C2B_CHAT>().empty(); });
  const auto sent = sandbox.game.Requests<C2B_CHAT>();
  ASSERT_EQ(sent.size(), 1);
  const Value params = Json::Read(sent[0]->langparams.value_or(""));
  ASSERT_EQ(params.AsList()->size(), 21);
  const std::string me = PluginMM::character->model->Character->unique_key;
  EXPECT_EQ(params[1].Text(), Format("hero_share_normal&ch_heroid=704&unique_key={0}&heroid=10203", me));
  EXPECT_EQ(params[19].Text(), Format("hero_share_normal&ch_heroid=702&unique_key={0}&heroid=99999", me));
  EXPECT_EQ(params[20].Text(), "{hero_title:99999}");
}

// The strip at home shows the last two lines of the chosen tab; folded, it stays folded for every strip until unfolded.
TEST_F(Chat, TheStripShowsTheLastTwoLinesAndStaysFoldedUntilUnfolded) {
  ReachHome();
  WaitUntil("the main screen", [] {
    const auto& screen = PluginMM::mainUI->mainui_panel;
    return screen && screen->Visible() && screen->FindChild("bottom_info/chat_info/text_info/textlist", true, false);
  });
  const Weak<SceneObject> strip = PluginMM::mainUI->mainui_panel->FindChild("bottom_info/chat_info");
  const Weak<SceneObject> area = mygui_ext::FindChild(strip, "text_info");
  const auto lines = [&] {
    Array<std::string> seen;
    const Weak<List> list = mygui_ext::FindChild<List>(area, "textlist");
    for (int i = 0; i < list->ItemCount(); ++i)
      seen.push_back(mygui_ext::GetText(mygui_ext::FindChild(list->GetItem(i), "text")));
    return seen;
  };
  WaitUntil("two lines", [&] { return lines().size() == 2; });
  const auto all = PluginMM::chat->model->getchatHistory(1)->Show_list(PluginMM::chat->model->curlang());
  ASSERT_GE(all.size(), 3);
  for (int i = 0; i < 2; ++i) {
    const ChatMessageItem& message = *(*all)[all.size() - 2 + i];
    EXPECT_TRUE(Contains(lines()[i], ChatUtils::GetChatText(message, false, false))) << lines()[i];
  }
  Tap(mygui_ext::FindChild(strip, "btn_chat"));
  WaitUntil("folded", [&] { return !area->IsActiveSelf(); });
  EXPECT_FALSE(ChatLogic::max_mode);
  PluginMM::chat->ShowChatPanel("");
  const Ref<ChatPanel> chat = WaitForPanel<ChatPanel>();
  RunFor(0.5);
  Tap(chat->FindChild("btn_exit"));
  WaitUntil("the chat closed", [&] { return !chat->IsShow(); });
  RunFor(0.5);
  EXPECT_FALSE(area->IsActiveSelf()) << "still folded";
  Tap(mygui_ext::FindChild(strip, "btn_chat"));
  WaitUntil("unfolded", [&] { return area->IsActiveSelf() && lines().size() == 2; });
}

// Broadcasts by their kind: a box wherever the player is, filters by scene, stage, level and function, the activity
// award, and system messages in the world chat.
TEST_F(Chat, BroadcastsShowByTheirKind) {
  Ref<ChatPanel> chat = OpenChat();
  const size_t before = PluginMM::chat->model->getchatHistory(1)->queue_list->size();
  const auto notice = [](int32_t sort_id, int32_t msg_id, Array<std::string> params, Array<int32_t> scenes,
                         int32_t stage) {
    return Make<PackNotice::B2C_NOTICE_NOTICE>([&](auto& n) {
      n.sort_id = sort_id;
      n.msg_id = msg_id;
      n.msg_params = std::move(params);
      if (!scenes.empty()) n.scene_sort_ids = std::move(scenes);
      if (stage) n.tollgate_id = stage;
    });
  };
  Broadcast(notice(100, 5301, {"Ilse", "Oren"}, {4}, 0));      // Another scene.
  Broadcast(notice(100, 5301, {"Ilse", "Oren"}, {}, 999999));  // A stage not reached.
  Broadcast(notice(100, 5303, {"99"}, {}, 0));                 // A level not reached.
  Broadcast(notice(2, 5301, {"Ilse", "Oren"}, {1}, 0));        // The activity's award.
  Broadcast(notice(100, 5301, {"Ilse", "Oren"}, {1, 4}, 0));   // Shown.
  WaitUntil("the system message", [&] { return Stored("Ilse has summoned Oren!"); });
  EXPECT_FALSE(LastShown(chat)->is_gm) << "not announced: shown from the list's next refresh";
  chat = Reopen(chat);
  ASSERT_TRUE(LastShown(chat) && LastShown(chat)->is_gm);
  EXPECT_EQ(LastShown(chat)->chat_content, "Ilse has summoned Oren!");
  EXPECT_EQ(LastShown(chat)->unique_key, "");
  Weak<SceneObject> row;
  WaitUntil("the system message's row",
            [&] { return (row = Rows(chat)->FindItemByData(Value(LastShown(chat)))) != nullptr; });
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row, "left/role_name")), "System");
  EXPECT_EQ(PluginMM::chat->model->getchatHistory(1)->queue_list->size(), before + 1);
  WaitUntil("the award request",
            [&] { return sandbox.game.Requests(C2S::C2M_GET_ACTIVE_SEND_ACTIVE_AWARD).size() == 1; });

  Broadcast(notice(1, 5304, {"10:00"}, {-1, 4}, 999999));
  const Ref<CommonMessagePanel> box = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the box's text", [&] {
    return mygui_ext::GetText(box->FindChild("content")) == "The server restarts for maintenance at 10:00.";
  });
  EXPECT_EQ(PluginMM::chat->model->getchatHistory(1)->queue_list->size(), before + 1);
}

// A broadcast's own text of the game's language, or else of its "default" language, stands for the server's message; a
// guild broadcast goes to the guild's chat; with the broadcasts closed nothing is posted, while the activity's award is
// still asked for. A text that links a closed function is dropped.
TEST_F(Chat, ABroadcastsOwnTextTheGuildsChatAndTheClosedBroadcasts) {
  ReachHome();
  sandbox.game.RecordRequests();
  ChatModel& chat = *PluginMM::chat->model;
  const auto last = [&](int type) {
    const auto& queue = chat.getchatHistory(type)->queue_list;
    return queue->empty() ? std::string() : queue->back()->chat_content;
  };
  const auto send = [&](int32_t sort_id, Optional<std::string> texts) {
    Broadcast(Make<PackNotice::B2C_NOTICE_NOTICE>([&](auto& n) {
      n.sort_id = sort_id;
      n.msg_id = 5301;
      n.msg_params = Array<std::string>{"Ilse", "Oren"};
      n.msg_list = texts;
    }));
    RunFor(0.3);
  };
  send(100, Format(R"({{"{0}": "In the game's words", "fr": "Bonjour"}})", BuilderConfig::lang_id));
  EXPECT_EQ(last(1), "In the game's words");
  send(100, std::string(R"({"default": "fr", "fr": "Bonjour"})"));
  EXPECT_EQ(last(1), "Bonjour");
  send(100, std::string(R"({"default": "de", "fr": "Bonjour"})"));
  EXPECT_EQ(last(1), "Ilse has summoned Oren!");
  send(101, {});
  EXPECT_EQ(last(2), "Ilse has summoned Oren!");
  {
    // The chat type is one byte: 355 would wrap into a channel 0 that no server names.
    const ExpectedErrors errors;
    send(355, {});
    EXPECT_TRUE(errors.Has("broadcast 355 names no chat channel"));
  }
  EXPECT_FALSE(chat.chatdic.Find(0)) << "a made-up channel";
  const size_t world = chat.getchatHistory(1)->queue_list->size();
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_AREA)->is_open = false;
  send(100, Format(R"({{"{0}": "<link id=function_open&functionid={1}>Go</link>"}})", BuilderConfig::lang_id,
                   OpenFuncDefs::ID_AREA));
  EXPECT_EQ(chat.getchatHistory(1)->queue_list->size(), world) << "a closed function's link";

  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_SYS_BROADCAST)->is_open = false;
  send(100, {});
  EXPECT_EQ(chat.getchatHistory(1)->queue_list->size(), world);
  send(2, {});
  WaitUntil("the award request",
            [&] { return sandbox.game.Requests(C2S::C2M_GET_ACTIVE_SEND_ACTIVE_AWARD).size() == 1; });
}

// The queued notice of a kind is found by kind, and a read report comes back as its confirmation.
TEST_F(Chat, AQueuedNoticeIsReportedRead) {
  ReachHome();
  MsgNoticeModel& notices = *PluginMM::msgnotice->model;
  WaitUntil("the queue", [&] { return notices.GetNoticeBySortId(1) != nullptr; });
  EXPECT_FALSE(notices.GetNoticeBySortId(7));
  const auto confirmed = std::make_shared<int32_t>(0);
  const Ref<Object> owner = New<Object>();
  notices.RecvNoticeRead.AddLisenter(owner, [confirmed](int32_t id) { *confirmed = id; });
  notices.SendC2M_NOTICE_QUEUE_READ(notices.GetNoticeBySortId(1)->id);
  WaitUntil("the confirmation", [&] { return *confirmed == 1; });
}

// The world's history is the role's own file. After a switch to another account and back, the first role's list comes
// from its file and the other role's from its own; a line that came two seconds before a restart, and a system message
// that came just before the server's last messages, are there after it. The system messages and the line pushed here
// are none of the server's last messages, so only the file can bring them back.
TEST_F(Chat, TheHistoryIsTheRolesOwnAndOutlivesARestart) {
  Ref<ChatPanel> chat = OpenChat();
  const auto reopen = [&] {
    Tap("text_info");
    chat = WaitForPanel<ChatPanel>();
    WaitUntil("the list", [&] { return chat->Visible() && Rows(chat)->GetInnerDataList().size() >= 6; });
  };
  Broadcast(Summoned(100, "Ilse", "Oren"));
  WaitUntil("the first role's system message", [&] { return Stored("Ilse has summoned Oren!"); });
  Tap("btn_exit");

  SwitchAccount("other");
  reopen();
  EXPECT_FALSE(Holds(chat, "Ilse has summoned Oren!"));
  Broadcast(Summoned(100, "Bo", "Brann"));
  WaitUntil("the other role's system message", [&] { return Stored("Bo has summoned Brann!"); });
  Tap("btn_exit");

  SwitchAccount("player");
  reopen();
  EXPECT_TRUE(Holds(chat, "Ilse has summoned Oren!"));
  EXPECT_FALSE(Holds(chat, "Bo has summoned Brann!"));

  sandbox.game.ForEachSession([](sandbox::Session& session) {
    session.Send(Make<B2C_CHAT>([](auto& c) {
      c.chat_content = "See you after the restart";
      c.chat_type = 1;
      c.chat_timestamp = TimeUtils::GetServerTimeSec();
      c.sender = Make<CHAT_PERSON>([](auto& p) {
        p.unique_key = std::string(kIlse);
        p.nick = "Ilse";
        p.level = 30;
      });
    }));
  });
  WaitUntil("the line before the restart", [&] { return Stored("See you after the restart"); });
  RunFor(2);
  Tap("btn_exit");
  // The server's last messages come after a broadcast, and hold neither.
  const auto last_asked = sandbox.game.Requests<C2B_QUERY_LAST_MSGS>().size();
  sandbox.game.On<C2B_QUERY_LAST_MSGS>([](sandbox::Session& session, const Ref<C2B_QUERY_LAST_MSGS>&) {
    session.Send(Summoned(100, "Kai", "Mira"));
    session.Send(Make<B2C_QUERY_LAST_MSGS>([](auto& r) { r.lastChatMsgList = Repeated<B2C_CHAT_WITH_IDX>::Make(); }));
  });
  RunFor(kRestartSpacing - 2);
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  WaitUntil("the last messages asked again",
            [&] { return sandbox.game.Requests<C2B_QUERY_LAST_MSGS>().size() > last_asked && IsHome(); });
  reopen();
  EXPECT_TRUE(Holds(chat, "See you after the restart"));
  EXPECT_TRUE(Holds(chat, "Kai has summoned Mira!"));
  EXPECT_TRUE(Holds(chat, "Ilse has summoned Oren!"));
}

// A broadcast below 100 slides across its banner, the normal or the activity one, while the banner shows; one that
// comes while it is hidden is dropped, and does not show when the banner comes back.
TEST_F(Chat, BroadcastsBecomeBannerLinesOnlyWhileTheBannerShows) {
  ReachHome();
  const Ref<BroadCastPanel> banner = WaitForPanel<BroadCastPanel>();
  const auto line = [&](std::string_view back) {
    return mygui_ext::GetText(banner->FindChild(Format("{0}/window/info", back)));
  };
  Broadcast(Summoned(1, "Ilse", "Oren"));
  WaitUntil("the normal banner's line", [&] { return line("nomralback") == "Ilse has summoned Oren!"; });
  Broadcast(Summoned(3, "Bo", "Brann"));
  WaitUntil("the activity banner's line", [&] { return line("activeback") == "Bo has summoned Brann!"; });
  WaitUntil("both banners blank", [&] { return line("nomralback").empty() && line("activeback").empty(); }, 30);

  banner->Hide();
  WaitUntil("the banner hidden", [&] { return !banner->Visible(); });
  Broadcast(Summoned(1, "Kai", "Mira"));
  RunFor(0.5);
  banner->Show();
  WaitUntil("the banner shown", [&] { return banner->Visible(); });
  RunFor(3);
  EXPECT_EQ(line("nomralback"), "");
  EXPECT_EQ(line("activeback"), "");
}

// A reader at the end follows each new line, however close together lines come: in one frame, or while the line
// before still slides into place. A reader who has scrolled back stays where they read.
TEST_F(Chat, AReaderAtTheEndFollowsLinesThatComeTogetherAndAReaderFurtherBackStays) {
  const Ref<ChatPanel> chat = OpenChat();
  const auto send = [&](std::string text) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      session.Send(Make<B2C_CHAT>([&](auto& c) {
        c.chat_content = text;
        c.chat_type = 1;
        c.chat_timestamp = TimeUtils::GetServerTimeSec();
        c.lang_chat_id = PluginMM::chat->model->curlang();
        c.sender = Make<CHAT_PERSON>([](auto& p) {
          p.unique_key = std::string(kIlse);
          p.nick = "Ilse";
          p.level = 30;
        });
      }));
    });
  };
  const auto shows_the_last = [&] { return Rows(chat)->IsDataVisible(Value(LastShown(chat)), 0.1F); };
  for (const int frames_apart : {0, 1, 10}) {
    Rows(chat)->MoveToLast(false);
    RunFor(0.5);
    send(Format("first, {0}", frames_apart));
    Step(frames_apart);
    send(Format("second, {0}", frames_apart));
    WaitUntil("the second line", [&] { return Holds(chat, Format("second, {0}", frames_apart)); });
    RunFor(0.5);
    EXPECT_TRUE(shows_the_last()) << frames_apart << " frames apart";
  }

  Rows(chat)->MoveToFirst(false);
  RunFor(0.5);
  send("unread");
  WaitUntil("the unread line", [&] { return Holds(chat, "unread"); });
  RunFor(0.5);
  EXPECT_FALSE(shows_the_last());
  EXPECT_TRUE(Rows(chat)->scrollRect()->IsAtTop());
}

}  // namespace
}  // namespace dravik
