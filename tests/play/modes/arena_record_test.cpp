// The arena's record from the town's harbour: the lost defence's report and its revenge, the watch tower's collection
// and the marks of what was read; the defence's test battle and its strip of attackers; and the seeded replays.

#include "features/role/other/view_character_messages.h"
#include "sandbox/server/game/accounts/store.h"
#include "tests/play/modes/arena_play.h"
#include "ui/common/effects/icon_fly_effect.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

using namespace PackArena;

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
  RunFor(1);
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

  // Asked for all the same, the revenge taken is refused before it spends a ticket or starts a battle.
  const int32_t tickets = TicketsUsed();
  const auto avenger = Make<ArenaEnemy>([&](auto& enemy) {
    enemy.id = *log->attacker_id;
    enemy.timestamp = 0;
  });
  model().SendC2M_ARENA_START_PK(avenger, lineup, attack->fanji, false);
  WaitUntil("the second revenge", [&] { return sandbox.game.Requests<C2M_ARENA_START_PK>().size() == 2; });
  RunFor(1);
  EXPECT_EQ(TicketsUsed(), tickets);
  EXPECT_FALSE(PluginMM::fight->IsFighting);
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

/// The tower's collection flies its silver from the window's resource icon: the "+N" of the flight stands there and
/// counts what came.
TEST_F(ArenaPlay, ATowersCollectionFliesItsSilverFromTheWindow) {
  ReachHome();
  const Ref<ArenaRecordPanel> record = OpenRecord();
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Account& account = sandbox::AccountOf(session);
    sandbox::AccountChange change(session, account);
    change.AddMoney("silver", -*account.character->silver);
    change.Send();
  });
  WaitUntil("no silver", [] { return PluginMM::character->model->Character->silver == 0; });
  AdvanceServerClock(3600);  // An hour's silver.
  RunFor(1);
  Tap(record->FindChild("btn_collect"));
  const Ref<IconFlyEffectPanel> flights = Shown<IconFlyEffectPanel>();
  ASSERT_TRUE(flights);
  const Weak<SceneObject> number = flights->FindChild("node_num");
  WaitUntil("the flight's number", [&] { return number->IsActiveSelf(); });
  EXPECT_EQ(number->rectTransform()->AnchoredPosition(), FlyingIcons::ToPanelPos(record->GetResIconObject()));
  WaitUntil("the silver", [] { return PluginMM::character->model->Character->silver > 0; });
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(number, "add_num")),
            ToText(PluginMM::character->model->Character->silver));
  WaitUntil("the flight's end", [&] { return !number->IsActiveSelf(); });
}

/// The opponent's head on a log's row opens that player's profile by the key the row's look carries.
TEST_F(ArenaPlay, TheOpponentsHeadOpensTheirProfile) {
  ReachHome();
  const Ref<ArenaRecordPanel> record = OpenRecord();
  const Weak<SceneObject> lost = LostDefenceRow(record);
  ASSERT_TRUE(lost);
  const Ref<ArenaPkLog> log = mygui_ext::FindData<ArenaPkLog>(lost);
  Tap(mygui_ext::FindChild(lost, "head"));
  using PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER;
  WaitUntil("the profile asked for", [&] { return !sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER>().empty(); });
  const std::string key = sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER>()[0]->unique_key.value_or("");
  const sandbox::OtherPlayer* attacker = sandbox::FindOtherPlayer(key);
  ASSERT_TRUE(attacker) << key;
  EXPECT_EQ(attacker->account.character->nick.value_or(""), *log->attacker_info->nick);
}

/// Left by the back key, the record marks the attacks read; read already, its close button sends nothing.
TEST_F(ArenaPlay, LeavingTheRecordMarksTheAttacksReadOnce) {
  ReachHome();
  const Ref<ArenaRecordPanel> record = OpenRecord();
  const int32_t last = model().arena_log_base->last_attacked;
  PressBack();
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

/// The log's entry of the player's own attack holds the line-up that fought it, whose heroes and power its report
/// draws on the player's side.
TEST_F(ArenaPlay, TheOwnAttacksEntryShowsTheLineUpThatFought) {
  ReachHome();
  ASSERT_TRUE(WinAgainstTheRobot());
  WaitUntil("the finish", [] { return model().arena_finish_info != nullptr; });
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_ARENA);
  Array<int32_t> fought;
  int32_t power = 0;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const sandbox::Account& account = sandbox::AccountOf(session);
    const auto heroes = sandbox::HeroesOf(account, sandbox::FindLineup(account, lineup->id));
    for (const auto& hero : heroes) fought.push_back(hero->hero_id);
    power = sandbox::PowerOf(heroes);
  });
  ASSERT_EQ(fought.size(), 5);
  ASSERT_GT(power, 0);

  Network::SendProbuf(Make<C2M_ARENA_GET_PK_LOG>([](auto& r) { r.timestamp = 0; }));
  const int32_t own = model().arena_info->arena->id;
  Ref<ArenaPkLog> attack;
  WaitUntil("the attack's entry", [&] {
    const auto& log = model().arena_log_list;
    attack = log ? log->pk_logs->Find([&](const auto& entry) { return entry->attacker_id == own; }) : nullptr;
    return attack != nullptr;
  });
  // The first won battle is the arena's, which brings no offer of the first won stage.
  sandbox.game.ForEachSession([](sandbox::Session& session) { EXPECT_FALSE(sandbox::StoreOf(session).diy_gift); });
  EXPECT_EQ(*attack->attacker_result->hero_ids, fought);
  EXPECT_EQ(*attack->attacker_result->fc, power);

  const Ref<ArenaRecordTipsPanel> report = ArenaRecordTipsPanel::ShowPanel(attack);
  WaitUntil("the report", [&] { return report->Visible(); });
  EXPECT_EQ(report->FindChild<List>("state_vs/self/teamcontent/teamlist")->ItemCount(), 5);
  EXPECT_EQ(mygui_ext::GetText(report->FindChild("state_vs/self/topinfo/power/Text")), ToText(power));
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
  // The server follows no test battle: none of its requests is sent.
  EXPECT_TRUE(sandbox.game.Requests<PackFight::C2M_GAME_START>().empty());
  EXPECT_TRUE(sandbox.game.Requests<PackFight::C2M_FIGHT_CHECK>().empty());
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

/// A long swipe past the first line-up or the last keeps the line-up, its tab and its power, and starts no scroll.
TEST_F(ArenaPlay, TheTestsStripStartsNoScrollOnASwipePastEitherEnd) {
  const Ref<FightVsPanel> test = OpenTheDefencesTest();
  RunFor(1);
  const Array<Ref<ZhenRongDetail>> teams = PluginMM::zhenrong->model->zhenrongData->GetNormalZhenronglist();
  ASSERT_GE(teams.size(), 2);
  const Weak<List> strip = test->FindChild<List>("state_vs/self/teamcontent/teamlist");
  const Weak<List> tabs = test->FindChild<List>("state_vs/self/zhenrong_info/zhenrong_selecttab");
  const Weak<ScrollRect> view = test->FindChild<ScrollRect>("state_vs/self/teamcontent");
  const struct {
    int card;
    float way;  // Rightwards past the first, leftwards past the last.
  } cases[] = {{0, 1.0F}, {static_cast<int>(teams.size()) - 1, -1.0F}};
  for (const auto& c : cases) {
    Tap(tabs->GetItem(c.card));
    RunFor(1);
    ASSERT_EQ(test->cur_zhenrong(), teams[c.card]) << c.card;
    const Vector2 middle = CenterOf(strip->GetItem(c.card));
    const Vector2 from{middle.x - c.way * 220, middle.y};
    Drag(from, {from.x + c.way * 440, from.y}, 8);
    EXPECT_FALSE(view->IsMoveTo()) << c.card;
    for (int tab = 0; tab < tabs->ItemCount(); ++tab) {
      EXPECT_EQ(tabs->GetItem(tab)->GetComponent<Toggle>()->isOn(), tab == c.card) << c.card << " " << tab;
    }
    EXPECT_EQ(test->cur_zhenrong(), teams[c.card]) << c.card;
    const int32_t power = teams[c.card]->fight_capacity;
    EXPECT_EQ(test->FindChild("state_vs/self/topinfo/power")->IsActiveSelf(), power != 0) << c.card;
    if (power != 0) EXPECT_EQ(mygui_ext::GetText(test->FindChild("state_vs/self/topinfo/power/Text")), ToText(power));
  }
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
