// The new guild boss's tab as a member sees it against the sandbox: its states through a period, the advice on the
// colour that counters the boss, the chests by star with the marked row, a rare boss in its room, the end reward of a
// period read from eight or ten values, and the hub's card that leads to the tab.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/entity/gang.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/gang/boss_new/gang_boss_new_box_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_box_tip_panel.h"
#include "features/gang/boss_new/gang_boss_new_end_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_kezhi_panel.h"
#include "features/gang/boss_new/gang_boss_new_tip_panel.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_boss_new_model.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/scene/scene.h"
#include "resource/lang/lang.h"
#include "sandbox/server/gang/guilds.h"
#include "sandbox/server/modes/mode_reward.h"
#include "tests/play/guild/guild_member.h"
#include "tests/play/play.h"
#include "tests/ui/panels/guild/gang_boss_new_samples.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGangBossNew;

constexpr int32_t kModuleGangBossNew = 6;

class GangBossNew : public GuildMemberTest {
 protected:
  static sandbox::Guild& OwnGuild() { return *sandbox::GuildOfMember(PluginMM::character->model->OwnKey()); }
  /// The state that the tab draws, as the client keeps it.
  static B2C_GANG_BOSS_NEW_INFO& Shown() { return *PluginMM::gang_bossnew->model->boss_info; }
  static void AskForTheState() {
    const Ref<B2C_GANG_BOSS_NEW_INFO> before = PluginMM::gang_bossnew->model->boss_info;
    PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_INFO(false);
    WaitUntil("the new boss's state", [&] { return PluginMM::gang_bossnew->model->boss_info != before; });
    RunFor(0.3);
  }
  Ref<GangMainPanel> OpenTab() {
    PluginMM::gang->ShowGangMainPanel("gang_boss2");
    const Ref<GangMainPanel> window = WaitForPanel<GangMainPanel>();
    WaitUntil("the tab", [&] { return window->Visible() && PluginMM::gang_bossnew->model->boss_info; });
    RunFor(0.5);
    return window;
  }
  static Weak<SceneObject> Tab(const Ref<GangMainPanel>& window, std::string_view path) {
    return window->FindChild(Format("viewstack/gang_boss2/{0}", path));
  }
};

// Through a period: the first boss waits, a killed one counts to the next, an escaped one is over, and at its very
// last second the period still takes a challenge.
TEST_F(GangBossNew, TheTabFollowsThePeriodsStates) {
  const Ref<GangMainPanel> window = OpenTab();
  struct Case {
    std::string_view state;
    bool is_first;
    bool killed;
    int32_t end_after;  ///< Seconds from now to the period's end.
    std::string_view marker;
    bool grey;
    bool opens_editor;
  };
  const Case cases[] = {
      {"first boss", true, false, 3600, "state_isfirst", true, false},
      {"killed", false, true, 3600, "state_kill", false, false},
      {"time up", false, false, -60, "state_time_up", true, false},
      {"at the end", false, false, 0, "state_time_up", false, true},
  };
  for (const Case& c : cases) {
    for (int attempt = 1;; ++attempt) {
      if (c.end_after == 0) {
        const int32_t second = TimeUtils::GetServerTimeSec();
        WaitUntil("a new second", [&] { return TimeUtils::GetServerTimeSec() != second; });
      }
      const int32_t drawn_in = TimeUtils::GetServerTimeSec();
      // The state as the server would push it, drawn at once within the same second.
      OpcodeMap::DispatchProbuf(static_cast<uint32_t>(B2C_GANG_BOSS_NEW_INFO::kOpcode),
                                GangBossSamples::NewBoss({.color = 1,
                                                          .boss_id = 30305,
                                                          .hp = c.killed ? 0 : 2'000'000,
                                                          .ends_in = c.end_after,
                                                          .next_in = 7200,
                                                          .is_first = c.is_first ? std::optional(1) : std::nullopt}));
      for (const std::string_view marker : {"state_isfirst", "state_kill", "state_time_up"}) {
        EXPECT_EQ(Tab(window, Format("monster_info/{0}", marker))->IsActiveSelf(), marker == c.marker)
            << c.state << ": " << marker;
      }
      const Weak<Image> button = Tab(window, "bottom/btn_tiaozhan")->GetComponent<Image>();
      EXPECT_EQ(button->show_type() == GraphicShowType::Gray, c.grey) << c.state;
      const std::string tip_before = BaseMM::notice->LastTip();
      Tap(Tab(window, "bottom/btn_tiaozhan"));
      const bool within_the_second = TimeUtils::GetServerTimeSec() == drawn_in;
      // The tap shows the editor at once, and its tree then takes some frames to stand, about 0.3 s of the game's time
      // and more when its loading meets a loaded machine: whether the tap opened it is whether it is showing, and one
      // that is showing is awaited.
      RunFor(0.3);
      const Ref<ZhenrongPanel> editor = PluginMM::zhenrong->zhenrongpanel;
      const bool opened = editor && editor->IsShow();
      if (opened) {
        WaitUntil("the editor shown", [&] { return !editor->IsComing(); });
        EXPECT_TRUE(editor->Visible()) << c.state;
        editor->Hide();
        RunFor(0.3);
      }
      // The last second's tap tells only if it landed within that second: a slow machine's is taken again.
      if (c.end_after == 0 && !within_the_second && attempt < 5) continue;
      EXPECT_EQ(opened, c.opens_editor) << c.state;
      if (c.killed) EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gangboss_monster_allkilled"));
      break;
    }
  }
}

// The guild's bottom dot (whose boss term the control counts, beside the island's) and the tab's badge count the
// challenges in store only once a boss is open: a first-boss flag that is absent or a present 0 counts them, a 1 does
// not.
TEST_F(GangBossNew, TheDotAndTheBadgeWaitForTheFirstBoss) {
  const Ref<GangMainPanel> window = OpenTab();
  ASSERT_GT(PluginMM::gang->BossChallengesShown(), 0);
  struct Case {
    std::optional<int32_t> is_first;
    bool counted;
  };
  for (const Case c : {Case{std::nullopt, true}, Case{0, true}, Case{1, false}}) {
    OpcodeMap::DispatchProbuf(
        static_cast<uint32_t>(B2C_GANG_BOSS_NEW_INFO::kOpcode),
        GangBossSamples::NewBoss({.color = 1, .boss_id = 30305, .hp = 2'000'000, .is_first = c.is_first}));
    RunFor(0.2);
    const std::string state = c.is_first ? ToText(*c.is_first) : "absent";
    EXPECT_EQ(PluginMM::gang->BossChallengesShown() > 0, c.counted) << state;
    EXPECT_EQ(window->FindChild("tags/gang_boss2/number")->IsActiveSelf(), c.counted) << state;
  }
}

// A boss of colour 3 is countered by colour 1: the advice shows that colour, and its list holds exactly the heroes of
// colour 1 that can be had, in the table's order.
TEST_F(GangBossNew, TheAdviceOnColourThreeListsColourOnesHeroes) {
  const Ref<GangMainPanel> window = OpenTab();
  Shown().boss_base->color = 3;
  Tap(Tab(window, "btn_tips"));
  const Ref<GangBossNewTipPanel> advice = WaitForPanel<GangBossNewTipPanel>();
  WaitUntil("the advice", [&] { return advice->Visible(); });
  EXPECT_EQ(mygui_ext::GetSpriteName(advice->FindChild("item1/icon")->GetComponent<Image>()), "herotag_color_1");
  Tap(advice->FindChild("item1"));
  const Ref<GangBossNewKezhiPanel> heroes = WaitForPanel<GangBossNewKezhiPanel>();
  EXPECT_EQ(heroes->color, 1);
  EXPECT_EQ(heroes->tag_info, nullptr);
  Array<int32_t> expected;
  for (const Ref<entity::HeroBase>& hero : DB::HeroBaseList) {
    if (hero->color_sort_id == 1 && hero->is_obtainable == 1) expected.push_back(hero->id);
  }
  ASSERT_FALSE(expected.empty());
  Array<int32_t> listed;
  for (const Ref<entity::HeroBase>& hero : heroes->herolist) listed.push_back(hero->id);
  EXPECT_EQ(listed, expected);
}

// The chests step through the stars that the table holds, the boss's own named in words and the others by digits, and
// the row that the grade and the outcome give is marked: the winners' while the period lasts, the losers' once the boss
// has escaped.
TEST_F(GangBossNew, TheChestsStepByStarAndMarkTheGradesRow) {
  const Ref<GangMainPanel> window = OpenTab();
  Shown().evaluate = 2;
  ASSERT_EQ(Shown().boss_base->star, 3);
  Tap(Tab(window, "btn_reward"));
  Ref<GangBossNewBoxRewardPanel> chests = WaitForPanel<GangBossNewBoxRewardPanel>();
  WaitUntil("the chests", [&] { return chests->Visible(); });
  const auto arrow = [&](std::string_view side) {
    return chests->FindChild(Format("boss_level/btn_switch_{0}", side));
  };
  struct Step {
    std::string_view tap;  ///< Empty for the first view.
    int32_t star;
    std::string title;
    bool left;
    bool right;
  };
  const Step steps[] = {
      {"", 3, Lang::GetString("gangboss_boxreward_star", 3), false, true},
      {"right", 4, "4★", true, true},
      {"right", 5, "5★", true, false},
      {"left", 4, "4★", true, true},
  };
  for (const Step& step : steps) {
    if (!step.tap.empty()) Tap(arrow(step.tap));
    RunFor(0.2);
    EXPECT_EQ(chests->sel_star, step.star);
    EXPECT_EQ(mygui_ext::GetText(chests->FindChild("boss_level/Text")), step.title) << step.star;
    EXPECT_EQ(arrow("left")->IsActiveSelf(), step.left) << step.star;
    EXPECT_EQ(arrow("right")->IsActiveSelf(), step.right) << step.star;
    // Each won grade's row holds its chests and then its other rewards, none left from the star shown before.
    const Weak<List> rows = chests->FindChild<List>("reward_info/scroll/content/info1/list");
    const Array<Ref<entity::GangBossNewReward>> won = DB::GangBossNewRewardList.Where([&](const auto& row) {
      return row->star == step.star && row->is_win == 1 && row->is_rare == Shown().boss_base->is_rare.value_or(0);
    });
    ASSERT_EQ(rows->ItemCount(), won.size()) << step.star;
    for (int i = 0; i < won.size(); ++i) {
      const int cells = won[i]->box_num + (won[i]->rewards2 ? won[i]->rewards2->size() : 0);
      EXPECT_EQ(mygui_ext::FindChild<List>(rows->GetItem(i), "scroll_rect_reward/reward_list")->ItemCount(), cells)
          << step.star << " " << i;
    }
  }
  chests->Hide();
  RunFor(0.3);

  // The marked row of grade 2, among the winners during the period and among the losers after an escape.
  const auto marked = [&] {
    Array<std::string> rows;
    for (const std::string_view side : {"info1", "info2"}) {
      const Weak<List> list = chests->FindChild<List>(Format("reward_info/scroll/content/{0}/list", side));
      for (int i = 0; i < list->ItemCount(); ++i) {
        if (mygui_ext::FindChild(list->GetItem(i), "location")->IsActiveSelf())
          rows.push_back(Format("{0} {1}", side, i));
      }
    }
    return rows;
  };
  for (const bool escaped : {false, true}) {
    if (escaped) Shown().boss_base->end_time = TimeUtils::GetServerTimeSec() - 1;
    Tap(Tab(window, "btn_reward"));
    WaitUntil("the chests again", [&] {
      chests = UIManager::FindPanel<GangBossNewBoxRewardPanel>();
      return chests && chests->Visible();
    });
    RunFor(0.2);
    // The rows of each side are grades 1 to 5 in the table's order: grade 2 is the second.
    EXPECT_EQ(marked(), Array<std::string>{escaped ? "info2 1" : "info1 1"}) << escaped;
    chests->Hide();
    RunFor(0.3);
  }
}

// The sample chest's two packs of 300 and 500 in 800: its coins keep the greater chance, its tickets add theirs.
TEST_F(GangBossNew, TheSampleChestsContentsShowTheirChances) {
  const Ref<GangMainPanel> window = OpenTab();
  Tap(Tab(window, "btn_reward"));
  const Ref<GangBossNewBoxRewardPanel> chests = WaitForPanel<GangBossNewBoxRewardPanel>();
  WaitUntil("the chests", [&] { return chests->Visible(); });
  const Weak<List> rows = chests->FindChild<List>("reward_info/scroll/content/info1/list");
  Tap(mygui_ext::FindChild<List>(rows->GetItem(0), "scroll_rect_reward/reward_list")->GetItem(0));
  const Ref<GangBossNewBoxTipPanel> contents = WaitForPanel<GangBossNewBoxTipPanel>();
  WaitUntil("the contents", [&] { return contents->Visible(); });
  const Weak<List> lines = contents->FindChild<List>("content/reward_list");
  Array<std::string> shown;
  for (int i = 0; i < lines->ItemCount(); ++i) {
    shown.push_back(mygui_ext::GetText(mygui_ext::FindChild(lines->GetItem(i), "name")) + " " +
                    mygui_ext::GetText(mygui_ext::FindChild(lines->GetItem(i), "value")));
  }
  EXPECT_EQ(shown, (Array<std::string>{"Tickets 8.00%", "Coin 5.00%"}));
}

// Reports that come faster than they drift wait thirty at most, the oldest giving way: of forty at once, the
// eleventh drifts first.
TEST_F(GangBossNew, AtMostThirtyReportsWait) {
  const Ref<GangMainPanel> window = OpenTab();
  WaitUntil("the first reports", [] { return PluginMM::gang_bossnew->model->history_info != nullptr; });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(B2C_GANG_BOSS_NEW_PK_HISTORY::kOpcode),
                            Make<B2C_GANG_BOSS_NEW_PK_HISTORY>([&](auto& r) {
    r.harms = Repeated<PackWorldBossActive::WorldBossHarm>::Make();
    for (int i = 1; i <= 40; ++i) {
      r.harms->push_back(Make<PackWorldBossActive::WorldBossHarm>([&](auto& h) {
        h.harm = int64_t{i};
        h.nick = Format("Fighter {0}", i);
      }));
    }
    r.timestamp = PluginMM::gang_bossnew->model->history_info->timestamp;
  }));
  const Weak<List> strip = window->FindChild<List>("viewstack/gang_boss2/monster_info/chat_box/list");
  std::string first;
  WaitUntil("a line drifting", [&] {
    for (int i = 0; i < strip->ItemCount(); ++i) {
      if (strip->GetItem(i)->IsActiveSelf()) first = mygui_ext::GetText(strip->GetItem(i));
    }
    return !first.empty();
  });
  EXPECT_EQ(first, Lang::GetString("world_boss_harm_info0", "Fighter 11", int64_t{11}));
}

// Every third boss is rare: it stands in its room instead of its drawing, under its rare title, with the item that it
// gives more of.
TEST_F(GangBossNew, ARareBossStandsInItsRoom) {
  const Ref<GangMainPanel> window = OpenTab();
  // The third boss comes once the period and the pause after it are over.
  OwnGuild().new_kills = 2;
  OwnGuild().new_boss->next_time = TimeUtils::GetServerTimeSec();
  AskForTheState();
  ASSERT_EQ(Shown().boss_base->is_rare.value_or(0), 1);
  const Weak<SceneObject> room = Tab(window, "monster_info/raw_img");
  WaitUntil("the room drawn", [&] { return room->IsActiveSelf() && room->GetComponent<RawImage>()->texture(); });
  EXPECT_FALSE(Tab(window, "monster_info/img")->IsActiveSelf());
  EXPECT_TRUE(Tab(window, "monster_info/btn_rare")->IsActiveSelf());
  EXPECT_THAT(mygui_ext::GetText(Tab(window, "monster_info/boss_name")),
              testing::StartsWith(Lang::GetString("gangboss_main_israre")));
  // The room renders only while the tab shows, though the page that fades out stays active.
  EXPECT_TRUE(Scene::FindObject("room_img_boss_room"));
  Tap(window->FindChild("tags/gang_member"));
  RunFor(0.5);
  ASSERT_EQ(window->SelectedTab(), "gang_member");
  EXPECT_FALSE(Scene::FindObject("room_img_boss_room"));
  Tap(window->FindChild("tags/gang_boss2"));
  WaitUntil("the room again", [] { return Scene::FindObject("room_img_boss_room") != nullptr; });
}

// The end reward reads eight values, or ten: without the last two the player is no newcomer and the next boss keeps
// the star; with them, a higher next star shows its line.
TEST_F(GangBossNew, TheEndRewardReadsEightOrTenValues) {
  struct Case {
    std::vector<std::string> vars;
    bool new_join;
    bool next_star_shown;
  };
  const Case cases[] = {
      {{"1", "30305", "3", "0", "2", "2", "3", "1"}, false, false},
      {{"1", "30305", "3", "0", "2", "2", "3", "1", "1", "4"}, true, true},
  };
  for (const Case& c : cases) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::ModeReward reward{.module_id = kModuleGangBossNew, .title_id = 0, .intro_id = 0};
      reward.listed_vars = c.vars;
      reward.items = {{21010485, 2}};
      sandbox::MailModeReward(session, reward);
    });
    RunFor(0.5);
    PluginMM::gang->ShowGangMainPanel("gang_info");
    const Ref<GangBossNewEndRewardPanel> shown = WaitForPanel<GangBossNewEndRewardPanel>();
    WaitUntil("the end reward", [&] { return shown->Visible(); });
    RunFor(1);
    EXPECT_EQ(shown->is_new_join, c.new_join ? 1 : 0) << c.vars.size();
    EXPECT_EQ(shown->next_star, c.next_star_shown ? 4 : 3) << c.vars.size();
    EXPECT_EQ(shown->FindChild("info5")->IsActiveSelf(), c.new_join) << c.vars.size();
    EXPECT_EQ(shown->FindChild("part8")->IsActiveSelf(), c.next_star_shown) << c.vars.size();
    Tap(shown->FindChild("btn_ok"));
    WaitUntil("the fetch", [&] { return shown->has_get; });
    RunFor(0.3);
    Tap(shown->FindChild("btn_ok"));
    WaitUntil("the end reward closed", [&] { return !shown->Visible(); });
    if (const Ref<GangMainPanel> window = UIManager::FindPanel<GangMainPanel>()) window->Hide();
    RunFor(0.5);
  }
}

// The hub's guild boss card opens the guild window on the new boss's tab.
TEST_F(GangBossNew, TheHubsGuildBossCardOpensTheNewBossTab) {
  ReachHome();
  Tap("risk");
  WaitUntil("the hub", [] { return WanfaMainPanel::IsPanelVisable(); });
  const Ref<WanfaMainPanel> hub = UIManager::FindPanel<WanfaMainPanel>();
  hub->FindChild<List>("scroll_rect_info/list")
      ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == Wanfa_Gang_Boss; }), true, false);
  RunFor(0.3);
  Tap(Format("wanfa_{0}", Wanfa_Gang_Boss));
  const Ref<GangMainPanel> window = WaitForPanel<GangMainPanel>();
  WaitUntil("the guild window", [&] { return window->Visible(); });
  EXPECT_EQ(window->tag, "gang_boss2");
}

}  // namespace
}  // namespace dravik
