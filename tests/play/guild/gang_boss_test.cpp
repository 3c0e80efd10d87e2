// The guild's bosses as a member plays them against the sandbox: the old boss's tab and a won battle back on its tab,
// and the new boss's tab, its battles until the boss falls, and the end reward that the guild window then opens.

#include "battle/hud/enemy_head_info_panel.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/social_defs.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_model.h"
#include "features/gang/boss/gang_boss_edit_panel.h"
#include "features/gang/boss/gang_boss_hp_panel.h"
#include "features/gang/boss/gang_boss_info_panel.h"
#include "features/gang/boss/gang_boss_toplist_panel.h"
#include "features/gang/boss/gang_boss_views.h"
#include "features/gang/boss/gang_finish_panel.h"
#include "features/gang/boss_new/gang_boss_new_end_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_finish_panel.h"
#include "features/gang/boss_new/gang_boss_new_hp_panel.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/counters.h"
#include "net/records/reward.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/error_rows.h"
#include "sandbox/server/gang/guilds.h"
#include "tests/play/guild/guild_member.h"
#include "tests/play/play.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/guild/gang_boss_samples.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

class GangBoss : public GuildMemberTest {
 protected:
  GangBoss() : GuildMemberTest(DisplayForPictures()) {}

  Ref<GangMainPanel> OpenTab(std::string_view tab) {
    PluginMM::gang->ShowGangMainPanel(tab);
    const Ref<GangMainPanel> window = WaitForPanel<GangMainPanel>();
    WaitUntil("the bosses' states",
              [] { return PluginMM::gang_boss->model->boss_info && PluginMM::gang_bossnew->model->boss_info; });
    RunFor(0.5);
    return window;
  }
  /// The battle through the tab's challenge and the editor's fight button, won.
  void Challenge(std::string_view tab) {
    Tap("bottom/btn_tiaozhan");
    const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
    WaitUntil("the editor shown", [&] { return editor->Visible(); });
    sandbox::SeedFights(1);
    Tap(editor->FindChild("btn1"));
    PlayOnceTheBarShows();
  }
  /// The boss's bar shows once its battle's scene is entered.
  static void PlayOnceTheBarShows() {
    WaitUntil("the boss's bar over the battle", [] {
      const auto old_bar = PluginMM::gang_boss->hp_panel;
      const auto new_bar = PluginMM::gang_bossnew->hp_panel;
      return (old_bar && old_bar->Visible()) || (new_bar && new_bar->Visible());
    });
    sandbox::Player().PlayBattle();
  }
};

TEST_F(GangBoss, TheOldBossTabOpensItsDetails) {
  OpenTab("gang_boss");
  Tap("btn_more");
  WaitForPanel<GangBossInfoPanel>();
}

// A won battle in the old boss's scene deals its share, counts a challenge and the total score, which the player's
// row of the ranking gains as it is, and leaves back to the guild on the old boss's tab by the result's button, which
// the back key does not do.
TEST_F(GangBoss, AWonOldBossBattleShowsItsResultAndGoesBackToTheTab) {
  OpenTab("gang_boss");
  const int32_t times = PluginMM::gang_boss->model->boss_info->times;
  const int32_t own_id = static_cast<int32_t>(PluginMM::character->model->Character->gcid);
  const Ref<sandbox::Guild> guild = sandbox::GuildOfMember(PluginMM::character->model->OwnKey());
  const auto own_score = [&] {
    const auto row = guild->old_ranking->Find([&](const auto& each) { return each->id == own_id; });
    return row ? *row->score : int64_t{0};
  };
  const int64_t score_before = own_score();
  Challenge("gang_boss");
  const Ref<GangFinishPanel> finish = WaitForPanel<GangFinishPanel>();
  const auto& state = *finish->finish_data->gang_boss_info;
  EXPECT_EQ(state.times, times - 1);
  EXPECT_LT(state.boss_base->hp, state.boss_base->max_hp);
  const int64_t total = finish->finish_data->harm_score + finish->finish_data->kill_score;
  EXPECT_GT(total, 0);
  EXPECT_THAT(TextOf("point_info1"), testing::HasSubstr(ToText(total)));
  EXPECT_EQ(own_score(), score_before + total);
  // The back key leaves the old boss's result open: only its button leaves the battle.
  PressBack();
  RunFor(0.5);
  EXPECT_TRUE(finish->Visible());
  Tap("btn_return");
  const Ref<GangMainPanel> window = WaitForPanel<GangMainPanel>();
  EXPECT_EQ(window->tag, "gang_boss");
}

// The unattended player, as after a stray tap that led into the old boss's battle, leaves its result by its way back,
// which the back key does not do, and not by the fight again beside it.
TEST_F(GangBoss, TheUnattendedPlayerLeavesTheOldBossesResultByItsWayBack) {
  sandbox.game.RecordRequests();
  OpenTab("gang_boss");
  Challenge("gang_boss");
  const Ref<GangFinishPanel> finish = WaitForPanel<GangFinishPanel>();
  const size_t entries = sandbox.game.Requests<PackGangBoss::C2B_GANG_BOSS_ENTRY>().size();
  sandbox::Player().ReachHomeOrBoard();
  EXPECT_FALSE(finish->IsShow());
  EXPECT_EQ(sandbox.game.Requests<PackGangBoss::C2B_GANG_BOSS_ENTRY>().size(), entries) << "no fight again";
}

// Without a challenge left, the old boss's challenge offers the ticket when the bag holds one, and the entry then
// spends it; without a ticket it only tells when the boss leaves.
TEST_F(GangBoss, NoChallengeLeftSpendsATicketOrWaits) {
  sandbox.game.RecordRequests();
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::GuildStandingOf(session).old_boss_times = 0; });
  const Ref<GangMainPanel> window = OpenTab("gang_boss");
  ASSERT_EQ(PluginMM::gang_boss->model->boss_info->times, 0);
  Tap("bottom/btn_tiaozhan");
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
  EXPECT_EQ(BaseMM::notice->LastTip(),
            Lang::GetString("gang_main_ticket_nexttime",
                            GangBossViews::TimeTo(PluginMM::gang_boss->model->boss_info->boss_base->end_time)));

  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    change.AddItems(Array<std::pair<int32_t, int64_t>>{{GangBossViews::kTicket, 1}});
    change.Send();
  });
  WaitUntil("the ticket in the bag",
            [] { return PluginMM::package->model->GetItemByEquipid(GangBossViews::kTicket) != nullptr; });
  Tap("bottom/btn_tiaozhan");
  Tap(WaitForPanel<CommonMessagePanel>()->FindChild("btn_group/btn1"));
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor shown", [&] { return editor->Visible(); });
  sandbox::SeedFights(1);
  Tap(editor->FindChild("btn1"));
  PlayOnceTheBarShows();
  WaitForPanel<GangFinishPanel>();
  const auto entries = sandbox.game.Requests<PackGangBoss::C2B_GANG_BOSS_ENTRY>();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0]->use_equip, 1);
  const auto ticket = PluginMM::package->model->GetItemByEquipid(GangBossViews::kTicket);
  EXPECT_TRUE(!ticket || ticket->stack_num == 0) << "the ticket spent";
}

// Only a deputy or the master sets the old boss's next star; a member is told so and nothing is sent.
TEST_F(GangBoss, OnlyAnOfficerSetsTheOldBossesNextStar) {
  sandbox.game.RecordRequests();
  OpenTab("gang_boss");
  const std::string own = PluginMM::character->model->OwnKey();
  struct Case {
    uint8_t job;
    size_t sent;
  };
  for (const Case c : {Case{1, 0}, Case{4, 1}}) {
    sandbox::MemberOf(*sandbox::GuildOfMember(own), own)->gang_job = c.job;
    for (const auto& member : PluginMM::gang->model->gang_info->gang_info->arr_member) {
      if (member->unique_key == own) member->gang_job = c.job;
    }
    const int32_t next = PluginMM::gang_boss->model->boss_info->boss_base->next_star;
    const int32_t chosen = next > 1 ? next - 1 : next + 1;
    Tap("btn_edit");
    const Ref<GangBossEditPanel> edit = WaitForPanel<GangBossEditPanel>();
    Tap(edit->FindChild(next > 1 ? "btn_del" : "btn_add"));
    Tap(edit->FindChild("btn_yes"));
    RunFor(0.5);
    const auto requests = sandbox.game.Requests<PackGangBoss::C2B_GANG_BOSS_SET_NEXT_STAR>();
    ASSERT_EQ(requests.size(), c.sent) << int{c.job};
    if (c.sent == 0) {
      EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gangboss_edit_fail"));
      edit->Hide();
      continue;
    }
    EXPECT_EQ(requests.back()->next_star, chosen);
    WaitUntil("the star set", [&] { return PluginMM::gang_boss->model->boss_info->boss_base->next_star == chosen; });
    EXPECT_FALSE(edit->Visible());
  }
}

// A board shorter than the tab's rows opens from the state; a full one asks the server for the whole board.
TEST_F(GangBoss, TheOldBossesBoardOpensFromTheStateOrAsksForAllOfIt) {
  sandbox.game.RecordRequests();
  OpenTab("gang_boss");
  const Ref<sandbox::Guild> guild = sandbox::GuildOfMember(PluginMM::character->model->OwnKey());
  guild->old_ranking = Repeated<PackGangBoss::gangBossToplistItem>::Make();
  for (int32_t rank = 1; rank <= 8; ++rank) {
    guild->old_ranking->push_back(Make<PackGangBoss::gangBossToplistItem>([&](auto& row) {
      row.id = 800'000 + rank;
      row.score = int64_t{40'000} / rank;
      row.rank = rank;
      row.times = 2;
      row.nick = Format("Fighter {0}", rank);
    }));
  }
  struct Case {
    int in_state;
    size_t asked;
    int rows;
  };
  for (const Case c : {Case{3, 0, 3}, Case{5, 1, 8}}) {
    auto& toplist = PluginMM::gang_boss->model->boss_info->toplist;
    toplist = Repeated<PackGangBoss::gangBossToplistItem>::Make();
    for (int i = 0; i < c.in_state; ++i) toplist->push_back(guild->old_ranking[i]);
    Tap("toplist_info");
    const Ref<GangBossToplistPanel> board = WaitForPanel<GangBossToplistPanel>();
    const Weak<List> rows = board->FindChild<List>("scroll_gang_list/content");
    WaitUntil("the board's rows", [&] { return board->Visible() && rows->GetInnerDataList().size() == c.rows; });
    EXPECT_EQ(sandbox.game.Requests<PackGangBoss::C2B_GANG_BOSS_TOPLIST>().size(), c.asked) << c.in_state;
    board->Hide();
    RunFor(0.3);
  }
}

// Either boss takes a challenge until its end time, that second included, when the guild window still offers it; a
// second later the server turns it away and no battle starts.
TEST_F(GangBoss, EitherBossTakesAChallengeAtItsLastSecond) {
  sandbox.game.RecordRequests();
  const Ref<sandbox::Guild> guild = sandbox::GuildOfMember(PluginMM::character->model->OwnKey());
  struct Case {
    std::string_view tab;
    int32_t after_the_end;
    bool takes_it;
  };
  const Case cases[] = {
      {"gang_boss", 1, false}, {"gang_boss2", 1, false}, {"gang_boss", 0, true}, {"gang_boss2", 0, true}};
  for (const Case& c : cases) {
    const std::string name = Format("{0} {1} s after the end", c.tab, c.after_the_end);
    OpenTab(c.tab);
    const int32_t end = sandbox::ServerTimeSec() + 60;
    const bool old_boss = c.tab == "gang_boss";
    // The new end goes out as the server's state, which a period that the case before ran out needs for a challenge.
    if (old_boss) {
      guild->old_boss->end_time = end;
      sandbox.game.ForEachSession([&](sandbox::Session& session) { sandbox::SendOldBossState(session, *guild); });
    } else {
      guild->new_boss->end_time = end;
      PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_INFO(true);
    }
    WaitUntil("the state with its end", [&] {
      return (old_boss ? PluginMM::gang_boss->model->boss_info->boss_base->end_time
                       : PluginMM::gang_bossnew->model->boss_info->boss_base->end_time) == end;
    });
    RunFor(0.3);
    Tap("bottom/btn_tiaozhan");
    const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
    WaitUntil("the editor shown", [&] { return editor->Visible(); });
    // From the start of a second, so that the frames up to the entry stay within the one aimed at.
    const int32_t second = sandbox::ServerTimeSec();
    WaitUntil("a new second", [&] { return sandbox::ServerTimeSec() != second; });
    AdvanceServerClock(end + c.after_the_end - sandbox::ServerTimeSec());
    const auto entries = [&] {
      return old_boss ? sandbox.game.Requests<PackGangBoss::C2B_GANG_BOSS_ENTRY>().size()
                      : sandbox.game.Requests<PackGangBossNew::C2M_GANG_BOSS_NEW_ENTRY>().size();
    };
    const size_t before = entries();
    sandbox::SeedFights(1);
    Tap(editor->FindChild("btn1"));
    WaitUntil("the entry", [&] { return entries() == before + 1; });
    ASSERT_EQ(sandbox::ServerTimeSec(), end + c.after_the_end) << name << ": the entry came within the second";
    RunFor(0.2);
    int32_t fighting = 0;
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { fighting = sandbox::GuildStandingOf(session).fighting; });
    EXPECT_EQ(fighting, c.takes_it ? (old_boss ? 6 : 15) : 0) << name << ": the sort of the battle under way";
    if (!c.takes_it) {
      EXPECT_EQ(BaseMM::notice->LastTip(), NoticeControl::GetServerString(ToInt(sandbox::ErrorRow::GuildBossClosed)))
          << name;
      editor->Hide();
      if (const Ref<GangMainPanel> window = UIManager::FindPanel<GangMainPanel>()) window->Hide();
      RunFor(0.5);
      continue;
    }
    PlayOnceTheBarShows();
    if (old_boss) WaitForPanel<GangFinishPanel>();
    else WaitForPanel<GangBossNewFinishPanel>();
    Tap("btn_return");
    WaitForPanel<GangMainPanel>()->Hide();
    RunFor(0.5);
  }
}

/// The drifting lines of the new boss's tab that are under way and read as given.
int DriftingLines(const Ref<GangMainPanel>& window, std::string_view text) {
  const Weak<List> strip = window->FindChild<List>("viewstack/gang_boss2/monster_info/chat_box/list");
  int count = 0;
  for (int i = 0; i < strip->ItemCount(); ++i) {
    const Weak<SceneObject> line = strip->GetItem(i);
    if (line->IsActiveSelf() && mygui_ext::GetText(line) == text) ++count;
  }
  return count;
}

// A battle on the new boss is a line of the guild's fight reports: back on the tab it drifts across the strip once,
// and the later requests, which send the last line's number back, bring it no second time.
TEST_F(GangBoss, ANewBossBattleDriftsAcrossTheTabOnce) {
  OpenTab("gang_boss2");
  Challenge("gang_boss2");
  const Ref<GangBossNewFinishPanel> finish = WaitForPanel<GangBossNewFinishPanel>();
  WaitUntil("the result shown", [&] { return finish->Visible(); });
  const std::string line = Lang::GetString("world_boss_harm_info0", PluginMM::character->model->Character->nick,
                                           int64_t{finish->finish_data->harm});
  // The back key leaves the new boss's battle, as the result's button does.
  PressBack();
  const Ref<GangMainPanel> window = WaitForPanel<GangMainPanel>();
  WaitUntil("the line drifting", [&] { return window->tag == "gang_boss2" && DriftingLines(window, line) == 1; });
  // Two more requests while the line still drifts.
  RunFor(7);
  EXPECT_EQ(DriftingLines(window, line), 1);
}

// In the new boss's battle the bar of its health and the boss's own bar stand clear of the battle's scroll slots, on
// every screen.
TEST_F(GangBoss, TheNewBossesBarsStandClearOfTheBattlesScrollsOnEveryScreen) {
  OpenTab("gang_boss2");
  Tap("bottom/btn_tiaozhan");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor shown", [&] { return editor->Visible(); });
  Tap(editor->FindChild("btn1"));
  WaitUntil("the boss's bar over the battle", [] {
    const auto bar = PluginMM::gang_bossnew->hp_panel;
    return bar && bar->Visible() && UIManager::FindPanel<FightPanel>() && UIManager::FindPanel<FightPanel>()->CanDrag();
  });
  const Ref<FightPanel> battle = UIManager::FindPanel<FightPanel>();
  ASSERT_TRUE(battle->FindChild("item_group")->IsActiveInHierarchy());
  const Weak<SceneObject> boss_bar = UIManager::FindPanel<BossHeadInfoPanel>()->FindChild("item");
  const Weak<SceneObject> health = PluginMM::gang_bossnew->hp_panel->FindChild("progress_bar");
  ASSERT_TRUE(boss_bar->IsActiveInHierarchy());
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    RunFor(0.5);
    for (int slot = 1; slot <= 4; ++slot) {
      const Rect place = ScreenRect(*battle->FindChild(Format("item_group/item{0}", slot)));
      for (const Weak<SceneObject>& bar : {boss_bar, health}) {
        EXPECT_FALSE(place.Overlaps(ScreenRect(*bar))) << "slot " << slot << " over " << bar->name;
      }
    }
    EXPECT_FALSE(ScreenRect(*boss_bar).Overlaps(ScreenRect(*health)));
    if (WantsPictures()) SavePicture(CaptureFrame(), Format("GangBoss_NewBossBattle_{0}x{1}", width, height));
  }
}

// Without an attempt left, the new boss's challenge offers the ticket in the bag, whose use gives an attempt back.
TEST_F(GangBoss, TheNewBossesTicketGivesAnAttemptBack) {
  const Ref<GangMainPanel> window = OpenTab("gang_boss2");
  const auto left = [] {
    const Ref<PackCounters::counter> counter = PluginMM::conter->GetCounter(8);
    return counter ? *counter->now_storeup_count - *counter->count : -1;
  };
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const Ref<PackCounters::counter> counter = sandbox::AccountOf(session).counters->Get(8);
    counter->count = *counter->now_storeup_count;
    session.Send(Make<PackCounters::M2C_COUNTER_UPDATE>([&](auto& r) { r.counters = Array{counter}; }));
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    change.AddItems(Array<std::pair<int32_t, int64_t>>{{GangBossViews::kTicket, 1}});
    change.Send();
  });
  WaitUntil("no attempt, and the ticket in the bag",
            [&] { return left() == 0 && PluginMM::package->model->GetItemNum(GangBossViews::kTicket) == 1; });
  Tap("bottom/btn_tiaozhan");
  const Ref<DaojuTipsPanel> use = WaitForPanel<DaojuTipsPanel>();
  WaitUntil("the ticket's use", [&] { return use->Visible(); });
  Tap(use->FindChild("btn1"));
  WaitUntil("an attempt back", [&] { return left() == 1; });
  EXPECT_EQ(PluginMM::package->model->GetItemNum(GangBossViews::kTicket), 0);
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
}

// The new boss's attempt is spent as its battle starts, as in every mode, and only then: a battle that never finishes
// costs it too.
TEST_F(GangBoss, TheNewBossSpendsItsAttemptAsItsBattleStarts) {
  OpenTab("gang_boss2");
  const auto left = [] {
    return *PluginMM::conter->GetCounter(8)->now_storeup_count - *PluginMM::conter->GetCounter(8)->count;
  };
  const int32_t before = left();
  ASSERT_GT(before, 0);
  Tap("bottom/btn_tiaozhan");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor shown", [&] { return editor->Visible(); });
  sandbox::SeedFights(1);
  Tap(editor->FindChild("btn1"));
  WaitUntil("the boss's bar over the battle", [] {
    const auto bar = PluginMM::gang_bossnew->hp_panel;
    return bar && bar->Visible();
  });
  WaitUntil("the attempt spent", [&] { return left() == before - 1; }, 2);
  sandbox::Player().PlayBattle();
  WaitForPanel<GangBossNewFinishPanel>();
  RunFor(0.5);
  EXPECT_EQ(left(), before - 1) << "spent once";
}

// A new boss's result that comes outside its battle, after the scene was left, has no battle to return from: it is
// kept, and opens nothing over home.
TEST_F(GangBoss, ANewBossResultOutsideItsBattleOpensNothing) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH::kOpcode),
                            GangBossSamples::NewFinish());
  RunFor(0.5);
  EXPECT_NE(PluginMM::gang_bossnew->model->finish_info, nullptr);
  EXPECT_FALSE(UIManager::FindPanel<GangBossNewFinishPanel>());
}

// A won battle's result plays again at once, and the next battle fells the new boss: its result still offers the play
// again with the attempts left, which the server refuses with its tip, and back on the guild's new boss tab the
// period's end reward opens, which only its own fetch marks fetched, and a second press closes.
TEST_F(GangBoss, PlayingAgainUntilTheNewBossFallsOpensItsEndRewardOnTheWayBack) {
  sandbox.game.RecordRequests();
  OpenTab("gang_boss2");
  Challenge("gang_boss2");
  const Ref<GangBossNewFinishPanel> first = WaitForPanel<GangBossNewFinishPanel>();
  WaitUntil("the first result shown", [&] { return first->Visible(); });
  ASSERT_GT(first->finish_data->gang_boss_info->boss_base->hp, 0);
  sandbox::GuildOfMember(PluginMM::character->model->OwnKey())->new_boss->hp = 1;
  const size_t entries = sandbox.game.Requests<PackGangBossNew::C2M_GANG_BOSS_NEW_ENTRY>().size();
  sandbox::SeedFights(1);
  Tap(first->FindChild("btn_play"));
  WaitUntil("the entry asked again",
            [&] { return sandbox.game.Requests<PackGangBossNew::C2M_GANG_BOSS_NEW_ENTRY>().size() == entries + 1; });
  WaitUntil("the first result gone", [&] { return !first->Visible(); });
  PlayOnceTheBarShows();
  WaitUntil("the second result shown", [&] {
    const Ref<GangBossNewFinishPanel> shown = UIManager::FindPanel<GangBossNewFinishPanel>();
    return shown && shown != first && shown->Visible();
  });
  const Ref<GangBossNewFinishPanel> finish = UIManager::FindPanel<GangBossNewFinishPanel>();
  EXPECT_EQ(finish->finish_data->gang_boss_info->boss_base->hp, 0);
  ASSERT_TRUE(finish->FindChild("item4/btn_play")->IsActiveSelf());
  // An attempt given back shows on the button, which follows the counter after the fall too.
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::GiveBackUses(session, 8, 1); });
  WaitUntil("the attempt back", [] { return UsesLeft(PluginMM::conter->GetCounter(8)) > 0; });
  RunFor(0.1);
  EXPECT_EQ(finish->GetText("item4/btn_play/Text"),
            Lang::GetString("gangboss_finish_times", UsesLeft(PluginMM::conter->GetCounter(8))));
  Tap(finish->FindChild("item4/btn_play"));
  WaitUntil("the entry after the fall",
            [&] { return sandbox.game.Requests<PackGangBossNew::C2M_GANG_BOSS_NEW_ENTRY>().size() == entries + 2; });
  WaitUntil("the refusal's tip", [] {
    return BaseMM::notice->LastTip() == NoticeControl::GetServerString(ToInt(sandbox::ErrorRow::GuildBossClosed));
  });
  EXPECT_TRUE(finish->Visible());
  Tap("btn_return");
  const Ref<GangBossNewEndRewardPanel> reward = WaitForPanel<GangBossNewEndRewardPanel>();
  const Ref<GangMainPanel> window = UIManager::FindPanel<GangMainPanel>();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->tag, "gang_boss2");
  EXPECT_EQ(reward->is_win, 1);
  EXPECT_EQ(reward->reward_info->module_id, 6U);
  // The back key leaves it until the reward is fetched, and so does the fetch of another reward.
  PressBack();
  RunFor(0.3);
  EXPECT_TRUE(reward->Visible());
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(PackReward::M2C_REWARD_FETCH_OTHER::kOpcode),
                            Make<PackReward::M2C_REWARD_FETCH_OTHER>([&](auto& r) {
    r.sort_id = reward->reward_info->sort_id;
    r.id = reward->reward_info->id + 1;
  }));
  RunFor(0.3);
  EXPECT_FALSE(reward->has_get);
  EXPECT_EQ(reward->GetText("btn_ok/Text"), Lang::GetString("gangboss_result_open"));
  Tap(reward->FindChild("btn_ok"));
  WaitUntil("the fetch", [&] { return reward->has_get; });
  RunFor(0.5);
  Tap(reward->FindChild("btn_ok"));
  WaitUntil("the end reward closed", [&] { return !reward->Visible(); });
}

// The old boss's tab by the state that the server pushes: the first boss greys the challenge and tells of itself in
// the ranking's place, a killed or escaped boss is marked and counts to the next, an open one offers the challenge
// and counts to its own end, and one whose next boss is already due offers nothing.
TEST_F(GangBoss, TheOldBossTabFollowsTheStatesItIsSent) {
  const Ref<GangMainPanel> window = OpenTab("gang_boss");
  const auto tab = [&](std::string_view path) { return window->FindChild(Format("viewstack/gang_boss/{0}", path)); };
  struct Case {
    std::string_view state;
    GangBossSamples::OldState sent;
    std::string_view marker;  ///< Empty for none.
    bool button;
    bool grey;
    std::string_view countdown;  ///< Empty for none checked.
  };
  const Case cases[] = {
      {"next due", {.ends_in = 3600, .next_in = -60}, "", false, false, ""},
      {"first boss", {.is_first = 1}, "", false, true, "gangboss_first_time"},
      {"killed", {.hp = 0}, "state_kill", false, false, "gangboss_first_time"},
      {"time up", {.ends_in = -60}, "state_time_up", false, false, "gangboss_first_time"},
      {"open", {}, "", true, false, "gangboss_remain_time"},
  };
  for (const Case& c : cases) {
    const Ref<PackGangBoss::B2C_GANG_BOSS_INFO> sent = GangBossSamples::OldBoss(c.sent);
    OpcodeMap::DispatchProbuf(static_cast<uint32_t>(PackGangBoss::B2C_GANG_BOSS_INFO::kOpcode), sent);
    RunFor(0.2);
    for (const std::string_view marker : {"state_isfirst", "state_kill", "state_time_up"}) {
      EXPECT_EQ(tab(Format("monster_info/{0}", marker))->IsActiveSelf(), marker == c.marker)
          << c.state << ": " << marker;
    }
    EXPECT_EQ(tab("bottom/btn_tiaozhan")->IsActiveSelf(), c.button) << c.state;
    // Grey for the first boss alone: once it has come, the button that takes the challenge is no longer grey.
    const Weak<Image> button = tab("bottom/btn_tiaozhan")->GetComponent<Image>();
    EXPECT_EQ(button->show_type() == GraphicShowType::Gray, c.grey) << c.state;
    const bool first = c.sent.is_first == 1;
    EXPECT_EQ(tab("toplist_info/info_list")->IsActiveSelf(), !first) << c.state;
    EXPECT_EQ(tab("toplist_info/first_word")->IsActiveSelf(), first) << c.state;
    if (c.countdown.empty()) continue;
    const PackGangBoss::GangBossBase& boss = *sent->boss_base;
    const int32_t target = c.countdown == "gangboss_remain_time" ? boss.end_time : boss.next_time;
    WaitUntil(Format("the countdown of {0}", c.state), [&] {
      return mygui_ext::GetText(tab("monster_info/times_info/Text")) ==
             GangBossViews::CountdownText(c.countdown, target);
    }, 2);
  }
}

// The player's row of the new boss's ranking shows the player's head and the heroes of the battle, whose tap opens the
// hero's card.
TEST_F(GangBoss, TheNewBossesRankingRowShowsTheHeadAndTheBattlesHeroes) {
  OpenTab("gang_boss2");
  Challenge("gang_boss2");
  WaitForPanel<GangBossNewFinishPanel>();
  Tap("btn_return");
  const Ref<GangMainPanel> window = WaitForPanel<GangMainPanel>();
  PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_INFO(true);
  const std::string own_key = PluginMM::character->model->OwnKey();
  Ref<PackGangBossNew::gangBossToplistItem> own;
  WaitUntil("the own row", [&] {
    const auto& rows = PluginMM::gang_bossnew->model->boss_info->toplist;
    own = rows ? rows->Find([&](const auto& row) { return row->uk == own_key; }) : nullptr;
    return own != nullptr;
  });
  ASSERT_TRUE(own->appear);
  EXPECT_EQ(own->appear->head_id.value_or(0), PluginMM::character->model->Character->head_id);
  ASSERT_TRUE(own->heros);
  ASSERT_FALSE(own->heros->hero_ids.empty());
  EXPECT_EQ(own->heros->ch_hero_ids.size(), own->heros->hero_ids.size());
  RunFor(0.5);
  const Weak<List> rows = window->FindChild<List>("viewstack/gang_boss2/toplist_info/content");
  Weak<SceneObject> row;
  // The list draws the newest state, which the window's own request may have brought after the one read above.
  WaitUntil("the own row drawn", [&] {
    const auto& list = PluginMM::gang_bossnew->model->boss_info->toplist;
    own = list ? list->Find([&](const auto& each) { return each->uk == own_key; }) : nullptr;
    return own && (row = rows->FindItemByData(Value(own))) != nullptr;
  });
  const Weak<List> cells = mygui_ext::FindChild<List>(row, "hero_list");
  EXPECT_EQ(cells->ItemCount(), own->heros->hero_ids.size());
  Tap(cells->GetItem(0));
  WaitForPanel<HeroInfoPanel>();
}

/// The guild chat's posts of the old boss's ranking.
Array<Ref<ChatMessageItem>> OldRankingPosts() {
  const Ref<ChatHistoryData> history = PluginMM::chat->model->getchatHistory(ChatDefs::CHAT_TYPE_GANG);
  return history->queue_list->Where([](const Ref<ChatMessageItem>& post) {
    return post->langid_type == ChatDefs::CHAT_LANGID_TYPE_GANG_BOSS_TOPLIST;
  });
}

// The old boss that outlives its period escapes, which the guild's chat is told with its ranking; once the pause is
// over the server tells the next boss unasked, at the star the officers chose, whole, with an empty ranking and the
// player's challenges back, and the tab offers the challenge again.
TEST_F(GangBoss, TheNextOldBossComesUnaskedAtTheChosenStarWithTheChallengesBack) {
  const Ref<GangMainPanel> window = OpenTab("gang_boss");
  const Ref<sandbox::Guild> guild = sandbox::GuildOfMember(PluginMM::character->model->OwnKey());
  guild->old_boss->next_star = 4;
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::GuildStandingOf(session).old_boss_times = 0; });
  const int32_t next_time = PluginMM::gang_boss->model->boss_info->boss_base->next_time;
  ASSERT_TRUE(OldRankingPosts().empty());
  AdvanceServerClock(next_time - sandbox::ServerTimeSec() + 1);
  WaitUntil("the next boss", [&] { return PluginMM::gang_boss->model->boss_info->boss_base->end_time > next_time; });
  const auto& state = *PluginMM::gang_boss->model->boss_info;
  EXPECT_EQ(state.boss_base->star, 4);
  EXPECT_EQ(state.boss_base->hp, state.boss_base->max_hp);
  EXPECT_EQ(state.times, 3);
  EXPECT_TRUE(state.toplist.empty());
  RunFor(0.5);
  EXPECT_TRUE(window->FindChild("viewstack/gang_boss/bottom/btn_tiaozhan")->IsActiveSelf());

  WaitUntil("the escaped boss's ranking in the chat", [] { return !OldRankingPosts().empty(); });
  const std::string text = ChatUtils::GetChatText(*OldRankingPosts()[0], true, false);
  EXPECT_EQ(text.rfind(Lang::GetString("gangboss_chat_toplist_title2") + "\n[1] <color=blue1>", 0), 0U) << text;
}

// The battle that fells the old boss tells the guild's chat the ranking, as killed, with the player's row in it.
TEST_F(GangBoss, FellingTheOldBossPostsItsRankingAsKilled) {
  OpenTab("gang_boss");
  sandbox::GuildOfMember(PluginMM::character->model->OwnKey())->old_boss->hp = 1;
  Challenge("gang_boss");
  const Ref<GangFinishPanel> finish = WaitForPanel<GangFinishPanel>();
  ASSERT_EQ(finish->finish_data->gang_boss_info->boss_base->hp, 0);
  WaitUntil("the killed boss's ranking in the chat", [] { return !OldRankingPosts().empty(); });
  const std::string text = ChatUtils::GetChatText(*OldRankingPosts()[0], true, false);
  EXPECT_EQ(text.rfind(Lang::GetString("gangboss_chat_toplist_title1") + "\n", 0), 0U) << text;
  EXPECT_THAT(text,
              testing::HasSubstr(Format("<color=blue1>{0}</color>", PluginMM::character->model->Character->nick)));
}

// A new boss that outlives its period escapes: the player who fought it finds the period's reward as an escape, once,
// which the guild window then opens.
TEST_F(GangBoss, AnEscapedNewBossLeavesItsFighterTheRewardOnce) {
  OpenTab("gang_boss2");
  Challenge("gang_boss2");
  WaitForPanel<GangBossNewFinishPanel>();
  Tap("btn_return");
  WaitForPanel<GangMainPanel>()->Hide();
  RunFor(0.5);
  ASSERT_FALSE(PluginMM::gang_bossnew->GetEndReward());
  const int32_t end = PluginMM::gang_bossnew->model->boss_info->boss_base->end_time;
  AdvanceServerClock(end - sandbox::ServerTimeSec() + 1);
  PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_INFO(true);
  WaitUntil("the period's reward", [] { return PluginMM::gang_bossnew->GetEndReward() != nullptr; });
  PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_INFO(true);
  RunFor(1);
  const auto rewards = [] {
    const auto* entry = PluginMM::mailbox->model->otherRewardMap.Find(3);
    return (*entry)->reward->Where([](const auto& reward) { return reward->module_id == 6U; }).size();
  };
  EXPECT_EQ(rewards(), 1);
  PluginMM::gang->ShowGangMainPanel("gang_boss2");
  const Ref<GangBossNewEndRewardPanel> reward = WaitForPanel<GangBossNewEndRewardPanel>();
  EXPECT_EQ(reward->is_win, 0);
  EXPECT_EQ(reward->next_star, reward->star);
}

// A challenge or a star chosen by a player whom the guild no longer holds is refused with the reason.
TEST_F(GangBoss, AChallengeWithoutAGuildIsToldWhy) {
  PluginMM::gang->model->SendC2B_GANG_MEMBER_LEAVE();
  WaitUntil("out of the guild", [] { return !PluginMM::gang->HasGang(); });
  const std::string why = NoticeControl::GetServerString(ToInt(sandbox::ErrorRow::NotInTheGuild));
  const std::function<void()> presses[] = {
      [] { PluginMM::gang_boss->model->SendC2B_GANG_BOSS_ENTRY(1, 0); },
      [] { PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_ENTRY(1, 0); },
      [] { PluginMM::gang_boss->model->SendC2B_GANG_BOSS_SET_NEXT_STAR(3); },
  };
  for (int i = 0; i < std::size(presses); ++i) {
    BaseMM::notice->ShowTip("");
    presses[i]();
    WaitUntil(Format("the refusal of press {0}", i), [&] { return BaseMM::notice->LastTip() == why; });
  }
}

}  // namespace
}  // namespace dravik
