// The guild's windows as a player uses them against the sandbox: founding a guild, the window it opens with its tabs,
// the notice and the settings that an officer changes, the applications with the grade asked, the member menus and the
// hand-over's code, and a guild's card with its arrows.

#include <regex>

#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/tables/gang.h"
#include "data/defs/gang_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/social_defs.h"
#include "data/entity/character.h"
#include "data/entity/gang.h"
#include "data/entity/scene.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_model.h"
#include "features/equip/equip_messages.h"
#include "features/gang/find/gang_apply_info_panel.h"
#include "features/gang/find/gang_apply_master_panel.h"
#include "features/gang/find/gang_create_panel.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_join_show_panel.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gang/main/gang_setup_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/session.h"
#include "sandbox/server/gang/guilds.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGang;

template <class Record>
void Push(const Ref<Record>& record) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
}

class GangWindows : public PlayTest {
 protected:
  void SetUp() override {
    EnterGame();
    sandbox.game.RecordRequests();
  }
  static GangModel& model() { return *PluginMM::gang->model; }

  /// Founds "Brine Keep" through the list's founding window, and waits for its window on the info tab.
  Ref<GangMainPanel> Found() {
    PluginMM::gang->ShowGangPanel();
    WaitForPanel<GangListPanel>();
    Tap("btn_create");
    const Ref<GangCreatePanel> create = WaitForPanel<GangCreatePanel>();
    TypeInto("input_bar", "Brine Keep");
    Tap(create->FindChild("btn_create"));
    const Ref<GangMainPanel> main = WaitForPanel<GangMainPanel>();
    WaitUntil("the founded guild drawn",
              [&] { return main->GetText("viewstack/gang_info/card/title") == "Brine Keep"; });
    return main;
  }
  /// The requests 1636 sent so far, as (type, value).
  std::vector<std::pair<int, std::string>> Modifications() {
    std::vector<std::pair<int, std::string>> sent;
    for (const auto& request : sandbox.game.Requests<C2B_GANG_MODIFY_DATA>()) {
      sent.emplace_back(request->changetype, request->changevalue);
    }
    return sent;
  }
};

// The price and the new guild's id reach the player before the founding's answer. The own guild is asked for by the
// list's opening, then three times after the founding: twice by the control and once by the window that opens.
TEST_F(GangWindows, FoundingOpensTheGuildAsItsMasterWithTwoApplications) {
  const int32_t gold = PluginMM::character->model->Character->gold;
  RunFor(0.5);
  const size_t asked_before = sandbox.game.Requests<C2B_GANG_GET_SELF_GANG_INFO>().size();
  Optional<std::pair<int32_t, int32_t>> at_answer;  // gang_id, gold
  const Ref<Object> owner = New<Object>();
  model().RecvGangCreate.AddLisenter(owner, [&] {
    const auto& character = *PluginMM::character->model->Character;
    at_answer = std::pair{character.gang_id, character.gold};
  });
  const Ref<GangMainPanel> main = Found();
  ASSERT_TRUE(at_answer);
  EXPECT_EQ(at_answer->first, model().gang_info->gang_info->id);
  EXPECT_NE(at_answer->first, 0);
  EXPECT_EQ(at_answer->second, gold - 500);
  RunFor(0.5);
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_GET_SELF_GANG_INFO>().size() - asked_before, 1 + 3);
  const auto requests = sandbox.game.Requests<C2M_GANG_CREATE>();
  ASSERT_EQ(requests.size(), 1);
  const C2M_GANG_CREATE& sent = *requests[0];
  EXPECT_EQ(sent.title, "Brine Keep");
  EXPECT_GE(sent.badge_id, 1);
  EXPECT_LE(sent.badge_id, 9);
  EXPECT_EQ(sent.is_direct_join, 1);
  EXPECT_EQ(sent.arena_big_level, 0);
  EXPECT_EQ(sent.language_id, BuilderConfig::lang_id) << "the build's language, which the window starts on";
  EXPECT_FALSE(FindOne<GangListPanel>()->Visible()) << "the list closes on the founding";
  EXPECT_EQ(PluginMM::gang->SelfGangJob(), 4);
  WaitUntil("the applications' count", [&] { return main->GetText("btn_invite_list/number/Text") == "2"; });
  EXPECT_TRUE(main->FindChild("chat_info")->IsActiveSelf());
  Tap(main->FindChild("tags/gang_boss"));
  WaitUntil("the chat only with the guild's own tabs", [&] { return !main->FindChild("chat_info")->IsActiveSelf(); });
}

// The home without the town, whose bottom bar has the guild's button too, founds a guild the same way.
TEST_F(GangWindows, FoundingFromTheHomeWithoutTheTown) {
  constexpr int32_t kHomeWithoutTown = 10002;
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::SendEntry(session, kHomeWithoutTown); });
  WaitUntil("home without the town", [] {
    return PluginMM::scene->model->SceneBase->id == kHomeWithoutTown && PluginMM::scene->IsSceneLoaded();
  });
  RunFor(1);
  Tap("gang");
  const Ref<GangListPanel> list = WaitForPanel<GangListPanel>();
  WaitUntil("the eight guilds", [&] { return list->gang_list && list->gang_list->arr_gang->size() == 8; });
  Tap(list->FindChild("btn_create"));
  const Ref<GangCreatePanel> create = WaitForPanel<GangCreatePanel>();
  TypeInto("input_bar", "Brine Keep");
  Tap(create->FindChild("btn_create"));
  const Ref<GangMainPanel> main = WaitForPanel<GangMainPanel>();
  WaitUntil("the founded guild drawn", [&] { return main->GetText("viewstack/gang_info/card/title") == "Brine Keep"; });
  EXPECT_EQ(PluginMM::gang->SelfGangJob(), 4);
  EXPECT_EQ(sandbox.game.Requests<C2M_GANG_CREATE>().size(), 1);
}

// The hub, shown or not, pops the recommended guild up at most once in 36 hours.
TEST_F(GangWindows, TheRecommendationPopsUpOnceIn36Hours) {
  ReachHome();
  Tap("risk");
  WaitUntil("the hub", [] { return WanfaMainPanel::IsPanelVisable(); });
  Tap("btn_exit");
  WaitUntil("the hub gone", [] { return !WanfaMainPanel::IsPanelVisable(); });
  const auto recommend = [] {
    Push(Make<B2C_GET_JOIN_GANG_SHOW>([](auto& r) {
      r.show_join_time = TimeUtils::GetServerTimeSec() - 1;
      r.gang_id = 7002;
      r.title = "Ember Court";
      r.time_interval = 0;
    }));
    RunFor(1);
    const Ref<GangJoinShowPanel> popup = UIManager::FindPanel<GangJoinShowPanel>();
    const bool shown = popup && popup->Visible();
    if (shown) popup->Hide();
    RunFor(0.5);
    return shown;
  };
  EXPECT_TRUE(recommend()) << "the first";
  EXPECT_FALSE(recommend()) << "at once again";
  AdvanceServerClock(129'600 - 10);
  EXPECT_FALSE(recommend()) << "before 36 hours";
  AdvanceServerClock(20);
  EXPECT_TRUE(recommend()) << "past 36 hours";
}

// A client whose clock runs a second behind the server's, as after a time request with a slow round trip, still gets
// the recommendation that the first list brings, and 36 hours on the one that the hub asks for.
TEST_F(GangWindows, TheRecommendationComesToAClientWhoseClockIsBehind) {
  ReachHome();
  const auto open_hub = [] {
    Tap("risk");
    WaitUntil("the hub", [] { return WanfaMainPanel::IsPanelVisable(); });
  };
  const auto close_popup = [] {
    const Ref<GangJoinShowPanel> popup = WaitForPanel<GangJoinShowPanel>();
    WaitUntil("the recommendation shown", [&] { return popup->Visible(); });
    EXPECT_EQ(popup->GetText("gang_name/Text"), "Ember Court");
    popup->Hide();
    RunFor(0.5);
  };
  open_hub();
  Tap("btn_exit");
  WaitUntil("the hub gone", [] { return !WanfaMainPanel::IsPanelVisable(); });
  constexpr int64_t kBehindMs = 1'100;
  sandbox::MoveServerClockOn(kBehindMs);
  Tap("gang");
  WaitUntil("the first page of guilds", [] {
    const Ref<GangListPanel> list = UIManager::FindPanel<GangListPanel>();
    return list && list->gang_list && !list->gang_list->arr_gang->empty();
  });
  close_popup();
  UIManager::HidePanel<GangListPanel>();
  AdvanceServerClock(129'600 + 10);
  sandbox::MoveServerClockOn(kBehindMs);
  open_hub();
  close_popup();
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_JOIN_GANG_SHOW>().size(), 1);
}

// The server refuses a short name and a taken one, each with its error, and the founding window stays for another.
TEST_F(GangWindows, TooLittleGoldOffersTheShopAndAShortOrTakenNameIsRefused) {
  PluginMM::gang->ShowGangPanel();
  WaitForPanel<GangListPanel>();
  Tap("btn_create");
  const Ref<GangCreatePanel> create = WaitForPanel<GangCreatePanel>();
  for (const auto& [name, error] : {std::pair{"Ab", 1602}, std::pair{"Quiet Oaks", 1601}}) {
    TypeInto("input_bar", name);
    Tap(create->FindChild("btn_create"));
    WaitUntil(Format("the refusal of {0}", name), [&] { return BaseMM::notice->LastTip() == Lang::FindError(error); });
    RunFor(0.3);
    EXPECT_TRUE(create->Visible()) << name;
  }
  EXPECT_FALSE(PluginMM::gang->HasGang());
  PluginMM::character->model->Character->gold = 499;
  Tap(create->FindChild("btn_create"));
  WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(sandbox.game.Requests<C2M_GANG_CREATE>().size(), 2) << "nothing is sent without the gold";
}

TEST_F(GangWindows, TheNoticeGoesOnceAfterAPauseOrAtOnceWhenTheWindowCloses) {
  const Ref<GangMainPanel> main = Found();
  const Weak<InputField> notice = main->FindChild<InputField>("viewstack/gang_info/info/gang_notice");
  TypeInto("gang_notice", "Boss at nine");
  RunFor(1);
  notice->set_text("Boss at ten");
  EXPECT_TRUE(Modifications().empty()) << "typing only postpones it";
  WaitUntil("the notice sent", [&] { return !Modifications().empty(); }, 6);
  RunFor(1);
  ASSERT_EQ(Modifications().size(), 1);
  EXPECT_EQ(Modifications()[0], std::make_pair(1, std::string("Boss at ten")));

  // Another tab fades the info tab out without hiding it: the edit still goes after its pause.
  notice->set_text("Boss at eleven");
  Tap(main->FindChild("tags/gang_member"));
  WaitUntil("the notice sent after the switch", [&] { return Modifications().size() == 2; }, 6);
  EXPECT_EQ(Modifications()[1].second, "Boss at eleven");

  // Closing the window hides the tab, which sends a waiting edit at once rather than losing it.
  Tap(main->FindChild("tags/gang_info"));
  notice->set_text("Boss at noon");
  Tap(main->FindChild("btn_exit"));
  WaitUntil("the notice sent on the hide", [&] { return Modifications().size() == 3; }, 1);
  EXPECT_EQ(Modifications()[2].second, "Boss at noon");
  RunFor(4);
  EXPECT_EQ(Modifications().size(), 3);
}

TEST_F(GangWindows, TheGradeAskedStepsOverGradeOneBothWays) {
  Found();
  Tap("btn_invite_list");
  const Ref<GangApplyMasterPanel> applications = WaitForPanel<GangApplyMasterPanel>();
  const auto grade = [] { return model().gang_info->gang_info->arena_big_level.value_or(0); };
  for (const int expected : {2, 3, 4, 5, 6, 7, 8}) {
    Tap(applications->FindChild("rank_select/rank_info/btn_right_arrow"));
    WaitUntil(Format("grade {0}", expected), [&] { return grade() == expected; });
    RunFor(0.5);
  }
  Tap(applications->FindChild("rank_select/rank_info/btn_right_arrow"));
  RunFor(0.5);
  EXPECT_EQ(Modifications().size(), 7) << "the top grade's arrow takes no tap";
  for (const int expected : {7, 6, 5, 4, 3, 2, 0}) {
    Tap(applications->FindChild("rank_select/rank_info/btn_left_arrow"));
    WaitUntil(Format("grade {0}", expected), [&] { return grade() == expected; });
    RunFor(0.5);
  }
  EXPECT_EQ(Modifications().back(), std::make_pair(4, std::string("0")));
  EXPECT_FALSE(applications->FindChild("no_info")->IsActiveSelf()) << "the two applications are listed";
}

/// With the badge and name free of charge, a new name still goes in with the rest, and the window closes on the
/// server's word.
TEST_F(GangWindows, AFreeChangeOfTheNameGoesInWithTheOtherSettings) {
  const Ref<GangMainPanel> main = Found();
  Push(Make<PackChEquip::M2C_CH_EQUIP_GET_LANGUAGE_PRICE>([](auto& r) {
    r.arr_equip_price = Array{Make<PackLanguagePrice::LanguagePrice>([](auto& p) {
      p.price_key_str = "gang_change_title";
      p.price_value = int16_t{0};
    })};
  }));
  Tap("btn_setup");
  const Ref<GangSetupPanel> setup = WaitForPanel<GangSetupPanel>();
  WaitUntil("the settings shown", [&] { return setup->Visible(); });
  // The founded guild takes players at once, and is set to take them by approval.
  const auto join_rule = [&] { return setup->GetText("info5/input_bar/num_input/text"); };
  EXPECT_EQ(join_rule(), Lang::GetString("gang_set_jointype0"));
  Tap(setup->FindChild("info5/btn_addjoin"));
  EXPECT_EQ(join_rule(), Lang::GetString("gang_set_jointype1"));
  TypeInto("name_input", "Brine Hold");
  Tap(setup->FindChild("btn_ok"));
  WaitUntil("the settings saved", [&] { return !setup->Visible(); });
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gang_set_succ"));
  WaitUntil("the info tab's join rule",
            [&] { return main->GetText("viewstack/gang_info/card/info5/Text") == Lang::GetString("gang_main_join0"); });
  const auto sent = sandbox.game.Requests<C2B_GANG_SET_DATA>();
  ASSERT_EQ(sent.size(), 1);
  std::vector<int> types;
  for (const Ref<GangSetData>& setting : sent[0]->set_list) types.push_back(setting->changetype);
  EXPECT_EQ(types, (std::vector<int>{3, 4, 5, 6}));
  WaitUntil("the new name", [] { return model().gang_info->gang_info->title == "Brine Hold"; });
}

// A new name asks with its price, a new name and badge with the sum of both; too little gold for it offers the shop
// and sends nothing.
TEST_F(GangWindows, APaidChangeAsksWithTheSumAndSendsEverySetting) {
  Found();
  Tap("btn_setup");
  const Ref<GangSetupPanel> setup = WaitForPanel<GangSetupPanel>();
  WaitUntil("the settings shown", [&] { return setup->Visible(); });
  RunFor(0.5);  // The badges' list scrolled to the guild's.
  TypeInto("name_input", "Brine Hold");
  const auto ask = [&](std::string_view expected) {
    Tap(setup->FindChild("btn_ok"));
    const Ref<CommonMessagePanel> box = WaitForPanel<CommonMessagePanel>();
    WaitUntil("the question shown", [&] { return box->Visible(); });
    EXPECT_EQ(box->GetText("content"), expected);
    return box;
  };
  const Ref<CommonMessagePanel> name_only = ask(Lang::GetString("gang_main_chang_flag2", 200));
  name_only->Hide();
  WaitUntil("the question gone", [] { return UIManager::FindPanel<CommonMessagePanel>() == nullptr; });
  // The badge beside the guild's, whose row shows.
  const int32_t other = setup->badge_id == 1 ? 2 : setup->badge_id - 1;
  const Weak<List> badges = setup->FindChild<List>("info1/scroll_rect/rect_list");
  const Ref<entity::GangBadge> row =
      DB::GangBadgeList.Find([&](const Ref<entity::GangBadge>& badge) { return badge->id == other; });
  ASSERT_TRUE(row);
  WaitUntil("the badge's toggle", [&] { return badges->FindItemByData(Value(row)) != nullptr; });
  Tap(badges->FindItemByData(Value(row)));
  const int32_t gold = PluginMM::character->model->Character->gold;
  PluginMM::character->model->Character->gold = 299;
  Tap(ask(Lang::GetString("gang_main_chang_flag3", 300))->FindChild("btn_group/btn1"));
  WaitUntil("the shop's offer", [] {
    const Ref<CommonMessagePanel> offer = UIManager::FindPanel<CommonMessagePanel>();
    return offer && offer->Visible() && offer->GetText("content") == Lang::GetString("charge_moshibuzu");
  });
  EXPECT_TRUE(sandbox.game.Requests<C2B_GANG_SET_DATA>().empty());
  UIManager::FindPanel<CommonMessagePanel>()->Hide();
  WaitUntil("the offer gone", [] { return UIManager::FindPanel<CommonMessagePanel>() == nullptr; });
  PluginMM::character->model->Character->gold = gold;
  Tap(ask(Lang::GetString("gang_main_chang_flag3", 300))->FindChild("btn_group/btn1"));
  WaitUntil("the settings saved", [&] { return !setup->Visible(); });
  const auto sent = sandbox.game.Requests<C2B_GANG_SET_DATA>();
  ASSERT_EQ(sent.size(), 1);
  std::vector<int> types;
  for (const Ref<GangSetData>& setting : sent[0]->set_list) types.push_back(setting->changetype);
  EXPECT_EQ(types, (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(GangWindows, TheMasterHandsOverOnlyWithTheRightCode) {
  const Ref<GangMainPanel> main = Found();
  RunFor(1);  // The window's own requests answered.
  // A member joins the guild on the client's side, as the server's push would add one.
  const Repeated<GangMemberData>& members = model().gang_info->gang_info->arr_member;
  members->push_back(Make<GangMemberData>([](auto& m) {
    m.id = 99;
    m.nick = "Tamsin";
    m.unique_key = "member-99";
    m.gang_job = uint8_t{1};
    m.is_online = uint8_t{1};
  }));
  Tap(main->FindChild("tags/gang_member"));
  const Weak<List> list = main->FindChild<List>("viewstack/gang_member/scroll/content");
  WaitUntil("the member's row", [&] { return list->FindItemByData(Value(members->back())) != nullptr; });
  Tap(list->FindItemByData(Value(members->back())));
  const Ref<CommonMenuPanel> menu = WaitForPanel<CommonMenuPanel>();
  std::vector<int> entries;
  for (const Ref<SimpleMenuItem>& item : menu->item_list) entries.push_back(item->data.To<int32_t>());
  EXPECT_EQ(entries, (std::vector<int>{1, 2, 4, 5, 6})) << "no entry sets a member back to member";
  Tap(menu->sceneObject()->GetComponent<List>()->FindItemByData(Value(menu->item_list[2])));
  const Ref<CommonInputPanel> input = WaitForPanel<CommonInputPanel>();
  TypeInto("input", input->code == "0000" ? "0001" : "0000");
  Tap("btn2");
  RunFor(0.3);
  EXPECT_TRUE(input->Visible()) << "a wrong code keeps the input";
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gang_main_change_master_fail"));
  EXPECT_TRUE(sandbox.game.Requests<C2B_GANG_APPOINT_JOB>().empty());
  TypeInto("input", input->code);
  Tap("btn2");
  WaitUntil("the hand-over sent", [&] { return !sandbox.game.Requests<C2B_GANG_APPOINT_JOB>().empty(); });
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_APPOINT_JOB>()[0]->gang_job, 4);
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_APPOINT_JOB>()[0]->member_unique_key, "member-99");
}

/// A world invitation, which the chat's recruit button sends, lowers the free count, and reaches the world's chat with
/// the guild's link, whose tap applies to that guild.
TEST_F(GangWindows, AWorldInvitationCarriesTheGuildsLink) {
  Found();
  RunFor(1);  // The window's own requests answered.
  ASSERT_EQ(model().gang_info->gang_world_free_left.value_or(-1), 3);
  ASSERT_TRUE(PluginMM::gang->SendGangCmd("Come sail with us", GangDefs::GANG_MSG_TYPE_WORLD));
  WaitUntil("the answer", [] { return model().gang_info->gang_world_free_left == 2; });
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gang_notice_sendcmd_ok"));
  const std::regex link("<link id=(gang_apply_cmd[^ >]*) text=Brine Keep>");
  std::smatch found;
  WaitUntil("the post in the world's chat", [&] {
    for (const Ref<ChatMessageItem>& post :
         *PluginMM::chat->model->getchatHistory(ChatDefs::CHAT_TYPE_WORLD)->queue_list) {
      if (post->chat_content.starts_with("Come sail with us") && std::regex_search(post->chat_content, found, link))
        return true;
    }
    return false;
  });
  const std::string id = found[1];
  PluginMM::chat->OnClickChatLink(id);
  WaitUntil("the application", [&] { return !sandbox.game.Requests<C2B_GANG_JOIN_APPLY>().empty(); });
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_JOIN_APPLY>()[0]->gang_id, model().gang_info->gang_info->id);
}

/// A deputy master is offered the removal of every member, the master's too; the server refuses the master's with its
/// word, and the master stays listed.
TEST_F(GangWindows, AnOfficersRemovalOfTheMasterIsOfferedAndRefusedByTheServer) {
  const Ref<GangMainPanel> main = Found();
  RunFor(1);  // The window's own requests answered.
  // The player stands down to deputy, under a master and beside a member, on the server's side.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const Ref<sandbox::Guild> guild = sandbox::OwnGuild(session);
    for (const Ref<GangMemberData>& member : guild->data->arr_member) member->gang_job = uint8_t{3};
    for (const auto& [id, job] : {std::pair{98, 4}, std::pair{99, 1}}) {
      guild->data->arr_member->push_back(Make<GangMemberData>([&](auto& m) {
        m.id = id;
        m.nick = Format("Player {0}", id);
        m.unique_key = Format("member-{0}", id);
        m.gang_job = static_cast<uint8_t>(job);
      }));
    }
  });
  model().SendC2B_GANG_GET_SELF_GANG_INFO();
  WaitUntil("the three members", [] { return model().gang_info->gang_info->arr_member.size() == 3; });
  ASSERT_EQ(PluginMM::gang->SelfGangJob(), 3);
  const auto member = [](std::string_view key) {
    return model().gang_info->gang_info->arr_member->Find(
        [&](const Ref<GangMemberData>& each) { return each->unique_key.value_or("") == key; });
  };
  Tap(main->FindChild("tags/gang_member"));
  const Weak<List> list = main->FindChild<List>("viewstack/gang_member/scroll/content");
  const auto menu_of = [&](std::string_view key) {
    WaitUntil("the member's row", [&] { return list->FindItemByData(Value(member(key))) != nullptr; });
    Tap(list->FindItemByData(Value(member(key))));
    const Ref<CommonMenuPanel> menu = WaitForPanel<CommonMenuPanel>();
    std::vector<int> entries;
    for (const Ref<SimpleMenuItem>& item : menu->item_list) entries.push_back(item->data.To<int32_t>());
    EXPECT_EQ(entries, (std::vector<int>{5, 6})) << key;
    return menu;
  };
  menu_of("member-99")->Hide();
  WaitUntil("the menu closed", [] { return UIManager::FindPanel<CommonMenuPanel>() == nullptr; });
  const Ref<CommonMenuPanel> menu = menu_of("member-98");
  Tap(menu->sceneObject()->GetComponent<List>()->FindItemByData(Value(menu->item_list[0])));
  const Ref<CommonMessagePanel> confirm = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the removal's question", [&] { return confirm->Visible(); });
  EXPECT_EQ(confirm->GetText("content"), Lang::GetString("gang_main_kick_member", "Player 98"));
  Tap(confirm->FindChild("btn_group/btn1"));
  const std::string why = NoticeControl::GetServerString(ToInt(sandbox::ErrorRow::GuildJobTooLow));
  WaitUntil("the server's refusal", [&] { return BaseMM::notice->LastTip() == why; });
  ASSERT_EQ(sandbox.game.Requests<C2B_GANG_KICKOUT_MEMBER>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_KICKOUT_MEMBER>()[0]->member_unique_key, "member-98");
  RunFor(0.5);
  EXPECT_TRUE(member("member-98")) << "the master stays";
}

TEST_F(GangWindows, ARemovalOrTheOwnLeavingClosesTheWindow) {
  const Ref<GangMainPanel> main = Found();
  Push(Make<B2C_GANG_KICKOUT_MEMBER>([](auto& r) {
    r.leader_unique_key = "someone";
    r.member_unique_key = "someone-else";
    r.leader_nick = "Someone";
    r.title = "Brine Keep";
  }));
  RunFor(0.3);
  EXPECT_TRUE(main->Visible()) << "another member's removal";
  Tap("btn_get_away");
  Tap(WaitForPanel<CommonMessagePanel>()->FindChild("btn_group/btn1"));
  WaitUntil("the window closed", [&] { return !main->Visible(); });
  EXPECT_FALSE(PluginMM::gang->HasGang()) << "a lone master's leaving ends the guild";
  WaitForPanel<GangListPanel>();
}

/// In a guild whose master is long away, the player applies once to succeed: the application stands at every opening
/// of the window, which offers it no more.
TEST_F(GangWindows, ASuccessionIsOfferedUntilTheApplication) {
  constexpr int32_t kQuietOaks = 7005;
  model().SendC2B_GANG_JOIN_APPLY(kQuietOaks);
  WaitUntil("the own guild", [] { return PluginMM::gang->HasGang(); });
  const auto open = [] {
    PluginMM::gang->ShowGangPanel();
    const Ref<GangMainPanel> main = WaitForPanel<GangMainPanel>();
    WaitUntil("the window", [&] { return main->Visible(); });
    RunFor(1);  // The window's own requests answered.
    return main;
  };
  Ref<GangMainPanel> main = open();
  const auto offered = [&] { return main->FindChild("viewstack/gang_info/btn_successor")->IsActiveSelf(); };
  ASSERT_TRUE(offered());
  Tap(main->FindChild("viewstack/gang_info/btn_successor"));
  WaitUntil("the application", [] { return model().gang_info->has_apply_jiren == true; });
  EXPECT_FALSE(offered());
  main->Hide();
  WaitUntil("the window closed", [&] { return !main->Visible(); });
  main = open();
  EXPECT_EQ(model().gang_info->has_apply_jiren, true) << "the own guild's answer keeps the application";
  EXPECT_FALSE(offered());
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_JIREN_APPLY>().size(), 1);
}

/// The free commands of the day come back at the server's midnight, and the count that the chat shows with them.
TEST_F(GangWindows, TheFreeCommandsComeBackAtMidnight) {
  Found();
  RunFor(1);  // The window's own requests answered.
  ASSERT_TRUE(PluginMM::gang->SendGangCmd("Come sail with us", GangDefs::GANG_MSG_TYPE_WORLD));
  ASSERT_TRUE(PluginMM::gang->SendGangCmd("Boss at eight", GangDefs::GANG_MSG_TYPE_CMD));
  WaitUntil("both counted",
            [] { return model().gang_info->gang_world_free_left == 2 && model().gang_info->gang_cmd_free_left == 2; });
  AdvanceServerClock(sandbox::kDay - TimeUtils::GetServerTimeSec() % sandbox::kDay + 1);  // Just past midnight.
  WaitUntil("the day's counts",
            [] { return model().gang_info->gang_world_free_left == 3 && model().gang_info->gang_cmd_free_left == 3; });
  EXPECT_EQ(PluginMM::gang->GetGangWorldFreeCnt(), 3);
}

/// The guild boss's shortcut sends a guildless player to the guild list, and asks nothing of the server for it.
TEST_F(GangWindows, TheBossShortcutWithoutAGuildOpensTheListAlone) {
  ASSERT_FALSE(PluginMM::gang->HasGang());
  const auto features = New<PackOpenFunc::M2C_OPENFUNC_BASE_INFO>();
  for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
    features->arr_open_func.Ensure().push_back(Make<PackOpenFunc::OpenFuncInfo>([&](auto& feature) {
      feature.open_func_id = id;
      feature.condition = 0;
    }));
  }
  Push(features);
  ASSERT_TRUE(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_GANG_ZUJI));
  RunFor(0.5);
  const size_t asked = sandbox.game.Requests<C2B_GANG_GET_SELF_GANG_INFO>().size();
  PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_GANG_ZUJI);
  WaitForPanel<GangListPanel>();
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<GangMainPanel>());
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_GET_SELF_GANG_INFO>().size(), asked);
}

/// Only a card answer that carries a guild opens its card.
TEST_F(GangWindows, ACardAnswerWithoutAGuildOpensNothing) {
  Push(New<B2C_GANG_SIMPLE_INFO>());
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<GangApplyInfoPanel>());
  Push(Make<B2C_GANG_SIMPLE_INFO>([](auto& r) {
    r.gang = Make<GangData>([](auto& g) {
      g.id = 7003;
      g.title = "Night Harbor";
    });
  }));
  WaitForPanel<GangApplyInfoPanel>();
}

/// A card from a list hides the arrows that lead nowhere until the guild's full record comes, which ends the stepping.
TEST_F(GangWindows, ACardsArrowsStopAtTheListsEnds) {
  sandbox.game.On(C2S::C2B_GANG_SIMPLE_INFO, [](sandbox::Session&, auto&) {});
  const auto list = Make<B2C_GANG_GET_GANG_LIST>([](auto& r) {
    r.page_id = uint8_t{1};
    r.count = uint16_t{3};
    r.arr_gang =
        Array{Make<GangSimpleData>([](auto& g) { g.id = 7001; }), Make<GangSimpleData>([](auto& g) { g.id = 7002; }),
              Make<GangSimpleData>([](auto& g) { g.id = 7003; })};
  });
  const Ref<GangApplyInfoPanel> card = ShowOne<GangApplyInfoPanel>(list, 0);
  WaitUntil("the card", [&] { return card->Visible(); });
  const auto shown = [&](std::string_view arrow) { return card->FindChild(arrow)->IsActiveSelf(); };
  EXPECT_FALSE(shown("gang_info/btn_left_arrow"));
  EXPECT_TRUE(shown("gang_info/btn_right_arrow"));
  Tap(card->FindChild("gang_info/btn_right_arrow"));
  EXPECT_EQ(card->index, 1);
  EXPECT_TRUE(shown("gang_info/btn_left_arrow"));
  RunFor(0.5);
  Tap(card->FindChild("gang_info/btn_right_arrow"));
  EXPECT_EQ(card->index, 2);
  EXPECT_FALSE(shown("gang_info/btn_right_arrow"));
  EXPECT_TRUE(shown("gang_info/btn_left_arrow"));
  // The hidden arrow, pressed all the same, steps nowhere.
  card->FindChild("gang_info/btn_right_arrow")->SetActive(true);
  RunFor(0.5);
  Tap(card->FindChild("gang_info/btn_right_arrow"));
  EXPECT_EQ(card->index, 2) << "no step beyond the last";

  Push(Make<B2C_GANG_SIMPLE_INFO>([](auto& r) {
    r.gang = Make<GangData>([](auto& g) {
      g.id = 7003;
      g.title = "Night Harbor";
    });
  }));
  WaitUntil("the full record", [&] { return card->gang_list == nullptr; });
  EXPECT_FALSE(shown("gang_info/btn_left_arrow"));
  EXPECT_FALSE(shown("gang_member/btn_right_arrow"));
}

}  // namespace
}  // namespace dravik
