// The festival's season boss against the sandbox's bosses: the window chooses a difficulty, asks for its board, a
// fight through the editor ends in a kill's finish with its points, bonus and progress, the fight again passes the
// new star's tip, the board shows who moved since it closed, and the activity's end brings the end reward.

#include "sandbox/server/modes/active_boss.h"

#include <set>

#include "battle/control/fight_control.h"
#include "battle/engine/lua_manager.h"
#include "battle/protocol/fight_messages.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/defs/battle_defs.h"
#include "data/defs/character_defs.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/panels/active_boss_finish_panel.h"
#include "features/boss/active/panels/active_boss_hp_panel.h"
#include "features/boss/active/panels/active_boss_main_panel.h"
#include "features/boss/active/panels/active_boss_result_panel.h"
#include "features/boss/active/panels/active_boss_star_change_panel.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/boss/active/panels/active_boss_top_list_tip_panel.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/shop/shop_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"
#include "net/records/counters.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/modes/left_battle.h"
#include "tests/play/play.h"
#include "tests/ui/panels/modes/active_boss_samples.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackWorldBossActive;
using namespace PackPointRank;

constexpr int32_t kFestival = 7;
/// The festival boss function's ticket item.
constexpr int32_t kSeasonTicket = 21010272;
/// The festival opens a minute after the player's creation.
constexpr int kPastTheStart = 61;

class ActiveBossPlay : public PlayTest {
 public:
  ActiveBossPlay() { sandbox.game.RecordRequests(); }

  static ActiveBossModel& model() { return *PluginMM::active_boss->model; }

  /// Home, past the festival's start.
  void ReachTheFestival() {
    ReachHome();
    AdvanceServerClock(kPastTheStart);
  }

  /// By the festival's entrance, once the boss and the board have come; the day's tip closed.
  Ref<ActiveBossMainPanel> OpenBoss() {
    Tap("active_7");
    WaitForPanel<PeriodActivityEnterPanel>();
    Tap("activity_boss");
    const Ref<ActiveBossMainPanel> panel = WaitForPanel<ActiveBossMainPanel>();
    WaitUntil("the bosses and the board", [&] {
      return panel->Visible() && model().FindBoss(kFestival, panel->difficulty) &&
             model().FindTopList(kFestival, panel->difficulty);
    });
    RunFor(0.3);
    if (const auto tip = UIManager::FindPanel<ActiveBossTopListTipPanel>()) {
      Tap(tip->FindChild("btn_exit"));
      WaitUntil("the tip closed", [] { return !UIManager::FindPanel<ActiveBossTopListTipPanel>(); });
    }
    return panel;
  }

  /// The challenge, the editor and its fight button, into the boss's battle.
  void EnterTheFight() {
    Tap("btn_tiaozhan");
    const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
    WaitUntil("the editor shown", [&] { return editor->Visible(); });
    // The boss's line-ups start empty: the campaign's heroes stand in this one.
    if (!ZhenrongModel::IsValid(editor->ZhenrongView->CurZhenRong)) {
      ZhenrongModel& lineups = *PluginMM::zhenrong->model;
      const Ref<ZhenRongDetail> lineup = lineups.GetZherongCopy(lineups.zhenrongData->zhenrongList[0]);
      lineup->id = editor->ZhenrongView->CurZhenRong->id;
      lineup->sort_id = editor->ZhenrongView->CurZhenRong->sort_id;
      lineups.SendChange(lineup);
      WaitUntil("the line-up kept",
                [&] { return ZhenrongModel::IsValid(lineups.zhenrongData->GetZhenrong(lineup->id)); });
      editor->ZhenrongView->CurZhenRong = lineups.zhenrongData->GetZhenrong(lineup->id);
    }
    // The editor's ticket line is the window's: the function's icon, the tickets left and those a day stores.
    EXPECT_EQ(editor->GetText("ticket/money"),
              UIManager::FindPanel<ActiveBossMainPanel>()->GetText("bottom/number/money"));
    const int entries = sandbox.game.Requests<C2M_WORLD_BOSS_ACTIVE_ENTRY>().size();
    Tap(editor->FindChild("btn1"));
    WaitUntil("the attack", [&] { return sandbox.game.Requests<C2M_WORLD_BOSS_ACTIVE_ENTRY>().size() == entries + 1; });
    WaitUntil("the boss's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  }

  /// Into the boss's battle, and the battle played to its finish.
  void FightToTheFinish() {
    EnterTheFight();
    sandbox::Player().PlayBattle();
  }
};

TEST_F(ActiveBossPlay, AKillingFightScoresItsLinesAndBonusAndTheFightAgainPassesTheNewStarsTip) {
  ReachTheFestival();
  sandbox::SeedFights(1);
  const Ref<ActiveBossMainPanel> panel = OpenBoss();
  const auto infos = sandbox.game.Requests<C2B_WORLD_BOSS_ACTIVE_INFO>();
  ASSERT_FALSE(infos.empty());
  const auto& stamps = *infos[0]->timestamps;
  EXPECT_EQ(stamps.size(), 3);
  for (const int32_t difficulty : {1, 2, 3}) EXPECT_EQ(stamps.Get(difficulty, -1), 0) << difficulty;

  Tap("level2");
  WaitUntil("the second board", [&] {
    const auto boards = sandbox.game.Requests<C2B_GET_SCORE_RANK_INFO_NEW>();
    return !boards.empty() && *boards.back()->difficult == 2 && model().FindTopList(kFestival, 2);
  });
  EXPECT_EQ(panel->difficulty, 2);
  EXPECT_EQ(TextOf("bottom/number/money"), "#6163/3");

  sandbox::SetActiveBossHp(kFestival, 2, 1);
  FightToTheFinish();
  const auto entries = sandbox.game.Requests<C2M_WORLD_BOSS_ACTIVE_ENTRY>();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(*entries[0]->difficulty, 2);
  // The kill's banner names the killer, and the finish follows.
  const Ref<ActiveBossFinishPanel> finish = WaitForPanel<ActiveBossFinishPanel>();
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> result = model().FindFinish(kFestival);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result->hp, 0);
  const Ref<ActiveBossHpPanel> hud = PluginMM::active_boss->_fight_hp_panel;
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->GetText("taofa_sucess/item/Text"), Lang::GetString("world_boss_finish_end", *result->killer_nick));
  EXPECT_EQ(finish->FindChild("item1/info_list")->Children().size(), 5);
  const int32_t total = *result->active_result->total_point;
  WaitUntil("the total rolled to its end",
            [&] { return finish->GetText("item2/result_info/Text2") == Format("#612{0}", total); }, 10);

  // The fight reached the first star: its tip, whose confirm asks for the board and attacks again.
  Tap("btn_play");
  WaitForPanel<ActiveBossFinishTipPanel>();
  const int boards = sandbox.game.Requests<C2B_GET_SCORE_RANK_INFO_NEW>().size();
  Tap("btn_confirm");
  WaitUntil("the second attack", [&] { return sandbox.game.Requests<C2M_WORLD_BOSS_ACTIVE_ENTRY>().size() == 2; });
  EXPECT_EQ(sandbox.game.Requests<C2B_GET_SCORE_RANK_INFO_NEW>().size(), boards + 1);
}

/// A battle left after a few moves: the finish counts the damage that the battle showed, not a share of the boss's
/// health, and its points for damage follow from it; its rounds are those that the battle played.
TEST_F(ActiveBossPlay, ABattleLeftAfterSomeMovesCountsTheDamageAndRoundsThatItShowed) {
  ReachTheFestival();
  sandbox::SeedFights(1);
  OpenBoss();
  EnterTheFight();
  const Ref<ActiveBossHpPanel> hud = PluginMM::active_boss->_fight_hp_panel;
  ASSERT_TRUE(hud);
  const int64_t shown = LeaveTheBattleAfterMoves<ActiveBossFinishPanel>(*this, hud, 3);
  const Ref<ActiveBossFinishPanel> finish = WaitForPanel<ActiveBossFinishPanel>();
  const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> result = model().FindFinish(kFestival);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result->harm, shown);
  EXPECT_EQ(*result->active_result->harm_point, shown / 100);
  // The rounds played are the moves that the battle sent, one a round, each once however often it was sent.
  std::set<int32_t> moves;
  for (const auto& check : sandbox.game.Requests<PackFight::C2M_FIGHT_CHECK>()) {
    if (check->op_unit->op == FightDefs::OP_MY_MOVE) moves.insert(check->packet_seq_id);
  }
  ASSERT_GE(moves.size(), 1);
  EXPECT_EQ(*result->active_result->round, moves.size());
  EXPECT_EQ(*result->active_result->max_round, 10);
  const Weak<List> lines = finish->FindChild<List>("item1/info_list");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(lines->GetItem(0), "Text1")),
            Lang::GetString("period_act_boss_finish_1", moves.size(), 10));
  bool drawn = false;
  for (int i = 0; i < lines->ItemCount(); ++i) {
    if (mygui_ext::GetText(mygui_ext::FindChild(lines->GetItem(i), "Text1")) !=
        Lang::GetString("period_act_boss_finish_4", shown)) {
      continue;
    }
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(lines->GetItem(i), "Text2")), ToText(shown / 100));
    drawn = true;
  }
  EXPECT_TRUE(drawn);
}

TEST_F(ActiveBossPlay, TheBoardShowsWhoMovedSinceItClosedAndTheActivitysEndBringsItsReward) {
  ReachTheFestival();
  sandbox::SeedFights(1);
  OpenBoss();
  Tap("btn_toplist");
  const Ref<ActiveBossTopListPanel> first = WaitForPanel<ActiveBossTopListPanel>();
  WaitUntil("the board shown", [&] { return first->Visible(); });
  Tap(first->FindChild("btn_exit"));
  WaitUntil("the board closed", [] { return !UIManager::FindPanel<ActiveBossTopListPanel>(); });

  FightToTheFinish();
  WaitForPanel<ActiveBossFinishPanel>();
  Tap(UIManager::FindPanel<ActiveBossFinishPanel>()->FindChild("btn_return"));
  const Ref<ActiveBossMainPanel> again = WaitForPanel<ActiveBossMainPanel>();
  WaitUntil("the board again", [&] { return again->Visible() && model().FindTopList(kFestival, again->difficulty); });
  WaitUntil("the fight's points ranked", [&] {
    const Ref<PackPointRank::pointRatioRankData> ranked =
        PluginMM::active_boss->GetRankInfo(kFestival, again->difficulty);
    return ranked && *ranked->value > 0;
  });
  const Ref<PackPointRank::pointRatioRankData> own = PluginMM::active_boss->GetRankInfo(kFestival, again->difficulty);

  // The star box: the thresholds from the highest, the player's points on the highest reached, the others below.
  Tap("btn_star_up");
  const Ref<ActiveBossStarChangePanel> stars = WaitForPanel<ActiveBossStarChangePanel>();
  WaitUntil("the star box shown", [&] { return stars->Visible(); });
  const auto& thresholds = stars->FindChild("item_list")->Children();
  ASSERT_EQ(thresholds.size(), 3);
  EXPECT_EQ(stars->GetText("player_info/Text1"), Format("#612{0}", *own->value));
  // 4000, 700 and 300 from the top: the highest reached shows the player's head and points in place of its own.
  const int32_t scores[] = {4000, 700, 300};
  const int highest = *own->value >= 4000 ? 0 : *own->value >= 700 ? 1 : 2;
  ASSERT_GE(*own->value, 300) << "any first fight earns a star";
  for (int row = 0; row < 3; ++row) {
    const Weak<SceneObject> head = mygui_ext::FindChild(thresholds[row], "head_hero");
    EXPECT_EQ(head->IsActiveSelf(), row == highest) << row;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(thresholds[row], "Text")),
              row == highest ? Format("#612{0}", *own->value) : Lang::GetString("period_act_boss_star", scores[row]))
        << row;
  }
  Tap(stars->FindChild("btn_exit"));
  WaitUntil("the star box closed", [] { return !UIManager::FindPanel<ActiveBossStarChangePanel>(); });

  Tap("btn_toplist");
  const Ref<ActiveBossTopListPanel> board = WaitForPanel<ActiveBossTopListPanel>();
  WaitUntil("the board shown", [&] { return board->Visible(); });
  // The player, new to the board when it closed, shows no move; the others below moved down a place.
  int down = 0;
  const Weak<SceneObject> rows = board->FindChild("view_stack/toplist/body/scroll_rect_info/content");
  for (const Ref<SceneObject>& row : rows->Children()) {
    if (row->IsActiveSelf() && mygui_ext::FindChild(row, "rank_down")->IsActiveSelf()) ++down;
  }
  EXPECT_EQ(down, *own->total_player_num - *own->rank_id);
  Tap(board->FindChild("btn_exit"));
  WaitUntil("the board closed", [] { return !UIManager::FindPanel<ActiveBossTopListPanel>(); });
  Tap(again->FindChild("btn_exit"));
  WaitUntil("home", [] { return IsHome(); });

  // Past the festival's end the end reward waits, and home opens it; its claim shows the items.
  const Ref<PackActive::ActiveList> festival = PluginMM::period_activity->model->ActiveList->Find(
      [](const auto& entry) { return *entry->active_id == kFestival; });
  AdvanceServerClock(*festival->end_time - TimeUtils::GetServerTimeSec() + 5);
  WaitUntil("the end reward", [] { return UIManager::FindPanel<ActiveBossResultPanel>() != nullptr; });
  // Each mail that comes while the window still builds asks again: none opens a second one.
  const Ref<ActiveBossResultPanel> opened = UIManager::FindPanel<ActiveBossResultPanel>();
  WaitUntil("the end reward shown", [&] { return opened->Visible(); });
  opened->Hide();
  WaitUntil("the end reward gone", [] { return !UIManager::FindPanel<ActiveBossResultPanel>(); });
  EXPECT_TRUE(PluginMM::active_boss->CheckOldActiveReward(0));
  EXPECT_FALSE(PluginMM::active_boss->CheckOldActiveReward(0));
  WaitUntil("the end reward again", [] {
    const Ref<ActiveBossResultPanel> again = UIManager::FindPanel<ActiveBossResultPanel>();
    return again && again->Visible();
  });
  Tap("btn_leave");
  const Ref<CommonRewardPanel> items = WaitForPanel<CommonRewardPanel>();
  EXPECT_FALSE(items->setup.equiplist.empty());
  EXPECT_EQ(sandbox.game.Requests<PackReward::C2M_REWARD_FETCH_OTHER>().size(), 1);
}

/// The day's first opening by the entrance chooses the difficulty of the best rank held, the higher on a tie; a later
/// opening of the same day starts at the first.
// The unattended player, as after an outage that fell on the fight, leaves the result by its way back, not the fight
// again beside it.
TEST_F(ActiveBossPlay, TheUnattendedPlayerLeavesTheResultByItsWayBack) {
  ReachTheFestival();
  sandbox::SeedFights(1);
  OpenBoss();
  const int entries = sandbox.game.Requests<C2M_WORLD_BOSS_ACTIVE_ENTRY>().size();
  FightToTheFinish();
  WaitForPanel<ActiveBossFinishPanel>();
  sandbox::Player player;
  player.ReachHomeOrBoard();
  EXPECT_TRUE(IsHome());
  EXPECT_EQ(sandbox.game.Requests<C2M_WORLD_BOSS_ACTIVE_ENTRY>().size(), entries + 1) << "no fight again";
}

TEST_F(ActiveBossPlay, TheDaysFirstOpeningChoosesTheDifficultyOfTheBestRankHeld) {
  ReachTheFestival();
  SampleActiveBoard(1, 9);
  SampleActiveBoard(2, 4);
  SampleActiveBoard(3, 4);
  const int boards = sandbox.game.Requests<C2B_GET_SCORE_RANK_INFO_NEW>().size();
  Tap("active_7");
  WaitForPanel<PeriodActivityEnterPanel>();
  Tap("activity_boss");
  const Ref<ActiveBossMainPanel> first = WaitForPanel<ActiveBossMainPanel>();
  EXPECT_EQ(first->difficulty, 3);
  WaitUntil("the third board asked", [&] {
    const auto asked = sandbox.game.Requests<C2B_GET_SCORE_RANK_INFO_NEW>();
    return asked.size() > boards && *asked.back()->difficult == 3;
  });
  const Ref<ActiveBossTopListTipPanel> tip = WaitForPanel<ActiveBossTopListTipPanel>();
  WaitUntil("the day's tip shown", [&] { return tip->Visible(); });
  Tap(tip->FindChild("btn_exit"));
  WaitUntil("the tip closed", [] { return !UIManager::FindPanel<ActiveBossTopListTipPanel>(); });
  Tap(first->FindChild("btn_exit"));
  WaitUntil("the boss closed", [&] { return !first->IsShow(); });

  Tap("activity_boss");
  const Ref<ActiveBossMainPanel> again = WaitForPanel<ActiveBossMainPanel>();
  EXPECT_NE(again, first);
  EXPECT_EQ(again->difficulty, 1);
}

/// A finish of 480 points with the heroes' bonus of 120 % over none before: the total rolls to the 400 before the
/// bonus, then to 480; the bar fills to the first level's 100, then the second's 300, and stops at 180 of the third's
/// 300.
TEST_F(ActiveBossPlay, TheFinishRollsItsTotalThroughTheBonusAndItsBarAcrossEachLevelPassed) {
  ReachTheFestival();
  OpenBoss();
  const auto finish = Make<B2C_WORLD_BOSS_ACTIVE_FINISH>([](auto& r) {
    r.hp = 500'000;
    r.max_hp = 800'000;
    r.harm = 3000;
    r.boss_id = 30311;
    r.active_id = kFestival;
    r.difficulty = 1;
    r.active_result = Make<WorldBossActiveFinish>([](auto& f) {
      f.round = 1;
      f.max_round = 10;
      f.round_point = 200;
      f.perfect_point = 0;
      f.max_combo = 5;
      f.combo_point = 150;
      f.harm_point = 30;
      f.killer_point = 0;
      f.total_point = 480;
      f.new_rank = 30;
      f.total_player_num = 30;
    });
    r.hero_addi = Make<WorldBossActiveHeroAddi>([](auto& a) {
      a.hero_ids = Array<int32_t>{10101, 10103};
      a.reach_hero_ids = Array<int32_t>{10101};
      a.perc = 120;
    });
  });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(finish->kOpcode), finish);
  const Ref<ActiveBossFinishPanel> panel = ActiveBossFinishPanel::ShowPanel(kFestival, 1);
  WaitUntil("the finish shown", [&] { return panel->Visible(); });
  const auto bar_text = [&] { return panel->GetText("item4/jifen_info/icon_jifen/text1"); };
  EXPECT_EQ(bar_text(), "0/100");
  const auto total = [&] { return panel->GetText("item2/result_info/Text2"); };
  WaitUntil("the total before the bonus", [&] { return total() == "#625400"; }, 10);
  EXPECT_FALSE(mygui_ext::FindChild(panel->sceneObject(), "item4/jifen_info")->IsActiveSelf());
  WaitUntil("the total with the bonus", [&] { return total() == "#625480"; }, 10);
  Array<std::string> seen;
  WaitUntil("the bar at its end", [&] {
    if (seen.empty() || seen.back() != bar_text()) seen.push_back(bar_text());
    return bar_text() == "180/300";
  }, 10);
  // The bar crossed the first two levels, each counted on its own span.
  EXPECT_TRUE(seen.Contains("100/100") || seen.Contains("0/200")) << seen.size();
  const auto bar = mygui_ext::FindChild<ClipSlider>(panel->sceneObject(), "item4/jifen_info/progress_bar");
  ASSERT_TRUE(bar);
  EXPECT_NEAR(bar->GetValue(), 0.6F, 0.01F);
}

/// A fight that climbs the board: its rows, reopened, show the player's rise by the places passed. The first
/// difficulty's board is climbed, whose lowest stand-ins two fights' damage passes.
TEST_F(ActiveBossPlay, TheBoardReopenedAfterAClimbShowsThePlayersRise) {
  ReachTheFestival();
  sandbox::SeedFights(1);
  const Ref<ActiveBossMainPanel> panel = OpenBoss();
  Tap("level1");
  WaitUntil("the first board", [&] { return panel->difficulty == 1 && model().FindTopList(kFestival, 1); });
  const int32_t difficulty = 1;
  const auto own_rank = [&](int32_t at_least_points) {
    WaitUntil("the fight's points ranked", [&] {
      const Ref<pointRatioRankData> ranked = PluginMM::active_boss->GetRankInfo(kFestival, difficulty);
      return ranked && *ranked->value >= at_least_points;
    });
    return PluginMM::active_boss->GetRankInfo(kFestival, difficulty);
  };
  const auto back_to_the_boss = [&] {
    Tap(WaitForPanel<ActiveBossFinishPanel>()->FindChild("btn_return"));
    const Ref<ActiveBossMainPanel> boss = WaitForPanel<ActiveBossMainPanel>();
    WaitUntil("the boss again", [&] { return boss->Visible(); });
    return boss;
  };
  const auto open_board = [&] {
    Tap("btn_toplist");
    const Ref<ActiveBossTopListPanel> board = WaitForPanel<ActiveBossTopListPanel>();
    WaitUntil("the board shown", [&] { return board->Visible(); });
    return board;
  };
  FightToTheFinish();
  back_to_the_boss();
  const Ref<pointRatioRankData> first = own_rank(1);
  const int32_t first_points = *first->value;
  const int32_t first_place = *first->rank_id;
  const Ref<ActiveBossTopListPanel> before = open_board();
  Tap(before->FindChild("btn_exit"));
  WaitUntil("the board closed", [] { return !UIManager::FindPanel<ActiveBossTopListPanel>(); });

  FightToTheFinish();
  back_to_the_boss();
  const int32_t place = *own_rank(first_points + 1)->rank_id;
  ASSERT_LT(place, first_place) << "the second fight's points pass someone";
  const Ref<ActiveBossTopListPanel> after = open_board();
  // The board builds only the rows in view: the player's is scrolled to.
  const auto& entries = model().FindTopList(kFestival, difficulty)->rank_list->rank_list_info->rank_list;
  const Ref<pointRankData> own_entry = entries->Find(
      [](const Ref<pointRankData>& entry) { return *entry->unique_key == PluginMM::character->model->OwnKey(); });
  ASSERT_TRUE(own_entry);
  const Weak<SceneObject> rows = after->FindChild("view_stack/toplist/body/scroll_rect_info/content");
  rows->GetComponent<List>()->MoveToItem(own_entry, true, false);
  RunFor(0.3);
  Weak<SceneObject> own;
  for (const Ref<SceneObject>& row : rows->Children()) {
    const auto entry = mygui_ext::FindData<pointRankData>(row);
    if (row->IsActiveSelf() && entry && *entry->unique_key == PluginMM::character->model->OwnKey()) own = row;
  }
  ASSERT_TRUE(own);
  EXPECT_TRUE(mygui_ext::FindChild(own, "rank_up")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(own, "rank_down")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(own, "rank_up/Text")), ToText(first_place - place));
}

/// The shown window asks for its difficulty's damage lines every three seconds; the closed one asks no more.
TEST_F(ActiveBossPlay, TheShownWindowAsksForTheLinesEveryThreeSecondsAndTheClosedOneNever) {
  ReachTheFestival();
  const Ref<ActiveBossMainPanel> boss = OpenBoss();
  const auto asked = [&] { return sandbox.game.Requests<C2B_WORLD_BOSS_ACTIVE_PK_HISTORY>().size(); };
  // As the world boss's screen: the count starts once the sandbox has the opening's own request.
  WaitUntil("the opening's request", [&] { return asked() > 0; });
  const size_t at_open = asked();
  RunFor(10.5);
  EXPECT_GE(asked() - at_open, 3);
  EXPECT_LE(asked() - at_open, 4);
  for (const auto& request : sandbox.game.Requests<C2B_WORLD_BOSS_ACTIVE_PK_HISTORY>()) {
    EXPECT_EQ(*request->active_id, kFestival);
    EXPECT_EQ(*request->difficulty, boss->difficulty);
  }
  Tap(boss->FindChild("btn_exit"));
  WaitUntil("the window closed", [&] { return !boss->IsShow(); });
  RunFor(1);  // An ask made before the closing reaches the sandbox.
  const size_t at_close = asked();
  RunFor(9);
  EXPECT_EQ(asked(), at_close);
}

/// With the activity's fights spent, the challenge sells the season's ticket, whose purchase gives a fight back.
// The bar over the battle shows the boss fought and follows the server's health of it, as another player's blow moves
// it.
TEST_F(ActiveBossPlay, TheBarOverTheBattleFollowsTheServersHealth) {
  ReachTheFestival();
  const Ref<ActiveBossMainPanel> panel = OpenBoss();
  const int32_t difficulty = panel->difficulty;
  EnterTheFight();
  const Ref<ActiveBossHpPanel> hud = PluginMM::active_boss->_fight_hp_panel;
  WaitUntil("the bar over the battle", [&] { return hud->Visible(); });
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    session.Send(Make<M2C_WORLD_BOSS_ACTIVE_HP_UPDATE>([&](auto& r) {
      r.hp = 250'000;
      r.max_hp = 1'000'000;
      r.harm = 0;
      r.active_id = kFestival;
      r.difficulty = difficulty;
    }));
  });
  WaitUntil("the bar moved", [&] { return hud->GetText("progress_bar/value1") == LangUtils::GetNumStr(250'000); });
  EXPECT_EQ(hud->GetText("progress_bar/value2"), LangUtils::GetNumStr(1'000'000));
  EXPECT_FLOAT_EQ(hud->FindChild<Image>("progress_bar/slider")->fillAmount(), 0.25F);
  EXPECT_EQ(hud->active_id, kFestival);
  EXPECT_EQ(hud->difficulty, difficulty);
}

// A boss of fewer stars than the player's points have opened asks first whether to fight it so: the points above
// 300 and 700 of the thresholds 300, 700, 4000 open two.
TEST_F(ActiveBossPlay, AChallengeOfABossBelowTheStarsThePointsOpenedAsksFirst) {
  ReachTheFestival();
  const Ref<ActiveBossMainPanel> panel = OpenBoss();
  ASSERT_EQ(*model().FindBoss(kFestival, panel->difficulty)->star, 1);
  PluginMM::active_boss->GetRankInfo(kFestival, panel->difficulty)->value = 700;  // Exactly a threshold: one.
  Tap("btn_tiaozhan");
  WaitForPanel<ZhenrongPanel>();
  UIManager::FindPanel<ZhenrongPanel>()->Hide();
  RunFor(0.5);

  PluginMM::active_boss->GetRankInfo(kFestival, panel->difficulty)->value = 2600;
  Tap("btn_tiaozhan");
  const Ref<CommonMessagePanel> ask = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the question", [&] { return ask->Visible(); });
  EXPECT_EQ(ask->GetText("content"), Lang::GetString("period_act_boss_enter", 2));
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
  Tap(ask->FindChild("btn_group/btn1"));
  WaitForPanel<ZhenrongPanel>();
}

TEST_F(ActiveBossPlay, WithTheFightsSpentAChallengeSellsTheSeasonTicketWhichGivesOneBack) {
  ReachTheFestival();
  const Ref<ActiveBossMainPanel> boss = OpenBoss();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    for (const auto& tickets : sandbox::AccountOf(session).sub_counters) {
      if (*tickets->base_id == CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE)
        tickets->count = tickets->now_storeup_count;
    }
  });
  const auto tickets = PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, kFestival);
  ASSERT_TRUE(tickets);
  tickets->count = tickets->now_storeup_count;
  PluginMM::conter->model->CountersChangeEvent.Invoke();
  RunFor(0.3);
  EXPECT_EQ(boss->GetText("bottom/number/money"), "#6160/3");
  EXPECT_EQ(boss->GetText("bottom/btn_tiaozhan/Text"), Lang::GetString("arena_main_tickets_short"));

  const int64_t gold = PluginMM::character->model->Character->gold;
  Tap("btn_tiaozhan");
  Tap(WaitForNode("btn_buy"));
  WaitUntil("a fight back", [&] { return boss->GetText("bottom/number/money") == "#6161/3"; });
  const auto buys = sandbox.game.Requests<PackShop::C2M_SHOP_BUY>();
  ASSERT_EQ(buys.size(), 1);
  EXPECT_EQ(buys[0]->equip_id, kSeasonTicket);
  EXPECT_EQ(buys[0]->use_num, 1);
  WaitUntil("paid", [&] { return PluginMM::character->model->Character->gold == gold - 30; });
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
  Tap("btn_tiaozhan");
  WaitForPanel<ZhenrongPanel>();
}

}  // namespace
}  // namespace dravik
