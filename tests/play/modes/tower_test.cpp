// The tower from the mode hub, against the sandbox's record of it: its floors, battles, offers and daily reset.

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/entity/mode.h"
#include "data/entity/tollgate.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/babel/panels/babel_panel.h"
#include "features/babel/panels/babel_res_panel.h"
#include "features/babel/panels/babel_reset_panel.h"
#include "features/babel/panels/babel_select_hero_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/vit_tip_panel.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/character.h"
#include "net/opcodes/heroes/zhenrong.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/modes/modes.h"
#include "tests/play/modes/home_without_town.h"
#include "tests/play/play.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackBabel;

constexpr int32_t kTowerCard = 7;

class TowerPlay : public PlayTest {
 public:
  TowerPlay() { sandbox.game.RecordRequests(); }

  static BabelModel& model() { return *PluginMM::babel->model; }

  /// The sandbox's tower of the one player, changed as the test needs, then sent as the tower's own answer.
  void SetTower(const std::function<void(sandbox::Tower&)>& change) {
    // After the login's own state, which would otherwise land over the changed one.
    WaitUntil("the tower's first state", [] { return model().babel_data != nullptr; });
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { change(sandbox::SubjectOf<sandbox::Tower>(session)); });
    const int32_t level = *Tower()->level;
    model().babel_data = nullptr;
    model().SendGetInfo();
    WaitUntil("the tower's state", [&] { return model().babel_data && model().babel_data->level == level; });
  }
  /// A copy of the sandbox's tower.
  Ref<sandbox::Tower> Tower() {
    Ref<sandbox::Tower> copy;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      copy = CPBDecode::FromPayload<sandbox::Tower>(CPBEncode::ToPayload(sandbox::SubjectOf<sandbox::Tower>(session)));
    });
    return copy;
  }

  /// The floor of a page's lowest entry.
  static int32_t FloorAt(std::string_view page) {
    return mygui_ext::FindData<entity::BabelBase>(mygui_ext::FindChild(FindNode(page), "stage1"))->id;
  }

  /// From home by the hub's tower card.
  Ref<BabelPanel> OpenTower() {
    Tap("risk");
    const Ref<WanfaMainPanel> hub = WaitForPanel<WanfaMainPanel>();
    WaitUntil("the hub shown", [&] { return hub->Visible(); });
    hub->FindChild<List>("scroll_rect_info/list")
        ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == kTowerCard; }), true, false);
    RunFor(0.2);
    Tap("wanfa_7");
    const Ref<BabelPanel> panel = WaitForPanel<BabelPanel>();
    WaitUntil("the tower shown", [&] { return panel->Visible(); });
    return panel;
  }
};

TEST_F(TowerPlay, AWonFloorMovesOnTiresTheTeamAndOpensTheNextFloorsLineUp) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenTower();
  Tap("btn_enter");
  // An edited line-up, which the fight button saves.
  WaitForPanel<ZhenrongPanel>()->ZhenrongView->set_ChangeFlag(true);
  Tap("btn2");
  WaitUntil("the tower's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  const auto entries = sandbox.game.Requests<C2M_BABEL_ENTRY>();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(*entries[0]->level, 1);
  // The entry carries no line-up: the server fights the one that the editor saved before it.
  const Array<OpCodes_C2S> sent = sandbox.game.RequestOpcodes();
  const int entry = sent.IndexOf(C2M_BABEL_ENTRY::kOpcode);
  const int saved = sent.IndexOf(C2S::C2M_ZHENRONG_CHANGE);
  EXPECT_GE(saved, 0);
  EXPECT_LT(saved, entry);
  EXPECT_TRUE(sandbox::Player().PlayBattle().is_win);

  const Ref<BabelResPanel> result = WaitForPanel<BabelResPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  EXPECT_EQ(TextOf("text_info/Text"), Lang::GetString("babel_tip9", "Gate of Ash"));
  EXPECT_EQ(TextOf("btn_next/Text"), Lang::GetString("babel_tip6"));
  Tap("btn_next");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor over the tower", [&] { return editor->Visible() && FindOne<BabelPanel>()->Visible(); });

  const Ref<sandbox::Tower> tower = Tower();
  EXPECT_EQ(*tower->level, 2);
  EXPECT_EQ(*tower->max_level, 2);
  ASSERT_TRUE(tower->heros_hp);
  EXPECT_EQ(tower->heros_hp->size(), 5);
  for (const auto& [hero, share] : tower->heros_hp) EXPECT_EQ(share, 7500) << hero;
  // The editor's picker draws each tired hero's bar at three quarters.
  const Ref<HeroInfo> hero = PluginMM::hero->model->GetHeroinfo(tower->heros_hp->KeyAt(0));
  EXPECT_EQ(model().GetHeroHp(hero), RoundToInt(0.75F * static_cast<float>(hero->ch_info->attrs->max_hp)));

  Tap(editor->FindChild("btn_exit"));
  WaitUntil("the editor closed", [&] { return !editor->IsShow(); });
  Tap(FindOne<BabelPanel>()->FindChild("btn_exit"));
  WaitUntil("home", [] { return IsHome(); });
}

/// From the home without the town the road is the map's task strip: its current task, the second title's visit of the
/// tower, opens the tower and is done by it; a won floor goes on to the next floor's line-up over the tower.
TEST_F(TowerPlay, FromTheHomeWithoutTheTownTheTowersTaskLeadsToTheTowerAndItsFloors) {
  constexpr int32_t kSecondTitle = 2;
  constexpr int32_t kTowerTask = 20021;
  ReachHome();
  sandbox::SeedFights(1);
  home_without_town::HoldTitleTasks(sandbox, kSecondTitle, {{kTowerTask, TaskModel::TASK_NOT_DO_STATUS}}, 1);
  home_without_town::Enter(sandbox);
  RunFor(1);
  const Weak<SceneObject> risk = FindNode("risk");
  EXPECT_FALSE(risk && risk->IsActiveInHierarchy());
  home_without_town::TapTaskStrip(kTowerTask);
  const Ref<BabelPanel> tower = WaitForPanel<BabelPanel>();
  WaitUntil("the tower shown", [&] { return tower->Visible(); });
  // Done by the visit, and then claimed at once, as every title task is.
  WaitUntil("the visit claimed",
            [] { return PluginMM::task->model->GetChTask(kTowerTask)->status == TaskModel::TASK_OVER_STATUS; });

  Tap("btn_enter");
  WaitForPanel<ZhenrongPanel>();
  Tap("btn2");
  WaitUntil("the tower's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  EXPECT_TRUE(sandbox::Player().PlayBattle().is_win);
  const Ref<BabelResPanel> result = WaitForPanel<BabelResPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  Tap("btn_next");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor over the tower", [&] { return editor->Visible() && FindOne<BabelPanel>()->Visible(); });
  EXPECT_EQ(*Tower()->level, 2);
}

// A login during a floor's battle sends the player back into it, even when the server began another battle since, as
// one interrupted after an earlier login: the floor's battle is the one under way again, and its finish is the tower's.
TEST_F(TowerPlay, AFloorsBattleThatALoginSendsAgainIsFinishedByTheTower) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenTower();
  Tap("btn_enter");
  Tap(WaitForPanel<ZhenrongPanel>()->FindChild("btn2"));
  WaitUntil("the tower's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  const Weak<fight::Battle> first = PluginMM::fight->Battle();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::BeginFight(session, sandbox::kPractice, sandbox::kPracticeScene, sandbox::SampleFight(2));
  });
  // The battle's reconnect fails, and the retry logs in afresh.
  sandbox.game.On(C2S::C2B_CHARACTER_CHARACTER_LOGIN, [](sandbox::Session&, auto&) {});
  sandbox.game.ForEachSession(&sandbox::Session::Close);
  {
    const ExpectedErrors errors;
    WaitForNode("btns_list/btn2");
  }
  sandbox.game.On(C2S::C2B_CHARACTER_CHARACTER_LOGIN, nullptr);
  Tap("btns_list/btn2");
  EnterGame();
  WaitUntil("the floor's battle again", [&] {
    const Weak<fight::Battle> again = PluginMM::fight->Battle();
    return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded() && again && again != first;
  });
  EXPECT_TRUE(sandbox::Player().PlayBattle().is_win);
  const Ref<BabelResPanel> result = WaitForPanel<BabelResPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  EXPECT_EQ(*Tower()->level, 2);
}

TEST_F(TowerPlay, ALostFloorGoesHomeWhichReopensTheTowerWithItsTeamDownAndRefused) {
  ReachHome();
  OpenTower();
  Tap("btn_enter");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  Tap(editor->FindChild("btn2"));
  WaitUntil("the tower's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  PluginMM::fight->LeaveFight_GangBoss();

  WaitUntil("home", [] { return IsHome(); });
  const Ref<BabelPanel> tower = WaitForPanel<BabelPanel>();
  WaitUntil("the tower again", [&] { return tower->Visible(); });
  EXPECT_FALSE(model().Showpanel);
  const Ref<sandbox::Tower> lost = Tower();
  EXPECT_EQ(*lost->level, 1);
  for (const auto& [hero, share] : lost->heros_hp) EXPECT_EQ(share, 0) << hero;
  const Ref<HeroInfo> fallen = PluginMM::hero->model->GetHeroinfo(lost->heros_hp->KeyAt(0));
  EXPECT_EQ(model().GetHeroHp(fallen), 0);

  // The editor refuses a fallen hero, and a team without one sends no second entry.
  EXPECT_EQ(ZhenrongUtils::CanHeroSelectRes(WanFaDefs::WANFA_SORT_ID_BABEL, fallen, nullptr),
            ZhenrongUtils::ZhenrongHeroHPErr);
  Tap("btn_enter");
  WaitUntil("the editor", [&] { return editor->Visible(); });
  Tap(editor->FindChild("btn2"));
  RunFor(2);
  EXPECT_FALSE(BaseMM::notice->LastTip().empty());
  EXPECT_EQ(sandbox.game.Requests<C2M_BABEL_ENTRY>().size(), 1);
}

TEST_F(TowerPlay, AnOfferHealsAsManyChosenHeroesAsItTakesAndWithNoHeroHurtTheFloorGivesItsReward) {
  ReachHome();
  SetTower([](sandbox::Tower& tower) {
    tower.level = 3;
    tower.max_level = 3;
    for (const int32_t hero : {1, 2, 3}) tower.heros_hp.Ensure().Set(hero, 4000);
  });
  const Ref<BabelPanel> tower = OpenTower();
  Tap("btn_enter");
  WaitForNode("restore2");
  // No hero is down, so the revive stays locked.
  EXPECT_TRUE(mygui_ext::FindChild(FindNode("restore2"), "lock")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(FindNode("restore1"), "lock")->IsActiveSelf());
  Tap("restore1");
  const Ref<BabelSelectHeroPanel> choice = WaitForPanel<BabelSelectHeroPanel>();
  WaitUntil("the hurt heroes", [&] { return choice->Visible() && FindNode("heroitem3"); });
  EXPECT_FALSE(FindNode("heroitem4"));  // whole, so not listed
  Tap("heroitem1");
  Tap("heroitem2");
  Tap("heroitem3");
  WaitUntil("the third refused", [] { return BaseMM::notice->LastTip() == Lang::GetString("babel_tip10"); });
  Tap(choice->FindChild("btn_sure"));
  WaitUntil("the blessing", [] { return BaseMM::notice->LastTip() == Lang::GetString("babel_tip11"); });
  const auto fetch = sandbox.game.Requests<C2M_BABEL_FETCH>().back();
  EXPECT_EQ(*fetch->level, 3);
  EXPECT_EQ(*fetch->index, 2);
  ASSERT_EQ(fetch->c_params.size(), 2);
  const Ref<sandbox::Tower> after = Tower();
  EXPECT_EQ(*after->level, 4);
  for (const int32_t hero : fetch->c_params) EXPECT_EQ(after->heros_hp->Get(hero), 9000);
  EXPECT_EQ(after->heros_hp->Get(3), 4000);
  EXPECT_FALSE(choice->IsShow());

  SetTower([](sandbox::Tower& kept) {
    kept.level = 10;
    kept.max_level = 10;
    kept.opened->push_back(8);
    kept.heros_hp = nullptr;
  });
  Tap(tower->FindChild("btn_enter"));
  WaitForPanel<CommonRewardPanel>();
  const auto taken = sandbox.game.Requests<C2M_BABEL_FETCH>().back();
  EXPECT_EQ(*taken->level, 10);
  EXPECT_EQ(*taken->index, 1);
  EXPECT_TRUE(taken->c_params.empty());
  EXPECT_EQ(*Tower()->level, 11);
}

TEST_F(TowerPlay, TheNextGroupOpensBehindItsPresentationWhichTapsWaitFor) {
  ReachHome();
  SetTower([](sandbox::Tower& tower) {
    tower.level = 8;
    tower.max_level = 8;
  });
  OpenTower();
  // The group just finished stays on show under the arrow.
  EXPECT_EQ(FloorAt("pageitem1"), 7);
  Tap("up_arrow");
  WaitUntil("the group opened", [] { return model().babel_data->is_open == 1; });
  RunFor(2);
  Tap(FindOne<BabelPanel>()->FindChild("btn_enter"));
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>() && UIManager::FindPanel<ZhenrongPanel>()->IsShow());
  RunFor(5);
  EXPECT_EQ(FloorAt("pageitem0"), 8);
  Tap("btn_enter");
  WaitForPanel<ZhenrongPanel>();
  EXPECT_EQ(sandbox.game.Requests<C2M_BABEL_OPEN>().size(), 1);
}

/// A refresh that passes while the tower shows, with no new state from the server, is followed by one ask for it, once
/// the refresh is two seconds late; the answer, which names the same moment, asks nothing more.
TEST_F(TowerPlay, ARefreshPassedWithoutANewStateIsAskedForOnce) {
  ReachHome();
  const int32_t refresh = TimeUtils::GetServerTimeSec() + 3;
  SetTower([&](sandbox::Tower& tower) { tower.next_refresh = refresh; });
  OpenTower();
  const auto asks = [&] { return sandbox.game.Requests<C2M_BABEL_INFO>().size(); };
  const size_t before = asks();
  WaitUntil("the ask", [&] { return asks() > before; });
  EXPECT_GE(TimeUtils::GetServerTimeSec(), refresh + 2);
  EXPECT_EQ(TextOf("time_info/Text"), Lang::GetString("babel_tip4", LangUtils::GetTimeStr(0)));
  RunFor(3);
  EXPECT_EQ(asks(), before + 1);
}

TEST_F(TowerPlay, AtMidnightTheTowerStartsAgainGivesTheFloorReachedItsRewardAndPromptsTheFirstFloor) {
  ReachHome();
  SetTower([](sandbox::Tower& tower) {
    tower.level = 5;
    tower.max_level = 5;
    tower.heros_hp.Ensure().Set(1, 0);
  });
  OpenTower();
  AdvanceServerClock(sandbox::kDay - TimeUtils::GetServerTimeSec() % sandbox::kDay + 1);
  const Ref<BabelResetPanel> reward = WaitForPanel<BabelResetPanel>();
  WaitUntil("the reset's reward", [&] { return reward->Visible(); });
  EXPECT_EQ(TextOf("info/number"), "5");
  EXPECT_EQ(sandbox.game.Requests<C2M_BABAL_AWARD_RESET>().size(), 1);
  Tap(reward->FindChild("btn_get"));
  WaitUntil("the prompt", [&] {
    const Ref<BabelResetPanel> prompt = UIManager::FindPanel<BabelResetPanel>();
    return prompt && prompt != reward && prompt->Visible();
  });
  Tap(UIManager::FindPanel<BabelResetPanel>()->FindChild("btn_get"));
  WaitForPanel<ZhenrongPanel>();
  const Ref<sandbox::Tower> tower = Tower();
  EXPECT_EQ(*tower->level, 1);
  EXPECT_FALSE(tower->reset_level.has_value());
  EXPECT_FALSE(tower->heros_hp);
  EXPECT_EQ(sandbox.game.Requests<C2M_BABAL_AWARD_RESET>().size(), 1);
}

/// The tower shown with a reset's reward waiting asks for it once: a state that lands before the answer, still naming
/// the floor reached, asks nothing more, so that a single reward's window opens.
TEST_F(TowerPlay, AStateThatLandsWhileTheResetsRewardIsAskedForAsksNoSecondTime) {
  ReachHome();
  SetTower([](sandbox::Tower& tower) { tower.reset_level = 5; });
  sandbox.game.SetStalled(true);
  PluginMM::babel->ShowMain(false);
  const Ref<BabelPanel> tower = WaitForPanel<BabelPanel>();
  WaitUntil("the tower shown", [&] { return tower->Visible(); });
  const auto state = CPBDecode::FromPayload<M2C_BABEL_INFO>(CPBEncode::ToPayload(*model().babel_data));
  OpcodeMap::DispatchProbuf(ToInt(M2C_BABEL_INFO::kOpcode), state);
  sandbox.game.SetStalled(false);
  const Ref<BabelResetPanel> reward = WaitForPanel<BabelResetPanel>();
  WaitUntil("the reset's reward", [&] { return reward->Visible(); });
  RunFor(1);
  EXPECT_EQ(sandbox.game.Requests<C2M_BABAL_AWARD_RESET>().size(), 1);
  EXPECT_EQ(UIManager::FindPanel<BabelResetPanel>(), reward);
}

/// An ask for the reset's reward that the server never answers holds back no later showing of the tower, which asks
/// again while the state still names the reward.
TEST_F(TowerPlay, AResetsRewardAskedForAndNeverAnsweredIsAskedForAgainAtTheNextShowing) {
  ReachHome();
  SetTower([](sandbox::Tower& tower) { tower.reset_level = 5; });
  sandbox.game.On<C2M_BABAL_AWARD_RESET>([](sandbox::Session&, auto) {});
  PluginMM::babel->ShowMain(false);
  const Ref<BabelPanel> tower = WaitForPanel<BabelPanel>();
  WaitUntil("the tower shown", [&] { return tower->Visible(); });
  WaitUntil("the reward asked for", [&] { return sandbox.game.Requests<C2M_BABAL_AWARD_RESET>().size() == 1; });
  tower->Hide();
  WaitUntil("the tower hidden", [&] { return !tower->IsShow(); });
  PluginMM::babel->ShowMain(false);
  WaitUntil("the tower shown again", [&] { return tower->Visible(); });
  WaitUntil("the reward asked for again", [&] { return sandbox.game.Requests<C2M_BABAL_AWARD_RESET>().size() == 2; });
  EXPECT_FALSE(UIManager::FindPanel<BabelResetPanel>());
}

TEST_F(TowerPlay, PastTheTopNoFloorOpensAndAWonFloorTheTableLacksIsTakenAsALoss) {
  ReachHome();
  SetTower([](sandbox::Tower& tower) {
    tower.level = 14;
    tower.max_level = 14;
  });
  model().FightGoNext();
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("babel_tip19"));
  const Ref<BabelPanel> tower = WaitForPanel<BabelPanel>();
  WaitUntil("the summit", [&] { return tower->Visible() && tower->FindChild("stage_max")->IsActiveSelf(); });
  Tap("btn_enter");  // nothing to enter
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());

  sandbox.game.ForEachSession([](sandbox::Session& session) {
    session.Send(Make<M2C_BABEL_FINISH>([](auto& r) {
      r.is_win = true;
      r.babel = Make<M2C_BABEL_INFO>([](auto& b) {
        b.level = 15;
        b.max_level = 15;
        b.next_refresh = 0;
        b.is_open = 1;
      });
    }));
  });
  WaitUntil("the state after the finish", [] { return model().babel_data->level == 15; });
  EXPECT_FALSE(UIManager::FindPanel<BabelResPanel>());
}

TEST_F(TowerPlay, AFloorTheServerRefusesTipsAndClosesTheEditor) {
  ReachHome();
  // The server holds the team's heroes down, which the client has not heard of.
  SetTower([](sandbox::Tower& tower) {
    for (int32_t hero = 1; hero <= 8; ++hero) tower.heros_hp.Ensure().Set(hero, 0);
  });
  model().babel_data->heros_hp = nullptr;
  OpenTower();
  Tap("btn_enter");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor", [&] { return editor->Visible(); });
  Tap(editor->FindChild("btn2"));
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == Lang::GetString("babel_tip18"); });
  WaitUntil("the editor closed", [&] { return !editor->IsShow(); });
  EXPECT_FALSE(PluginMM::fight->IsFighting);
  EXPECT_EQ(*Tower()->fought, 0);
}

/// A floor takes its stage's energy, which the editor's fight button asks for: short of it, the unattended player
/// drinks a potion in the energy window, and fights the floor.
TEST_F(TowerPlay, TheUnattendedPlayerDrinksAPotionForAFloorThatTakesMoreEnergyThanItHolds) {
  ReachHome();
  sandbox::SeedFights(1);
  const int32_t cost = DB::TollgateBaseMap[DB::BabelBaseMap[1]->tollgate_id]->vit;
  sandbox.game.ForEachSession(
      [&](sandbox::Session& session) { sandbox::AccountOf(session).character->vit = cost - 1; });
  PluginMM::character->model->Character->vit = cost - 1;
  const int potions = PluginMM::package->model->GetEquipNumberByID(VitTipPanel::kBigPotion);
  ASSERT_GT(potions, 0);
  OpenTower();
  Tap("btn_enter");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor", [&] { return editor->Visible(); });

  sandbox::Player().ReachBattle();
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(VitTipPanel::kBigPotion), potions - 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_BABEL_ENTRY>().size(), 1);
}

TEST_F(TowerPlay, AFloorWonAcrossTheResetLeadsBackToTheTowerWithoutTheNextLineUp) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenTower();
  Tap("btn_enter");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  Tap(editor->FindChild("btn2"));
  WaitUntil("the tower's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  AdvanceServerClock(sandbox::kDay - TimeUtils::GetServerTimeSec() % sandbox::kDay + 1);
  ASSERT_TRUE(sandbox::Player().PlayBattle().is_win);

  WaitUntil("the result",
            [] { return UIManager::FindPanel<BabelResPanel>() && UIManager::FindPanel<BabelResPanel>()->Visible(); });
  EXPECT_TRUE(model().isreset);
  EXPECT_EQ(*Tower()->level, 1);  // the win is not counted on the new day's tower
  Tap("btn_next");
  const Ref<BabelPanel> tower = WaitForPanel<BabelPanel>();
  WaitUntil("the tower", [&] { return tower->Visible(); });
  RunFor(1);
  EXPECT_FALSE(editor->IsShow());
  EXPECT_FALSE(model().isreset);
}

}  // namespace
}  // namespace dravik
