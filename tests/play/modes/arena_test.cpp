// The arena from the mode hub, against the sandbox's ladder: the season's carry-over shown once, the arena's home, and
// an attack fought to its end, which moves the standing.

#include "battle/screen/fight_panel.h"
#include "features/role/profile/role_info_panel.h"
#include "features/task/daily/daily_task_control.h"
#include "resource/lang/lang.h"
#include "tests/play/modes/arena_play.h"
#include "ui/common/notice/notice_panel.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackArena;

/// The honour that a won attack brings, and the forge whose draw honour pays for.
constexpr int32_t kHonourOfWin = 20;
constexpr int32_t kForge = 1;
/// The refusal of a draw for want of honour.
constexpr int32_t kTooLittleHonour = 4606;
/// The refusal of a second reward of the class in a day.
constexpr int32_t kDayRewardTaken = 4951;

/// A window that shows the money bar, for its honour.
class HonourBar : public MyPanel2 {
 public:
  HonourBar() : MyPanel2({.tree = "common_sub_views"}) {}

  const Ref<MoneyBarLogic> money = AddChild<MoneyBarLogic>("money_bar");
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

/// The profile's arena row names the class that the arena shows, which the character carries from the login on, and
/// the arena's score beside it.
TEST_F(ArenaPlay, TheProfileShowsTheArenasClassAndScore) {
  ReachHome();
  WaitUntil("the arena's record", [] { return model().arena_info != nullptr; });
  const ChArenaInfo& arena = *model().arena_info->arena;
  EXPECT_EQ(PluginMM::character->model->Character->arena_level, *arena.arena_level);
  EXPECT_EQ(PluginMM::character->model->Character->max_arena_level, *arena.max_arena_level);
  OpenRoleInfo();
  WaitUntil("the arena's row", [&] {
    return TextOf("item_arena_rank/text") ==
           DB::ArenaLevelMap[*arena.arena_level]->title + "#578" + ToText(*arena.score);
  });
}

/// A won attack on the robot: +300, the class of Silver first reached, which the character's class follows, one ticket
/// used, and the opponent offered again with a new timestamp.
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
  EXPECT_EQ(role->arena_level, 2);
  EXPECT_EQ(role->max_arena_level, 2);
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
  // The attack is the day's arena task, done with one.
  WaitUntil("the arena's daily task done", [] {
    const auto task = PluginMM::dailytask->model->tasklist.Find([](const auto& each) { return each->id == 30104; });
    return task && task->status == DailyTaskModel::STATUS_DONE && task->value == 1;
  });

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
  // The day's honour draws are counted, and start again at midnight.
  WaitUntil("the draw counted", [&] { return forge.GetHonorTimes(kForge) == 1; });
  AdvanceServerClock(sandbox::kDay - TimeUtils::GetServerTimeSec() % sandbox::kDay + 1);
  Network::SendProbuf<PackGetEquip::C2M_GET_EQUIP_GET_BASE_INFO>();
  WaitUntil("the count started again", [&] { return forge.GetHonorTimes(kForge) == 0; });
}

/// The class's reward of the day is paid once until midnight: a second ask is refused with its error, and the next
/// day pays again.
TEST_F(ArenaPlay, TheClasssDayRewardIsPaidOnceADay) {
  ReachHome();
  WaitUntil("the arena's record", [] { return model().arena_info != nullptr; });
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  int answers = 0;
  model().OnRecvOverDayReward.AddLisenter(Unowned([&] { ++answers; }));
  const int64_t honour = role->honor;
  model().SendC2M_ARENA_FETCH_OVER_DAY_REWARD();
  WaitUntil("the day's reward", [&] { return answers == 1; });
  const int64_t day = role->honor - honour;
  ASSERT_GT(day, 0);

  model().SendC2M_ARENA_FETCH_OVER_DAY_REWARD();
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == Lang::FindError(kDayRewardTaken); });
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(role->honor, honour + day);

  AdvanceServerClock(sandbox::kDay - TimeUtils::GetServerTimeSec() % sandbox::kDay + 1);
  model().SendC2M_ARENA_FETCH_OVER_DAY_REWARD();
  WaitUntil("the next day's reward", [&] { return answers == 2; });
  EXPECT_EQ(role->honor, honour + 2 * day);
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

  // Items are not for a battle against another player: a tap on a slot says so and opens no choice.
  const Ref<FightPanel> board = UIManager::FindPanel<FightPanel>();
  WaitUntil("the player's turn", [&] { return board->CanDrag(); });
  board->Debug_OnClick("item1");
  EXPECT_FALSE(board->IsWaitingUseEquipChoose());
  RunFor(0.6);
  const Weak<SceneObject> tip = WaitForPanel<NoticePanel>()->FindChild<List>("text_list")->GetItem(0);
  ASSERT_TRUE(tip);
  EXPECT_EQ(mygui_ext::GetText(tip), Lang::GetString("fight_cannot_use_pk"));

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
  const Ref<ArenaEnemy> rival = PluginMM::arena->model->attack_enemy();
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
  LogHook hook([&](LogLevel, std::string_view line) {
    if (line.find("no handler") != std::string_view::npos) unanswered.emplace_back(line);
  });
  AdvanceServerClock(sandbox::kDay - sandbox::ServerTimeSec() % sandbox::kDay + 60);
  WaitUntil("the new day's attacks", [] { return TextOf("btnlist/ticket/money") == "#5795/5"; });
  RunFor(0.5);
  hook.Remove();
  EXPECT_EQ(sandbox.game.Requests<PackCharacter::C2M_CHARACTERS_GET_OVERDAY_DATA>().size(), 1);
  EXPECT_THAT(unanswered, testing::IsEmpty());
  EXPECT_EQ(TextOf("btnlist/btn_fight/Text"), Lang::GetString("arena_main_tickets_ok"));
}

}  // namespace
}  // namespace dravik
