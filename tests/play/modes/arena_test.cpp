// The arena from the mode hub, against the sandbox's ladder: the season's carry-over shown once, the arena's home, and
// an attack fought to its end, which moves the standing.

#include "sandbox/server/arena.h"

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
#include "data/db/tables/mode.h"
#include "data/db/tables/summon.h"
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
#include "features/arena/arena_finish_panel.h"
#include "features/arena/arena_first_reward_panel.h"
#include "features/arena/arena_jicheng_panel.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/arena_record_panel.h"
#include "features/arena/arena_record_tips_panel.h"
#include "features/arena/arena_vs_panel.h"
#include "features/arena/fight_vs_panel.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/gift/gift_panels.h"
#include "features/hero/hero_info.h"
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
#include "features/task/task_control.h"
#include "features/task/task_messages.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/dispatch/network.h"
#include "net/records/character_messages.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "resource/managers/partical_instance.h"
#include "sandbox/player/player.h"
#include "sandbox/server/fights.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/players.h"
#include "sandbox/server/tasks.h"
#include "tests/play/modes/home_without_town.h"
#include "tests/play/modes/rival_match.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackArena;

constexpr int32_t kArenaCard = 2;
/// A seed on which the careless player loses to the opponent preselected.
constexpr uint32_t kLosingSeed = 3;
constexpr int32_t kFirstTitle = 1;
/// The first title's "Win 2 arena battles", whose way is the arena.
constexpr int32_t kArenaTask = 20013;
/// The honour that a won attack brings, and the forge whose draw honour pays for.
constexpr int32_t kHonourOfWin = 20;
constexpr int32_t kForge = 1;
/// The refusal of a draw for want of honour.
constexpr int32_t kTooLittleHonour = 4606;

/// A window that shows the money bar, for its honour.
class HonourBar : public MyPanel2 {
 public:
  HonourBar() : MyPanel2({.tree = "common_sub_views"}) {}

  const Ref<MoneyBarLogic> money = AddChild<MoneyBarLogic>("money_bar");
};

class ArenaPlay : public PlayTest {
 public:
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
  Ref<ArenaEnemy> WinAgainstTheRobot() {
    PluginMM::fight->SetTeachedPaoPaoItem(true);
    PluginMM::fight->SetTeachedAddHpItem(true);
    WaitUntil("the arena's record", [] { return model().arena_info != nullptr; });
    const Ref<ArenaEnemy> rival =
        model().arena_info->enemies->Find([](const auto& enemy) { return enemy->is_robot == 1; });
    const Ref<ZhenRongDetail> lineup =
        PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA);
    EXPECT_TRUE(lineup);
    if (!rival || !lineup) return nullptr;
    sandbox::SeedFights(1);
    PluginMM::arena->_enterscene_zhenrong = lineup;
    PluginMM::arena->_enterscene_enemy = rival;
    model().SendC2M_ARENA_START_PK(rival->id, rival->timestamp, PluginMM::zhenrong->model->GetZhenrongSendData(lineup),
                                   nullptr, false);
    WaitUntil("the arena's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
    EXPECT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);
    return rival;
  }

  /// The log's row of the lost defence.
  static Weak<SceneObject> LostDefenceRow(const Ref<ArenaRecordPanel>& record) {
    const Weak<SceneObject> list = record->FindChild("record/scroll/list");
    for (const Ref<SceneObject>& row : list->Children()) {
      const auto log = mygui_ext::FindData<ArenaPkLog>(row);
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
    const size_t attacks = sandbox.game.Requests<C2M_ARENA_START_PK>().size();
    const size_t finishes_before = sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>().size();
    const auto last = PluginMM::fight->Battle();
    WaitUntil("the attack", [&] {
      ExpectNoReviveOffered();
      if (sandbox.game.Requests<C2M_ARENA_START_PK>().size() > attacks) return true;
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
    WaitUntil("the robot chosen", [&] { return rows->GetFirstSelectedData().As<ArenaEnemy>() == robot; });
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
    WaitForPanel<ArenaFirstRewardPanel>();
    EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_NORMAL_MCITY);
    EXPECT_TRUE(UIManager::FindPanel<ArenaMainPanel>());
    EXPECT_TRUE(UIManager::FindPanel<ArenaVsPanel>());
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

  Ref<sandbox::ArenaStanding> Standing() {
    Ref<sandbox::ArenaStanding> copy;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      copy = CPBDecode::FromPayload<sandbox::ArenaStanding>(
          CPBEncode::ToPayload(sandbox::SubjectOf<sandbox::ArenaStanding>(session)));
    });
    return copy;
  }
};

TEST_F(ArenaPlay, TheCarryOverShowsOnceAndThenTheArenasHome) {
  ReachHome();
  const Ref<ArenaMainPanel> home = OpenHome();
  EXPECT_EQ(TextOf("arena_info/cup_progress/text"), "700/1000");
  // The player's class, Bronze, in the middle of the ladder, with the class's bar.
  const Weak<List> ladder = home->FindChild<List>("arena_info/scroll_rect_arena/content");
  Weak<SceneObject> own;  // The one class that carries the bar.
  for (int i = 0; i < ladder->ItemCount(); ++i) {
    if (mygui_ext::FindChild(ladder->GetItem(i), "process_bar")->IsActiveSelf()) own = ladder->GetItem(i);
  }
  ASSERT_TRUE(own);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(own, "level/title/text")), "Bronze");
  // Bronze is the ladder's first class, so the view shows it as far to the middle as the ladder's start lets it.
  const Weak<SceneObject> view = home->FindChild("arena_info/scroll_rect_arena");
  EXPECT_LT(std::abs(CenterOf(own).x - CenterOf(view).x), view->rectTransform()->Size().x / 2);
  // The lost attack on the base is unread, and the harbour glows.
  EXPECT_TRUE(PluginMM::arena->IsBaseAttacked());
  const auto glows = home->FindChild("team_info/port_name/harbor")->GetComponentsInChildren<ParticalInstance>();
  EXPECT_TRUE(std::ranges::any_of(glows, [](const auto& effect) { return effect->res_id == 404266; }));
}

/// A won attack on the robot: +300, the class of Silver first reached, one ticket used, and the opponent offered again
/// with a new timestamp.
TEST_F(ArenaPlay, AWonAttackMovesTheStandingAndUsesATicket) {
  ReachHome();
  WaitUntil("the arena's record", [] { return model().arena_info != nullptr; });
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  const int64_t silver = role->silver;
  const int64_t iron = role->iron;
  const Ref<ArenaEnemy> rival = WinAgainstTheRobot();
  ASSERT_TRUE(rival);
  const auto attacks = sandbox.game.Requests<C2M_ARENA_START_PK>();
  ASSERT_EQ(attacks.size(), 1);
  EXPECT_EQ(*attacks[0]->zhenrong_id,
            PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA)->id);

  WaitUntil("the finish", [] { return model().arena_finish_info != nullptr; });
  const auto& finish = *model().arena_finish_info;
  EXPECT_EQ(*finish.end_type, 1);
  EXPECT_EQ(finish.new_dt->score - finish.old_dt->score, 300);
  EXPECT_TRUE(finish.is_first_reach_lv.value_or(false));
  EXPECT_FALSE(finish.refight);
  // The win's silver and iron are the character's, which the money bars show, and none of them lies in the bag.
  const auto won = [&](int32_t item) {
    const auto entry = finish.equips->Find([&](const auto& e) { return static_cast<int32_t>(*e->equip_id) == item; });
    return entry ? int64_t{*entry->num} : 0;
  };
  EXPECT_EQ(won(EquipDefs::FUNCTION_EQUIP_ID_SILVER), 2000);
  EXPECT_GT(won(EquipDefs::FUNCTION_EQUIP_ID_IRON), 0);
  EXPECT_EQ(role->silver - silver, 2000);
  EXPECT_EQ(role->iron - iron, won(EquipDefs::FUNCTION_EQUIP_ID_IRON));
  EXPECT_EQ(PluginMM::package->model->GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_SILVER), 0);
  EXPECT_EQ(PluginMM::package->model->GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_IRON), 0);
  const Ref<sandbox::ArenaStanding> standing = Standing();
  EXPECT_EQ(*standing->score, 1000);
  EXPECT_EQ(*standing->arena_level, 2);
  EXPECT_EQ(*standing->max_arena_level, 2);
  const auto tickets = PluginMM::conter->GetCounter(1);
  ASSERT_TRUE(tickets);
  EXPECT_EQ(*tickets->count, 1);
  EXPECT_EQ(*tickets->now_storeup_count, 5);
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const auto kept = sandbox::AccountOf(session).counters->Get(1);
    EXPECT_EQ(*kept->count, 1);
    EXPECT_EQ(*kept->now_storeup_count, 5);
  });
  const auto renewed = model().arena_info->enemies->Find([&](const auto& enemy) { return enemy->id == rival->id; });
  ASSERT_TRUE(renewed);
  EXPECT_NE(renewed, rival);

  // The finish shows the score's rise, and its confirmation leaves for the town, which opens the arena again with the
  // class's first reward.
  const Ref<ArenaFinishPanel> result = WaitForPanel<ArenaFinishPanel>();
  // The rewards come hidden, and are revealed one after another in their order before the score rises.
  const Weak<List> rewards = result->FindChild<List>("reward/win/rewards/list");
  ASSERT_GE(rewards->ItemCount(), 2);
  // Honour first, though the sandbox lists it after the money.
  const Ref<entity::EquipItem> first =
      mygui_ext::GetData(mygui_ext::FindChild(rewards->GetItem(0), "itembox")).As<entity::EquipItem>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->equip_id, 21010004);
  const Weak<SceneObject> score = result->FindChild("season_info/content/season/jifen_info/Text");
  std::vector<int> revealed;  // How many lead the list shown, each time that changes; only a lead is ever shown.
  WaitUntil("every reward revealed", [&] {
    int lead = 0;
    for (int i = 0; i < rewards->ItemCount(); ++i) {
      const bool shown = mygui_ext::FindChild(rewards->GetItem(i), "itembox")->IsActiveSelf();
      EXPECT_TRUE(!shown || lead == i) << "reward " << i << " shown before the one ahead of it";
      if (shown) ++lead;
    }
    if (revealed.empty() || revealed.back() != lead) revealed.push_back(lead);
    EXPECT_TRUE(lead == rewards->ItemCount() || mygui_ext::GetText(score).empty()) << "the score rose first";
    return lead == rewards->ItemCount();
  });
  // Looked at every frame: none at first, then one more each time.
  std::vector<int> one_by_one(rewards->ItemCount() + 1);
  std::iota(one_by_one.begin(), one_by_one.end(), 0);
  EXPECT_EQ(revealed, one_by_one);
  WaitUntil("the score's rise", [] { return TextOf("jifen_info/Text") == "+300"; });
  Tap("btn_confirm");
  const Ref<ArenaMainPanel> home = WaitForPanel<ArenaMainPanel>();
  WaitUntil("the arena again", [&] { return home->Visible(); });
  EXPECT_EQ(TextOf("arena_info/cup_progress/text"), "1000/1500");
  // Silver reached for the first time shows its reward.
  WaitForPanel<ArenaFirstRewardPanel>();
  WaitUntil("the first reward", [] { return TextOf("level/title/text") == "Silver"; });
}

/// The honour that a win brings is the character's: the honour bar rises by it, and the forge's draw paid in honour,
/// refused while the honour fell short, is paid with it; none of it lies in the bag.
TEST_F(ArenaPlay, AWinsHonourRaisesTheHonourBarAndPaysForTheForgesHonourDraw) {
  ReachHome();
  WaitUntil("the pools", [] { return PluginMM::equip_summon->model->SummonPoolList != nullptr; });
  const int32_t price = DB::EquipPoolMap[kForge]->honor_num_for_1;
  ASSERT_GT(price, kHonourOfWin);
  // The honour held falls short of a draw by the win's honour.
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    change.AddMoney("honor", price - kHonourOfWin);
    change.Send();
  });
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  WaitUntil("the honour held", [&] { return role->honor == price - kHonourOfWin; });
  const auto honour_bar = [] {
    const Ref<HonourBar> bar = ShowNew<HonourBar>();
    WaitUntil("the honour bar", [&] { return bar->Visible(); });
    bar->money->set_mask(MoneyMask::Honor);
    const Weak<SceneObject> entry = mygui_ext::FindChild(bar->sceneObject(), "honor_item");
    EXPECT_TRUE(entry->IsActiveSelf());
    const std::string shown = mygui_ext::GetText(mygui_ext::FindChild(entry, "Text"));
    bar->Hide();
    return shown;
  };
  EXPECT_EQ(honour_bar(), ToText(price - kHonourOfWin));
  EquipSummonModel& forge = *PluginMM::equip_summon->model;
  forge.SummonOne(kForge, false, false, true);
  WaitUntil("the draw refused", [] { return BaseMM::notice->LastTip() == Lang::FindError(kTooLittleHonour); });

  ASSERT_TRUE(WinAgainstTheRobot());
  WaitUntil("the finish", [] { return model().arena_finish_info != nullptr; });
  const auto won = model().arena_finish_info->equips->Find(
      [](const auto& entry) { return static_cast<int32_t>(*entry->equip_id) == EquipDefs::FUNCTION_EQUIP_ID_HONOR; });
  ASSERT_TRUE(won);
  EXPECT_EQ(*won->num, kHonourOfWin);
  WaitUntil("the honour won", [&] { return role->honor == price; });
  EXPECT_EQ(PluginMM::package->model->GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_HONOR), 0);
  Tap(WaitForPanel<ArenaFinishPanel>()->FindChild("btn_confirm"));
  const Ref<ArenaMainPanel> home = WaitForPanel<ArenaMainPanel>();
  WaitUntil("the arena again", [&] { return home->Visible(); });
  EXPECT_EQ(honour_bar(), ToText(price));

  bool drawn = false;
  forge.EventSummonOneHero.AddLisenter(Unowned([&](Ref<PackGetEquip::M2C_GET_EQUIP_ONE_EQUIP>) { drawn = true; }));
  forge.SummonOne(kForge, false, false, true);
  WaitUntil("the draw paid in honour", [&] { return drawn && role->honor == 0; });
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { EXPECT_EQ(*sandbox::AccountOf(session).character->honor, 0); });
}

/// The opponents by taps: the first preselected while the attack line-up is the stronger, else the second; its
/// versus page; and an attack that names the opponent, its timestamp and the attack line-up.
TEST_F(ArenaPlay, TheOpponentsWindowAttacksThePreselectedOpponent) {
  ReachHome();
  PluginMM::fight->SetTeachedPaoPaoItem(true);
  PluginMM::fight->SetTeachedAddHpItem(true);
  const Ref<ArenaVsPanel> opponents = OpenOpponents();
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA);
  ASSERT_TRUE(lineup);
  const auto& enemies = *model().arena_info->enemies;
  const Ref<ArenaEnemy> expected = enemies[0]->fight_capacity < lineup->fight_capacity ? enemies[0] : enemies[1];
  const Ref<ArenaEnemy> chosen =
      opponents->FindChild<List>("state_select/content")->GetFirstSelectedData().As<ArenaEnemy>();
  EXPECT_EQ(chosen, expected);
  EXPECT_EQ(TextOf("btnlist/ticket/money"), "#5795/5");

  Tap("btn_fight");
  WaitUntil("the versus page", [&] { return opponents->page_status() == ArenaVsPanel::kVersusPage; });
  EXPECT_EQ(opponents->enemy_data(), chosen);
  EXPECT_EQ(mygui_ext::GetText(opponents->FindChild("state_vs/other/topinfo/player_name")), *chosen->nick);
  sandbox::SeedFights(1);
  RunFor(0.5);
  Tap("btn_fight");
  WaitUntil("the arena's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  const auto attacks = sandbox.game.Requests<C2M_ARENA_START_PK>();
  ASSERT_EQ(attacks.size(), 1);
  EXPECT_EQ(*attacks[0]->arena_id, *chosen->id);
  EXPECT_EQ(*attacks[0]->zhenrong_id, lineup->id);
  EXPECT_EQ(*attacks[0]->timestamp, *chosen->timestamp);
  EXPECT_FALSE(attacks[0]->fanji);
  sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle();
  WaitForPanel<ArenaFinishPanel>();
}

/// The robot chosen by a tap on its row and beaten by taps: the finish's confirmation leaves for the town, which opens
/// the arena's home, the opponents and Silver's first reward.
TEST_F(ArenaPlay, ATappedWinOverTheRobotReopensTheArenaWithTheFirstReward) {
  ReachHome();
  WinOverTheRobotByTaps(OpenOpponents());
}

/// The home without the town hides the hub's "risk" and has no main screen, and its map never leaves the island, whose
/// view hides the bottom menu: the road is the map's task strip, whose current task, the arena's, goes to the arena,
/// first on the season's carry-over. The battle leads to the town, which opens the arena again.
TEST_F(ArenaPlay, FromTheHomeWithoutTheTownTheArenasTaskLeadsToTheArenaAndItsBattleToTheTown) {
  ReachHome();
  HoldTheArenaTask();
  home_without_town::Enter(sandbox);
  RunFor(1);
  EXPECT_FALSE(IsShown("risk"));
  home_without_town::TapTaskStrip(kArenaTask);
  const Ref<ArenaJichengPanel> carry_over = WaitForPanel<ArenaJichengPanel>();
  WaitUntil("the carry-over shown", [&] { return carry_over->Visible(); });
  WaitUntil("the offer to climb", [] { return IsShown("btn_jicheng"); }, 3);
  Tap("btn_jicheng");
  WaitUntil("the climb", [] { return IsShown("btn_continue"); });
  Tap("btn_continue");
  WaitUntil("the end", [] { return IsShown("btn_ok"); });
  Tap("btn_ok");
  WaitUntil("the carry-over gone", [&] { return !carry_over->IsShow(); });
  RunFor(1);
  home_without_town::TapTaskStrip(kArenaTask);
  const Ref<ArenaMainPanel> home = WaitForPanel<ArenaMainPanel>();
  WaitUntil("the arena shown", [&] { return home->Visible(); });
  Tap("btn_check");
  const Ref<ArenaVsPanel> opponents = WaitForPanel<ArenaVsPanel>();
  WaitUntil("the select page", [&] { return opponents->page_status() == ArenaVsPanel::kSelectPage; });
  WinOverTheRobotByTaps(opponents);
}

/// Four heroes in the attack line-up start no fight.
TEST_F(ArenaPlay, AnAttackNeedsFiveHeroes) {
  ReachHome();
  const Ref<ArenaVsPanel> opponents = OpenOpponents();
  Tap("btn_fight");
  WaitUntil("the versus page", [&] { return opponents->page_status() == ArenaVsPanel::kVersusPage; });
  opponents->cur_zhenrong()->heroList[4]->clearHero();
  RunFor(0.5);
  Tap("btn_fight");
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("arena_zhenrong_less5"); });
  EXPECT_TRUE(sandbox.game.Requests<C2M_ARENA_START_PK>().empty());
  EXPECT_TRUE(opponents->IsShow());
}

/// A lost attack offers the day's two re-fights of the same opponent, each counted down on the finish, and then a grey
/// button that only says none are left. The re-fights are lost by leaving the battle.
TEST_F(ArenaPlay, ALostAttackOffersTheDaysReFightsThenAGreyButton) {
  ReachHome();
  PluginMM::fight->SetTeachedPaoPaoItem(true);
  PluginMM::fight->SetTeachedAddHpItem(true);
  const Ref<ArenaVsPanel> opponents = OpenOpponents();
  Tap("btn_fight");
  Ref<ArenaFinishPanel> finish = LoseFrom(opponents, false, nullptr);
  const Ref<ArenaEnemy> rival = PluginMM::arena->_enterscene_enemy;
  const std::string refight = "bg_bottom/btn_group/btn_fight_again";
  for (const auto& [left, grey] : {std::pair{2, false}, {1, false}, {0, true}}) {
    SCOPED_TRACE(left);
    ASSERT_TRUE(finish->FindChild(refight)->IsActiveSelf());
    EXPECT_EQ(mygui_ext::GetText(finish->FindChild(refight + "/Text")),
              Lang::GetString("arena_result_btn_refight", left, 2));
    EXPECT_EQ(finish->FindChild<Text>(refight + "/Text")->show_type(),
              grey ? GraphicShowType::Gray : GraphicShowType::Default);
    if (grey) break;
    Tap(finish->FindChild(refight));
    Ref<ArenaVsPanel> again;
    WaitUntil("the re-fight's versus page", [&] {
      again = Shown<ArenaVsPanel>();
      return again && again != opponents && again->page_status() == ArenaVsPanel::kVersusPage;
    });
    EXPECT_EQ(again->enemy_data(), rival);
    finish = LoseFrom(again, true, finish);
  }
  const auto attacks = sandbox.game.Requests<C2M_ARENA_START_PK>();
  ASSERT_EQ(attacks.size(), 3);
  EXPECT_FALSE(attacks[0]->refight.value_or(false));
  for (const int i : {1, 2}) {
    EXPECT_TRUE(attacks[i]->refight.value_or(false));
    EXPECT_EQ(*attacks[i]->arena_id, *rival->id);
  }
  // Re-fights take no ticket.
  EXPECT_EQ(*PluginMM::conter->GetCounter(1)->count, 1);
  Tap(finish->FindChild(refight));
  WaitUntil("none left", [] { return BaseMM::notice->LastTip() == Lang::GetString("arena_result_refight_none"); });
  EXPECT_EQ(sandbox.game.Requests<C2M_ARENA_START_PK>().size(), 3);
}

/// Without a ticket the attack offers one: bought from the basic shop, or from the bag used; either gives back one of
/// the day's attacks, and only then does the opponent's choice go on.
TEST_F(ArenaPlay, WithoutATicketTheAttackSellsOneOrUsesTheBagsOne) {
  ReachHome();
  const Ref<ArenaVsPanel> opponents = OpenOpponents();
  UseAllTickets();
  PluginMM::conter->model->CountersChangeEvent.Invoke();
  RunFor(0.5);
  EXPECT_EQ(TextOf("btnlist/btn_fight/Text"), Lang::GetString("arena_main_tickets_short"));
  const int64_t gold = PluginMM::character->model->Character->gold;
  Tap("btn_fight");
  Tap(WaitForNode("btn_buy"));
  WaitUntil("a ticket back", [] { return *PluginMM::conter->GetCounter(1)->count == 4; });
  const auto buys = sandbox.game.Requests<PackShop::C2M_SHOP_BUY>();
  ASSERT_EQ(buys.size(), 1);
  EXPECT_EQ(buys[0]->equip_id, EquipDefs::FUNCTION_EQUIP_ID_COUNTER_ARENA);
  EXPECT_EQ(buys[0]->use_num, 1);
  WaitUntil("paid", [&] { return PluginMM::character->model->Character->gold == gold - 30; });
  EXPECT_EQ(TextOf("btnlist/btn_fight/Text"), Lang::GetString("arena_main_tickets_ok"));
  EXPECT_EQ(opponents->page_status(), ArenaVsPanel::kSelectPage);

  // A ticket in the bag is offered for use instead.
  UseAllTickets();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    change.AddItem(EquipDefs::FUNCTION_EQUIP_ID_COUNTER_ARENA, 1);
    change.Send();
  });
  WaitUntil("the ticket in the bag",
            [] { return PluginMM::package->model->GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_COUNTER_ARENA) == 1; });
  Tap("btn_fight");
  const Ref<DaojuTipsPanel> use = WaitForPanel<DaojuTipsPanel>();
  WaitUntil("the ticket's use", [&] { return use->Visible(); });
  Tap(use->FindChild("btn1"));
  WaitUntil("a ticket back", [] { return *PluginMM::conter->GetCounter(1)->count == 4; });
  EXPECT_EQ(PluginMM::package->model->GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_COUNTER_ARENA), 0);
  EXPECT_EQ(sandbox.game.Requests<PackShop::C2M_SHOP_BUY>().size(), 1);
  EXPECT_TRUE(sandbox.game.Requests<C2M_ARENA_START_PK>().empty());
}

/// The day's attacks come back at midnight: the opponents' window, which reads its tickets as it counts down to their
/// refresh, asks once for the new day's data at its first look after midnight, and shows the sandbox's answer, the
/// counters after the day's turn.
TEST_F(ArenaPlay, TheDaysTurnGivesTheDaysAttacksBack) {
  // The server's day is a day past the device's, so that the client counts days by the server's clock. The counters
  // tell a later day by the day of the year, which a new year starts again: the test's midnight is not the year's last.
  sandbox.game.AdvanceServerClock(sandbox::kDay);
  const std::time_t tomorrow = sandbox::ServerTimeSec() + sandbox::kDay;
  std::tm date{};
  gmtime_r(&tomorrow, &date);
  if (date.tm_yday == 0) sandbox.game.AdvanceServerClock(sandbox::kDay);
  ReachHome();
  OpenOpponents();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const auto tickets = sandbox::AccountOf(session).counters->Get(1);
    tickets->count = tickets->now_storeup_count;
    session.Send(Make<PackCounters::M2C_COUNTER_UPDATE>([&](auto& r) { r.counters = Array{tickets}; }));
  });
  WaitUntil("the day's attacks used", [] { return TextOf("btnlist/ticket/money") == "#5790/5"; });
  Array<std::string> unanswered;
  const int hook = HostLog::AddHook([&](LogLevel, std::string_view line) {
    if (line.find("no handler") != std::string_view::npos) unanswered.emplace_back(line);
  });
  AdvanceServerClock(sandbox::kDay - sandbox::ServerTimeSec() % sandbox::kDay + 60);
  WaitUntil("the new day's attacks", [] { return TextOf("btnlist/ticket/money") == "#5795/5"; });
  RunFor(0.5);
  HostLog::RemoveHook(hook);
  EXPECT_EQ(sandbox.game.Requests<PackCharacter::C2M_CHARACTERS_GET_OVERDAY_DATA>().size(), 1);
  EXPECT_THAT(unanswered, testing::IsEmpty());
  EXPECT_EQ(TextOf("btnlist/btn_fight/Text"), Lang::GetString("arena_main_tickets_ok"));
}

/// The watch tower's record: the unread lost defence's losses, its report, its revenge against the attacker's
/// current standing, and the mark of the attacks read on leaving.
TEST_F(ArenaPlay, TheRecordShowsTheUnreadLossAndAvengesIt) {
  ReachHome();
  const Ref<ArenaRecordPanel> record = OpenRecord();
  EXPECT_EQ(record->LossesText(), " #571 1500 #578 50");
  EXPECT_EQ(TextOf("port_info/info/text2"),
            Format(Lang::GetString("arena_record_attacked_tip1"), " #571 1500 #578 50"));
  const Weak<SceneObject> lost = LostDefenceRow(record);
  ASSERT_TRUE(lost);
  const Ref<ArenaPkLog> log = mygui_ext::FindData<ArenaPkLog>(lost);
  Tap(lost);
  const Ref<ArenaRecordTipsPanel> tips = WaitForPanel<ArenaRecordTipsPanel>();
  EXPECT_EQ(tips->data, log);
  WaitUntil("the report", [&] { return tips->Visible(); });
  EXPECT_EQ(mygui_ext::GetText(tips->FindChild("state_vs/other/topinfo/player_name")), *log->attacker_info->nick);
  Tap(tips->FindChild("btn_exit"));
  WaitUntil("the report gone", [&] { return !tips->IsShow(); });

  // The lost defence's attacker is stronger than the account's heroes: the attack line-up takes its strength.
  const auto attacker = std::ranges::find_if(sandbox::OtherPlayers(), [&](const sandbox::OtherPlayer& player) {
    return player.account.character->nick.value_or("") == *log->attacker_info->nick;
  });
  ASSERT_NE(attacker, sandbox::OtherPlayers().end());
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA);
  ASSERT_TRUE(lineup);
  rival_match::MatchLineupTo(sandbox, lineup->id, *attacker, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE);
  PluginMM::fight->SetTeachedPaoPaoItem(true);
  PluginMM::fight->SetTeachedAddHpItem(true);
  Tap(mygui_ext::FindChild(lost, "btn_fight"));
  const Ref<ArenaVsPanel> revenge = WaitForPanel<ArenaVsPanel>();
  WaitUntil("the revenge's versus page", [&] { return revenge->page_status() == ArenaVsPanel::kVersusPage; });
  const auto asked = sandbox.game.Requests<C2M_ARENA_GET_TARGET_ARENA_INFO>();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(*asked[0]->arena_id, *log->attacker_id);
  sandbox::SeedFights(1);
  RunFor(0.5);
  Tap(revenge->FindChild("btn_fight"));
  WaitUntil("the revenge", [&] { return !sandbox.game.Requests<C2M_ARENA_START_PK>().empty(); });
  const auto attack = sandbox.game.Requests<C2M_ARENA_START_PK>()[0];
  ASSERT_TRUE(attack->fanji);
  EXPECT_EQ(*attack->fanji->id, *log->id);
  EXPECT_EQ(*attack->fanji->md5, *log->md5);

  // Won by play, the revenge is over: back through the finish and the town, the record greys the avenged defence's
  // revenge, and a tap on it only says so.
  WaitUntil("the revenge's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  ASSERT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);
  WaitUntil("the finish", [] {
    const Ref<ArenaFinishPanel> finish = Shown<ArenaFinishPanel>();
    return finish && finish->Visible();
  });
  Tap("btn_confirm");
  WaitForPanel<ArenaFirstRewardPanel>();
  WaitUntil("the town's arena", [] {
    const Ref<ArenaVsPanel> opponents = Shown<ArenaVsPanel>();
    return Shown<ArenaFirstRewardPanel>() && opponents && opponents->Visible();
  });
  EXPECT_TRUE(model().arena_log_base->revenges->Contains(*log->id));
  // The town's return may offer a gift over the arena first; the player closes it.
  RunFor(1);
  if (const Ref<DiyGiftPanel> gift = UIManager::FindPanel<DiyGiftPanel>(); gift && gift->Visible()) {
    PressBack();
    WaitUntil("the gift closed", [&] { return !gift->IsShow(); });
  }
  Tap(Shown<ArenaFirstRewardPanel>()->FindChild("btn_ok"));
  Tap(Shown<ArenaVsPanel>()->FindChild("btn_exit"));
  WaitUntil("the arena's home", [] { return !Shown<ArenaVsPanel>() && Shown<ArenaMainPanel>(); });
  RunFor(1);
  Tap("harbor");
  Ref<ArenaRecordPanel> again;
  WaitUntil("the record again", [&] {
    again = Shown<ArenaRecordPanel>();
    return again && again->Visible() && IsShown("record");
  });
  RunFor(1);
  const Weak<SceneObject> avenged = LostDefenceRow(again);
  ASSERT_TRUE(avenged);
  const Weak<SceneObject> button = mygui_ext::FindChild(avenged, "btn_fight");
  ASSERT_TRUE(button->IsActiveInHierarchy());
  for (const Weak<Graphic> graphic : button->GetComponentsInChildren<Graphic>(true)) {
    EXPECT_EQ(graphic->show_type(), GraphicShowType::Gray) << graphic->sceneObject()->name;
  }
  Tap(button);
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == Lang::GetString("arena_fanji_hasfuchou"); });
  RunFor(1);
  EXPECT_EQ(sandbox.game.Requests<C2M_ARENA_GET_TARGET_ARENA_INFO>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_ARENA_START_PK>().size(), 1);
}

/// The tower's collection: at the most silver the player may keep it only says so; where the tower's silver would
/// pass that most it asks first, and its yes collects.
TEST_F(ArenaPlay, AFullCollectSaysSoAndANearFullOneAsksFirst) {
  ReachHome();
  const Ref<ArenaRecordPanel> record = OpenRecord();
  const auto& tower =
      PluginMM::mainCity->model->GetBuildingDetail(BuildingsDefs::BUILDINGS_BUSINESS_BAY_POSITION_BASE_ID)
          ->data_watch_tower;
  const int32_t room = 10;
  AdvanceServerClock(3600);  // An hour's silver.
  ASSERT_GT(MainCityControl::GetCurrentNumInTower(tower), room);
  const auto silver_to = [this](int32_t silver) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::Account& account = sandbox::AccountOf(session);
      sandbox::AccountChange change(session, account);
      change.AddMoney("silver", silver - *account.character->silver);
      change.Send();
    });
    WaitUntil("the silver", [&] { return PluginMM::character->model->Character->silver == silver; });
  };
  const int32_t most = PluginMM::character->model->Character->max_silver;

  silver_to(most);
  Tap(record->FindChild("btn_collect"));
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("arena_tower_silver_full"); });
  EXPECT_FALSE(Shown<CommonMessagePanel>());

  silver_to(most - room);
  RunFor(3);  // The tip fades.
  Tap(record->FindChild("btn_collect"));
  const Ref<CommonMessagePanel> ask = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the question", [&] { return ask->Visible(); });
  EXPECT_EQ(mygui_ext::GetText(ask->FindChild("content")),
            Format(Lang::GetString("arena_tower_silver_nearfull"), room));
  EXPECT_TRUE(sandbox.game.Requests<PackWatchTower::C2M_WATCH_TOWER_GET_REWARD>().empty());
  Tap(ask->FindChild("btn_group/btn1"));
  WaitUntil("the collection",
            [this] { return !sandbox.game.Requests<PackWatchTower::C2M_WATCH_TOWER_GET_REWARD>().empty(); });
}

TEST_F(ArenaPlay, LeavingTheRecordMarksTheAttacksReadOnce) {
  ReachHome();
  const Ref<ArenaRecordPanel> record = OpenRecord();
  const int32_t last = model().arena_log_base->last_attacked;
  Tap(record->FindChild("btn_exit"));
  WaitUntil("marked read",
            [] { return model().arena_log_base->readed_pklog == model().arena_log_base->last_attacked; });
  const auto marks = sandbox.game.Requests<C2M_ARENA_MARK_READED>();
  ASSERT_EQ(marks.size(), 1);
  EXPECT_EQ(*marks[0]->readed_pklog, last);
  EXPECT_FALSE(PluginMM::arena->IsBaseAttacked());
  // Read already: leaving again sends nothing.
  Tap("harbor");
  WaitUntil("the record again", [&] { return record->Visible(); });
  RunFor(1);
  Tap(record->FindChild("btn_exit"));
  RunFor(1);
  EXPECT_EQ(sandbox.game.Requests<C2M_ARENA_MARK_READED>().size(), 1);
}

/// The defence's editor tries the defence against the arena's attack line-up: not with four heroes, and with five as
/// a test battle of the defence's mode, which leads home to the arena and the editor again.
TEST_F(ArenaPlay, TheDefencesTestBattleNeedsFiveAttackingHeroes) {
  const Ref<FightVsPanel> test = OpenTheDefencesTest();
  EXPECT_EQ(test->wanfa_id, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE);
  EXPECT_EQ(mygui_ext::GetText(test->FindChild("state_vs/other/Text")), Lang::GetString("commonplayer_wanfa_title2"));
  const Ref<ZhenRongDetail> attack =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA);
  ASSERT_TRUE(attack);
  EXPECT_EQ(test->cur_zhenrong(), attack);

  const Ref<ZhenRongHeroInfo> place = attack->heroList[4];
  const Ref<HeroInfo> hero = place->ch_hero;
  place->ch_hero = nullptr;
  Tap(test->FindChild("btn_fight"));
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("arena_vs_fightvs"); });
  EXPECT_TRUE(sandbox.game.Requests<PackPvpTest::C2M_PVP_TEST_START_PK>().empty());

  place->ch_hero = hero;
  RunFor(1);
  Tap(test->FindChild("btn_fight"));
  WaitUntil("the test's request", [&] { return !sandbox.game.Requests<PackPvpTest::C2M_PVP_TEST_START_PK>().empty(); });
  const auto request = sandbox.game.Requests<PackPvpTest::C2M_PVP_TEST_START_PK>()[0];
  EXPECT_EQ(*request->attack_zhenrong_id, attack->id);
  EXPECT_EQ(*request->defence_zhenrong_id, test->defence_detail->id);
  EXPECT_EQ(PluginMM::pvp_test->model->WanfaID, test->defence_detail->sort_id);
  const int32_t defence = test->defence_detail->id;

  // Won in the test's own scene, the battle is left by the box that its end shows, for home, where the arena and the
  // defence's editor open again.
  WaitUntil("the test battle", [] {
    return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded() &&
           PluginMM::scene->model->SceneBase->id == SceneDefs::SCENE_ID_PVP_TEST;
  });
  ASSERT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);
  Ref<CommonMessagePanel> leave;
  WaitUntil("the leave box", [&] {
    leave = Shown<CommonMessagePanel>();
    return leave && leave->Visible() &&
           mygui_ext::GetText(leave->FindChild("content")) == Lang::GetString("gangboss_finish_end");
  });
  Tap(leave->FindChild("btn_group/btn1"));
  WaitUntil("home", [] { return IsHome(); }, 60);
  EXPECT_NE(PluginMM::scene->model->SceneBase->id, SceneDefs::SCENE_ID_PVP_TEST);
  WaitUntil("the arena and the attack's editor", [] {
    const Ref<ArenaMainPanel> arena = Shown<ArenaMainPanel>();
    const Ref<ZhenrongPanel> editor = Shown<ZhenrongPanel>();
    return arena && arena->Visible() && editor && editor->Visible();
  });
  const Ref<ZhenrongPanel> editor = Shown<ZhenrongPanel>();
  EXPECT_EQ(editor->ZhenrongView->Wanfaid, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE);
  EXPECT_EQ(editor->ZhenrongView->CurZhenRong->id, defence);
}

/// The test's attackers are a strip of the line-ups: a short swipe of a card snaps back to its line-up, a long one
/// steps to its neighbour, whose tab lights and whose power shows.
TEST_F(ArenaPlay, TheTestsLineUpsSnapBackOnAShortSwipeAndStepOnALongOne) {
  const Ref<FightVsPanel> test = OpenTheDefencesTest();
  RunFor(1);
  const Array<Ref<ZhenRongDetail>> teams = PluginMM::zhenrong->model->zhenrongData->GetNormalZhenronglist();
  ASSERT_GE(teams.size(), 2);
  const int index = teams.IndexOf(test->cur_zhenrong());
  ASSERT_GE(index, 0);
  // Leftwards to the next, unless it is the last.
  const int next = index + 1 < teams.size() ? index + 1 : index - 1;
  const float way = next > index ? -1.0F : 1.0F;
  const Weak<List> strip = test->FindChild<List>("state_vs/self/teamcontent/teamlist");
  const Weak<List> tabs = test->FindChild<List>("state_vs/self/zhenrong_info/zhenrong_selecttab");
  const auto lit = [&] {
    Array<int> on;
    for (int tab = 0; tab < tabs->ItemCount(); ++tab) {
      if (tabs->GetItem(tab)->GetComponent<Toggle>()->isOn()) on.push_back(tab);
    }
    return on;
  };
  const auto swipe = [&](float pixels) {
    const Vector2 middle = CenterOf(strip->GetItem(index));
    const Vector2 from{middle.x - way * pixels / 2, middle.y};
    Drag(from, {from.x + way * pixels, from.y}, 8);
    RunFor(1);
  };
  // Centred as far as the strip's ends allow.
  const float middle = CenterOf(test->FindChild("state_vs/self/teamcontent")).x;
  const auto centred = [&](int card) { return std::abs(CenterOf(strip->GetItem(card)).x - middle) < 20; };
  ASSERT_TRUE(centred(index));

  swipe(30);
  EXPECT_EQ(test->cur_zhenrong(), teams[index]);
  EXPECT_EQ(lit(), Array<int>{index});
  EXPECT_TRUE(centred(index)) << "snapped back";

  swipe(440);
  EXPECT_EQ(test->cur_zhenrong(), teams[next]);
  EXPECT_EQ(lit(), Array<int>{next});
  EXPECT_TRUE(centred(next)) << "the neighbour in the middle";
}

/// Both seeded attacks on the base are recordings that play to their ends.
TEST_F(ArenaPlay, TheSeededDefencesReplayToTheirEnds) {
  ReachHome();
  PluginMM::fight->SetTeachedPaoPaoItem(true);
  PluginMM::fight->SetTeachedAddHpItem(true);
  Network::SendProbuf(Make<C2M_ARENA_GET_PK_LOG>([](auto& r) { r.timestamp = 0; }));
  WaitUntil("the log", [] { return model().arena_log_list != nullptr; });
  Array<std::string> replays;
  for (const auto& log : *model().arena_log_list->pk_logs) {
    if (log->attacked_id == model().arena_info->arena->id) replays.push_back(log->replay_id.value_or(""));
  }
  ASSERT_EQ(replays.size(), 2);
  for (const std::string& id : replays) {
    SCOPED_TRACE(id);
    ASSERT_FALSE(id.empty());
    PluginMM::fight_replay->model->GetReplayData(id, false);
    WaitUntil("the replay", [] { return PluginMM::fight->Battle() && PluginMM::fight->Battle()->IsReplay; });
    // Its end asks whether to leave.
    WaitForPanel<CommonMessagePanel>();
    PluginMM::scene->LeaveCurrentScene();
    WaitUntil("back home", [] { return IsHome(); }, 60);
  }
}

}  // namespace
}  // namespace dravik
