#pragma once

// What the arena's play tests share: the arena's home, its opponents, record and defence's test reached by taps from
// home, a won attack on the robot, a lost one, and the standing that the sandbox keeps.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>
#include <set>
#include <vector>

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/protocol/fight_messages.h"
#include "battle/protocol/pvp_test.h"
#include "battle/replay/fight_replay_control.h"
#include "battle/replay/pvp_simulate_control.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/summon.h"
#include "data/db/tables/mode.h"
#include "data/defs/city_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/task.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "data/entity/store/summon.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/fight/arena_finish_panel.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "features/arena/fight/fight_vs_panel.h"
#include "features/arena/levels/arena_first_reward_panel.h"
#include "features/arena/levels/arena_jicheng_panel.h"
#include "features/arena/record/arena_record_panel.h"
#include "features/arena/record/arena_record_tips_panel.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/gift/gift_panels.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/notice/msg_notice_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/shop/shop_messages.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/equip_summon_messages.h"
#include "features/summon/equip_summon_model.h"
#include "features/task/task_messages.h"
#include "features/task/title/task_control.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/dispatch/network.h"
#include "net/records/character_messages.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/modes/arena.h"
#include "sandbox/server/tasks.h"
#include "tests/play/modes/home_without_town.h"
#include "tests/play/modes/rival_match.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/list/list.h"

namespace dravik {

class ArenaPlay : public PlayTest {
 public:
  static constexpr int32_t kArenaCard = 2;
  /// A seed on which the careless player loses to the opponent preselected.
  static constexpr uint32_t kLosingSeed = 3;
  static constexpr int32_t kFirstTitle = 1;
  /// The first title's "Win 2 arena battles", whose way is the arena.
  static constexpr int32_t kArenaTask = 20013;

  ArenaPlay() { sandbox.game.RecordRequests(); }

  static ArenaModel& model() { return *PluginMM::arena->model; }
  static bool IsShown(std::string_view name) {
    const Weak<SceneObject> node = FindNode(name);
    return node && node->IsActiveInHierarchy();
  }

  void TapArenaCard() {
    Tap("risk");
    const Ref<WanfaMainPanel> hub = WaitForPanel<WanfaMainPanel>();
    WaitUntil("the hub shown", [&] { return hub->Visible(); });
    hub->FindChild<List>("scroll_rect_info/list")
        ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == kArenaCard; }), true, false);
    RunFor(0.2);
    Tap("wanfa_2");
  }

  /// The first title's tasks with the two before the arena's claimed, so that the arena's is the map's current task.
  void HoldTheArenaTask() {
    home_without_town::HoldTitleTasks(sandbox, kFirstTitle,
                                      {{20011, TaskModel::TASK_OVER_STATUS},
                                       {20012, TaskModel::TASK_OVER_STATUS},
                                       {kArenaTask, TaskModel::TASK_NOT_DO_STATUS},
                                       {20014, TaskModel::TASK_NOT_DO_STATUS}},
                                      2);
  }

  /// The season's carry-over, climbed to its end and closed, which reads its notice.
  void PassCarryOver() {
    TapArenaCard();
    const Ref<ArenaJichengPanel> carry_over = WaitForPanel<ArenaJichengPanel>();
    WaitUntil("the carry-over shown", [&] { return carry_over->Visible(); });
    EXPECT_FALSE(IsShown("btn_jicheng"));
    WaitUntil("the offer to climb", [] { return IsShown("btn_jicheng"); }, 3);
    Tap("btn_jicheng");
    WaitUntil("the climb", [] { return IsShown("btn_continue"); });
    Tap("btn_continue");
    WaitUntil("the end", [] { return IsShown("btn_ok"); });
    EXPECT_EQ(TextOf("season/process_bar/percent"), "700/1000");
    EXPECT_EQ(TextOf("season/level/title/text"), "Bronze");
    Tap("btn_ok");
    WaitUntil("the carry-over gone", [&] { return !carry_over->IsShow(); });
    WaitUntil("the notice read", [] { return !PluginMM::msgnotice->model->GetNoticeBySortId(1); });
    Tap("btn_exit");
    WaitUntil("the hub gone", [] { return !WanfaMainPanel::IsPanelVisable(); });
    RunFor(1);
  }

  /// Past the carry-over, the arena's home.
  Ref<ArenaMainPanel> OpenHome() {
    PassCarryOver();
    TapArenaCard();
    const Ref<ArenaMainPanel> home = WaitForPanel<ArenaMainPanel>();
    WaitUntil("the arena shown", [&] { return home->Visible(); });
    return home;
  }

  /// From home, the arena's defence in its editor, and the editor's test against the attack line-up.
  Ref<FightVsPanel> OpenTheDefencesTest() {
    ReachHome();
    OpenHome();
    Tap("btn_edit");
    const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
    WaitUntil("the editor", [&] { return editor->Visible(); });
    Tap("btn_simulate");
    const Ref<FightVsPanel> test = WaitForPanel<FightVsPanel>();
    WaitUntil("the test's window", [&] { return test->Visible(); });
    return test;
  }

  Ref<ArenaVsPanel> OpenOpponents() {
    OpenHome();
    Tap("btn_check");
    const Ref<ArenaVsPanel> opponents = WaitForPanel<ArenaVsPanel>();
    WaitUntil("the select page", [&] { return opponents->page_status() == ArenaVsPanel::kSelectPage; });
    return opponents;
  }

  Ref<ArenaRecordPanel> OpenRecord() {
    OpenHome();
    Tap("harbor");
    const Ref<ArenaRecordPanel> record = WaitForPanel<ArenaRecordPanel>();
    WaitUntil("the log", [&] { return record->Visible() && IsShown("record"); });
    // The log asked for at the showing comes, and lists the rows again.
    RunFor(1);
    return record;
  }

  /// An attack on the robot with the arena's attack line-up, won by the sensible player on seed 1; the robot attacked,
  /// or null when the arena offers none.
  Ref<PackArena::ArenaEnemy> WinAgainstTheRobot() {
    PluginMM::fight->SetTeachedPaoPaoItem(true);
    PluginMM::fight->SetTeachedAddHpItem(true);
    WaitUntil("the arena's record", [] { return model().arena_info != nullptr; });
    const Ref<PackArena::ArenaEnemy> rival =
        model().arena_info->enemies->Find([](const auto& enemy) { return enemy->is_robot == 1; });
    const Ref<ZhenRongDetail> lineup =
        PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA);
    EXPECT_TRUE(lineup);
    if (!rival || !lineup) return nullptr;
    sandbox::SeedFights(1);
    model().SendC2M_ARENA_START_PK(rival, lineup, nullptr, false);
    WaitUntil("the arena's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
    EXPECT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);
    return rival;
  }

  /// The log's row of the lost defence.
  static Weak<SceneObject> LostDefenceRow(const Ref<ArenaRecordPanel>& record) {
    const Weak<SceneObject> list = record->FindChild("record/scroll/list");
    for (const Ref<SceneObject>& row : list->Children()) {
      const auto log = mygui_ext::FindData<PackArena::ArenaPkLog>(row);
      if (log && log->is_win == 1 && log->attacked_id == model().arena_info->arena->id) return row;
    }
    return nullptr;
  }

  /// The panel of that class that shows, the last opened of several.
  template <class Panel>
  static Ref<Panel> Shown() {
    Ref<Panel> shown;
    for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
      if (const Ref<Panel> panel = As<Panel>(info->panel); panel && panel->IsShow()) shown = panel;
    }
    return shown;
  }

  /// An arena battle offers no revive: a lost one is over when the sandbox answers its finish.
  static void ExpectNoReviveOffered() {
    const Ref<CommonMessagePanel> box = Shown<CommonMessagePanel>();
    const std::string text = box ? mygui_ext::GetText(box->FindChild("content")) : std::string();
    EXPECT_EQ(text.find("revive"), std::string::npos) << text;
  }

  /// From the versus page, an attack that is lost: played by the careless player on the losing seed, or left by the
  /// battle's exit; its finish, shown, another than the one before.
  Ref<ArenaFinishPanel> LoseFrom(const Ref<ArenaVsPanel>& versus, bool leave, const Ref<ArenaFinishPanel>& before) {
    const Weak<SceneObject> fight = versus->FindChild("btnlist/btn_fight");
    WaitUntil("the versus page", [&] {
      ExpectNoReviveOffered();
      return versus->page_status() == ArenaVsPanel::kVersusPage && UIManager::IsCanInput(fight);
    });
    sandbox::SeedFights(kLosingSeed);
    RunFor(0.5);
    // A tap that a message took is made again; a re-fight starts its battle in the scene of the last.
    const size_t attacks = sandbox.game.Requests<PackArena::C2M_ARENA_START_PK>().size();
    const size_t finishes_before = sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>().size();
    const auto last = PluginMM::fight->Battle();
    WaitUntil("the attack", [&] {
      ExpectNoReviveOffered();
      if (sandbox.game.Requests<PackArena::C2M_ARENA_START_PK>().size() > attacks) return true;
      if (UIManager::IsCanInput(fight)) Click(CenterOf(fight));
      RunFor(0.6);
      return false;
    });
    WaitUntil("the arena's battle", [&] {
      const auto battle = PluginMM::fight->Battle();
      return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded() && battle && battle != last &&
             !battle->IsEnd;
    });
    if (leave) {
      RunFor(1);
      Tap("btn_exit");
      Tap(WaitForNode("tn_exit_game"));
      Tap(WaitForNode("btn1"));
    } else {
      EXPECT_FALSE(sandbox::Player(sandbox::Player::Style::kCareless).PlayBattle().is_win);
    }
    Ref<ArenaFinishPanel> finish;
    WaitUntil("the finish", [&] {
      ExpectNoReviveOffered();
      finish = Shown<ArenaFinishPanel>();
      return finish && finish != before && finish->Visible() &&
             UIManager::IsCanInput(finish->FindChild("bg_bottom/btn_group/btn_fight_again"));
    });
    // The battle's one finish ended it: the client quits nothing after it, and revives nothing.
    RunFor(1);
    ExpectNoReviveOffered();
    const auto finishes = sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>();
    std::set<int32_t> sent;  // A finish sent again while unacknowledged has the same number.
    for (size_t i = finishes_before; i < finishes.size(); ++i) sent.insert(*finishes[i]->packet_seq_id);
    EXPECT_EQ(sent.size(), 1U);
    if (!finishes.empty()) EXPECT_EQ(finishes.back()->is_quit.value_or(false), leave);
    return finish;
  }

  /// On the opponents' page, the robot chosen by a tap on its row and beaten by taps; the finish's confirmation leads
  /// to the town, which opens the arena's home, the opponents and Silver's first reward.
  void WinOverTheRobotByTaps(const Ref<ArenaVsPanel>& opponents) {
    PluginMM::fight->SetTeachedPaoPaoItem(true);
    PluginMM::fight->SetTeachedAddHpItem(true);
    const auto robot = model().arena_info->enemies->Find([](const auto& enemy) { return enemy->is_robot == 1; });
    ASSERT_TRUE(robot);
    const Weak<List> rows = opponents->FindChild<List>("state_select/content");
    rows->MoveToItem(Value(robot), true, false);
    RunFor(0.5);
    // Right of the row's middle at the height of its name, where only the row takes a press.
    const Weak<SceneObject> row = rows->FindItemByData(Value(robot));
    const Vector2 middle = CenterOf(row);
    const Vector2 name = CenterOf(mygui_ext::FindChild(row, "topinfo/player_name"));
    Click({2 * middle.x - name.x, name.y});
    WaitUntil("the robot chosen", [&] { return rows->GetFirstSelectedData().As<PackArena::ArenaEnemy>() == robot; });
    Tap(opponents->FindChild("btnlist/btn_fight"));
    WaitUntil("the versus page", [&] { return opponents->page_status() == ArenaVsPanel::kVersusPage; });
    sandbox::SeedFights(1);
    RunFor(0.5);
    Tap(opponents->FindChild("btnlist/btn_fight"));
    WaitUntil("the arena's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
    ASSERT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);
    const Ref<ArenaFinishPanel> finish = WaitForPanel<ArenaFinishPanel>();
    WaitUntil("the finish", [&] { return finish->Visible(); });
    Tap("btn_confirm");
    const Ref<ArenaFirstRewardPanel> reward = WaitForPanel<ArenaFirstRewardPanel>();
    EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_NORMAL_MCITY);
    // The arena's windows come back with it, whichever of the three is ready first, and the reward lies over them.
    const Ref<IPanel> home = WaitForPanel<ArenaMainPanel>();
    const Ref<IPanel> opponents_again = WaitForPanel<ArenaVsPanel>();
    for (const Ref<IPanel>& over : UIChain::GetPanelListOverPanel(reward)) {
      EXPECT_NE(over, home);
      EXPECT_NE(over, opponents_again);
    }
    EXPECT_EQ(*Standing()->arena_level, 2);
  }

  /// The day's attacks all used, on the sandbox's counter and on the client's.
  void UseAllTickets() {
    sandbox.game.ForEachSession([](sandbox::Session& session) {
      const auto tickets = sandbox::AccountOf(session).counters->Get(1);
      tickets->count = tickets->now_storeup_count;
    });
    const auto tickets = PluginMM::conter->GetCounter(1);
    tickets->count = tickets->now_storeup_count;
  }

  /// The day's arena tickets used, as the sandbox counts them.
  int32_t TicketsUsed() {
    int32_t used = 0;
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { used = *sandbox::AccountOf(session).counters->Get(1)->count; });
    return used;
  }

  Ref<sandbox::ArenaStanding> Standing() {
    Ref<sandbox::ArenaStanding> copy;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      copy = CPBDecode::FromPayload<sandbox::ArenaStanding>(
          CPBEncode::ToPayload(sandbox::SubjectOf<sandbox::ArenaStanding>(session)));
    });
    return copy;
  }
};

}  // namespace dravik
