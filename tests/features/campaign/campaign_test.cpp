#include "sandbox/server/campaign/campaign.h"

#include "battle/control/fight_control.h"
#include "battle/dialogs/fail_tips_panel.h"
#include "battle/dialogs/fight_pvp_enter_panel.h"
#include "battle/director/battle.h"
#include "battle/protocol/fight_messages.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/panels/tollgate_pvp_enter_panel.h"
#include "features/campaign/tollgate_auto_fight_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_model.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/task/task_guide_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/mode_fight.h"
#include "tests/play/campaign/stage_play.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/fail/fight_fail_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using namespace PackTollgate;

class Campaign : public PlayTest {
 public:
  /// The progress as the server pushes it.
  static void Progress(int32_t pass, Array<int32_t> hard = {}, Array<int32_t> achieves = {}) {
    const auto info = Make<M2C_TOLLGATE_INFO>([&](auto& r) {
      r.pass_tollgate_id = pass;
      if (!hard.empty()) r.passed_hard_tollgates = hard;
      if (!achieves.empty()) r.achieves = achieves;
    });
    OpcodeMap::DispatchProbuf(static_cast<uint32_t>(info->kOpcode), info);
  }

  static TollgateModel& Model() { return *PluginMM::tollgate->model; }
  static TollgateControl& Control() { return *PluginMM::tollgate; }

  /// The player's diamonds go, so that only a revive item or an advert could pay a revive.
  void TakeAllDiamonds() {
    sandbox.game.ForEachSession([](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      change.AddMoney("gold", -sandbox::AccountOf(session).character->gold.value_or(0));
      change.Send();
    });
    WaitUntil("no diamonds", [] { return PluginMM::character->model->Character->gold == 0; });
  }

  sandbox::Campaign SandboxState() {
    sandbox::Campaign state;
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { state = sandbox::SubjectOf<sandbox::Campaign>(session); });
    return state;
  }
};

TEST_F(Campaign, TheProgressNamesTheNextNormalStage) {
  EnterGame();
  const struct {
    int32_t pass;
    int32_t current;
    int32_t chapter;
    bool all_passed;
  } cases[] = {
      {0, 101010, 10100, false},       // The first row of the table.
      {101100, 111010, 10111, false},  // From the second island of the prologue to the first of the sea.
      {111010, 111020, 10111, false},  //
      {111080, 112010, 10112, false},  // Not the hard stage that follows it.
      {113080, -1, -1, true},          // The end of the line.
  };
  for (const auto& c : cases) {
    Progress(c.pass);
    EXPECT_EQ(Model().curInfo.cur_tollgate_id, c.current) << c.pass;
    EXPECT_EQ(Model().curInfo.cur_chapter_id, c.chapter) << c.pass;
    EXPECT_EQ(Model().curInfo.tollgate_all_pass, c.all_passed) << c.pass;
  }
}

TEST_F(Campaign, StagesAreOpenAndPassedByChapterAndOrder) {
  EnterGame();
  Model().curInfo = {};  // As before the progress has come: no stage is open yet.
  EXPECT_FALSE(Control().CheckTollgateOpen(101010));
  Progress(111030);  // 111040 is current.
  EXPECT_TRUE(Control().CheckTollgateOpen(111040));
  EXPECT_FALSE(Control().CheckTollgateOpen(111050));
  EXPECT_TRUE(Control().CheckTollgateFighted(111030));
  EXPECT_FALSE(Control().CheckTollgateFighted(111040));
  EXPECT_FALSE(Control().CheckTollgateOpen(112010));
  // A hard stage of the current chapter is neither open nor passed.
  EXPECT_FALSE(Control().CheckTollgateOpen(111510));
  {
    const ExpectedErrors errors;
    EXPECT_FALSE(Control().CheckTollgateFighted(111510));  // No list of hard stages yet.
  }

  Progress(112020, {111510});
  EXPECT_TRUE(Control().CheckTollgateOpen(111510));
  EXPECT_TRUE(Control().CheckTollgateFighted(111510));
  EXPECT_FALSE(Control().CheckTollgateFighted(111520));
  EXPECT_TRUE(Control().CheckTollgateFighted(111080));
  EXPECT_EQ(Control().CalulateFightedEasyChapter(), 3);  // The prologue's two islands and 10111.
  EXPECT_EQ(Control().CalulateFightedHardChapter(), 4);  // 10100, 10101, 10112 and 10113 have no hard stage.

  Progress(113080, {111510, 104030, 111520});
  EXPECT_TRUE(Control().CheckTollgateOpen(113080));
  EXPECT_EQ(Control().CalulateFightedEasyChapter(), 5);
  EXPECT_EQ(Control().CalulateFightedHardChapter(), 5);
}

TEST_F(Campaign, AChapterCountsItsAchievementsAndCoins) {
  EnterGame();
  Progress(111040, {}, {111060});
  EXPECT_EQ(Control().GetAchiveCnt(10111, 1), (Array<int32_t>{}));  // Its stage, 111060, is not reached yet.
  Progress(111050);
  EXPECT_EQ(Control().GetAchiveCnt(10111, 0), (Array<int32_t>{}));  // Reached, but no list of achievements.
  Progress(111060, {}, {111060});
  EXPECT_EQ(Control().GetAchiveCnt(10111, 1), (Array<int32_t>{1}));
  EXPECT_EQ(Control().GetAchiveCnt(10112, 1), (Array<int32_t>{}));
  EXPECT_EQ(Control().GetAchiveCnt(10111, 5), (Array<int32_t>{}));

  // First clears of 5 a stage, 10 for the first and 20 from the chest; six stages passed, the chest among them.
  const auto [total, won] = Control().GetChapterSummonCoin(10111, 1);
  EXPECT_EQ(total, 10 + 5 * 6 + 20);
  EXPECT_EQ(won, 10 + 5 * 4 + 20);
  EXPECT_EQ(Control().GetChapterSummonCoin(10199, 1), (std::pair{0, 0}));
}

TEST_F(Campaign, ADuelLoadsBehindTheVersusScreenNamedByItsThirdMonster) {
  EnterGame();
  sandbox.game.On<C2M_TOLLGATE_ENTRY_NEW>([](sandbox::Session&, Ref<C2M_TOLLGATE_ENTRY_NEW>) {});
  Model().EnterStage(111010, 1, 0);
  EXPECT_FALSE(As<FightPVPEnterPanel>(Control().GetLoadingPanel()));
  Model().EnterStage(111020, 1, 0);
  const Ref<FightPVPEnterPanel> versus = As<FightPVPEnterPanel>(Control().GetLoadingPanel());
  ASSERT_TRUE(versus);
  EXPECT_FALSE(versus->IsArena);
  EXPECT_EQ(versus->TargetInfo->nick, "Cinder Imp");  // Glimmer Wisp, Dusk Bat, then it.
  EXPECT_EQ(versus->TargetInfo->sort_id, 1);
  EXPECT_EQ(versus->SelfInfo->nick, PluginMM::character->model->Character->nick);

  // A naming monster that the tables lack leaves the opponent to the stage's title, without a head, and says so.
  int in_first_wave = 0;
  for (const auto& monster : DB::TollgateWaveMonsterList) {
    if (monster->wave_id == 1110201 && ++in_first_wave == 3) monster->monster_id = 999999;
  }
  ExpectedErrors errors;
  const Ref<FightPVPEnterPanel> untitled = As<FightPVPEnterPanel>(Control().GetLoadingPanel());
  ASSERT_TRUE(untitled);
  EXPECT_EQ(untitled->TargetInfo->nick, "The Tide Duel");
  EXPECT_EQ(untitled->TargetInfo->head_res, 0);
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(errors.Has("Key not exist, key:999999")) << Join(errors.Lines(), "; ");
}

// The duel's entry names the same leader as its versus screen: the third wave monster, counted before the tables are
// asked, so that one they lack neither moves the leader along nor, when it is the leader, lends its name to another.
TEST_F(Campaign, ADuelsEntryAndVersusScreenNameTheSameLeaderWhenAMonsterIsMissing) {
  EnterGame();
  sandbox.game.On<C2M_TOLLGATE_ENTRY_NEW>([](sandbox::Session&, Ref<C2M_TOLLGATE_ENTRY_NEW>) {});
  for (const auto& [place, leader] : {std::pair{1, "Cinder Imp"}, {3, "The Tide Duel"}}) {
    SCOPED_TRACE(place);
    Ref<entity::TollgateWaveMonster> lacking;
    int in_first_wave = 0;
    for (const auto& monster : DB::TollgateWaveMonsterList) {
      if (monster->wave_id == 1110201 && ++in_first_wave == place) lacking = monster;
    }
    ASSERT_TRUE(lacking);
    const int32_t kept = lacking->monster_id;
    lacking->monster_id = 999999;
    ExpectedErrors errors;
    const Ref<TollgatePVPEnterPanel> entry = TollgatePVPEnterPanel::ShowPanel(111020);
    WaitForPanel<TollgatePVPEnterPanel>();
    EXPECT_EQ(mygui_ext::GetText(entry->FindChild("content/other/topinfo/player_name")), leader);
    EXPECT_TRUE(errors.Has("tollgate 111020 wave 1110201 monster 999999")) << Join(errors.Lines(), "; ");
    Model().EnterStage(111020, 1, 0);
    const Ref<FightPVPEnterPanel> versus = As<FightPVPEnterPanel>(Control().GetLoadingPanel());
    ASSERT_TRUE(versus);
    EXPECT_EQ(versus->TargetInfo->nick, leader);
    lacking->monster_id = kept;
    entry->Hide();
    RunFor(0.5);
  }
}

// A duel's entry for a stage that the tables lack refuses its tap with a line, where the tap threw.
TEST_F(Campaign, ADuelsEntryForAStageThatTheTablesLackRefusesItsTap) {
  EnterGame();
  sandbox.game.RecordRequests();
  ExpectedErrors errors;
  TollgatePVPEnterPanel::ShowPanel(999999);
  WaitForPanel<TollgatePVPEnterPanel>();
  Tap("btn_enter");
  RunFor(0.2);
  EXPECT_TRUE(errors.Has("tollgate 999999 not in TollgateBase")) << Join(errors.Lines(), "; ");
  EXPECT_TRUE(sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>().empty());
}

// The stage's stories play in its first fights and on the first lesson's scene only for a newcomer; a boss stage warns.
TEST_F(Campaign, AStagesStoriesAndBossWarningFollowTheProgress) {
  EnterGame();
  auto& scene = *PluginMM::scene->model;
  const Ref<entity::SceneBase> kept_scene = scene.SceneBase;
  const int32_t kept_stage = scene.TollgateID;
  const struct {
    int32_t pass;  // 0: no progress
    int32_t scene_id;
    int32_t stage;
    bool stories;
  } cases[] = {
      {101010, 301001, 111010, false},  // the first lesson's scene, once past the first stage
      {0, 301001, 101010, true},        // the same for a newcomer
      {111010, 310001, 0, true},        // no stage
      {113080, 310001, 111510, false},  // a hard stage
      {111010, 310001, 111030, true},   // a stage ahead
      {111010, 310001, 999999, true},   // a stage that the tables lack, as an ordinary one ahead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("{0} {1} {2}", c.pass, c.scene_id, c.stage));
    Model().tollgote_info = nullptr;
    if (c.pass > 0) Progress(c.pass);
    scene.SceneBase = DB::SceneBaseMap[c.scene_id];
    scene.TollgateID = c.stage;
    EXPECT_EQ(Control().NeedTriggerScenario(), c.stories);
  }
  scene.SceneBase = kept_scene;
  scene.TollgateID = kept_stage;

  for (const auto [stage, warns] :
       {std::pair{111080, true}, std::pair{111070, false}, std::pair{0, false}, std::pair{999999, false}}) {
    Model().CurrentTollgateID = stage;
    EXPECT_EQ(Control().PlayBossWarning(), warns) << stage;
  }
  Model().CurrentTollgateID = 0;
}

TEST_F(Campaign, OnlyTheFirstWinOfAChaptersLastStageConquersIt) {
  EnterGame();
  EXPECT_TRUE(Model().CheckEndTollgate(111080));
  EXPECT_FALSE(Model().CheckEndTollgate(111070));
  EXPECT_FALSE(Model().CheckEndTollgate(111520));  // Hard.
  EXPECT_FALSE(Model().CheckEndTollgate(999999));

  const auto finish = [](int32_t stage, bool win, Optional<bool> first) {
    const auto record = Make<M2C_TOLLGATE_FINISH>([&](auto& r) {
      r.is_win = win;
      r.tollgate_id = stage;
      r.is_first = first;
      r.is_leave = true;  // No window opens.
    });
    OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
  };
  finish(111080, true, true);
  EXPECT_TRUE(Model().tollgateendconquer);
  EXPECT_EQ(Model().prefight_tollgateid, 111080);
  finish(111080, true, std::nullopt);
  EXPECT_FALSE(Model().tollgateendconquer);
  finish(111070, true, true);
  EXPECT_FALSE(Model().tollgateendconquer);

  Model().revice_cnt = 0;
  finish(111070, false, std::nullopt);
  finish(111070, false, std::nullopt);
  EXPECT_EQ(Model().revice_cnt, 2);  // The second revive of a visit carries index 2.
}

/// The first island's achievement stage, after the five before it.
TEST_F(Campaign, TheSandboxFightsAStageAndKeepsItsProgress) {
  EnterGame();
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { sandbox::SubjectOf<sandbox::Campaign>(session).pass_tollgate_id = 111050; });
  Progress(111050);
  sandbox.game.RecordRequests();
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111060, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111060; });
  const auto entry = sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>()[0];
  EXPECT_EQ(*entry->zhenrong_id, 1);
  EXPECT_EQ(entry->active_id.value_or(-1), 0);
  EXPECT_EQ(entry->is_use_color_restrain.value_or(true), false);
  EXPECT_EQ(Model().CurrentAchieveID, 1);
  EXPECT_EQ(SandboxState().tollgate_id, 111060);

  // The sandbox's answer to the battle's end: the progress comes before the result, which the won panel shows.
  int pushes = 0;
  int32_t current_at_finish = 0;
  const Ref<Object> owner = New<Object>();
  Model().EventTollgateUpdate.AddLisenter(owner, [&] { ++pushes; });
  Model().EventTollgateFinish.AddLisenter(owner, [&] { current_at_finish = Model().curInfo.cur_tollgate_id; });
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::FinishStage(session, *Make<PackFight::C2M_FIGHT_FINISH>([](auto& r) {
      r.packet_seq_id = 1;
      r.is_win = true;
      r.is_quit = false;
    }));
  });
  WaitForPanel<TollgatePassOKPanel>();
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(current_at_finish, 111070);
  const auto& result = Model().finish_info;
  EXPECT_TRUE(result->is_first.value_or(false));
  EXPECT_EQ(result->achieve_id.value_or(0), 1);
  EXPECT_EQ(result->evaluate->heros_score->size(), 5);
  EXPECT_EQ(result->heros_upgrade->size(), 5);
  EXPECT_EQ(*(*result->heros_upgrade)[0]->new_exp - *(*result->heros_upgrade)[0]->old_exp, 40);
  EXPECT_EQ((*result->reward_equips)[21010119], 5);

  const sandbox::Campaign state = SandboxState();
  EXPECT_EQ(state.pass_tollgate_id, 111060);
  EXPECT_EQ(*state.achieves, (Array<int32_t>{111060}));
  EXPECT_EQ(state.tollgate_id, 0);
}

// A battle takes its stage's energy as it is entered, and the energy shown follows; an entry without enough is refused
// with its error, and no battle is set up.
TEST_F(Campaign, AnEntryTakesTheStagesEnergyAndOneWithoutEnoughIsRefused) {
  EnterGame();
  const int32_t cost = DB::TollgateBaseMap[111010]->vit;
  ASSERT_GT(cost, 0);
  const auto set_energy = [&](int32_t vit) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) { sandbox::AccountOf(session).character->vit = vit; });
  };
  set_energy(cost - 1);
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == "You do not have the energy for that stage."; });
  EXPECT_EQ(SandboxState().tollgate_id, 0);

  set_energy(cost + 1);
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  EXPECT_EQ(PluginMM::character->model->Character->vit, 1);
}

TEST_F(Campaign, AChestsProgressComesBeforeItsAnswerSoThatTheNextStageIsCurrent) {
  EnterGame();
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { sandbox::SubjectOf<sandbox::Campaign>(session).pass_tollgate_id = 111030; });
  Progress(111030);
  ASSERT_EQ(Model().curInfo.cur_tollgate_id, 111040);
  int32_t fetched = 0;
  int32_t current_at_answer = 0;
  const Ref<Object> owner = New<Object>();
  Model().EventTollgateRewardGet.AddLisenter(owner, [&](int32_t stage) {
    fetched = stage;
    current_at_answer = Model().curInfo.cur_tollgate_id;
  });
  int guides_told = 0;
  PluginMM::task_guide->RecvGuideUpdate.AddLisenter(owner, [&] { ++guides_told; });
  Model().SendC2M_TOLLGATE_FETCH_REWARD(111040);
  WaitUntil("the chest's answer", [&] { return fetched != 0; });
  EXPECT_EQ(fetched, 111040);
  EXPECT_EQ(current_at_answer, 111050);
  EXPECT_EQ(guides_told, 1) << "the guides look again once the chest is taken";
  EXPECT_EQ(SandboxState().pass_tollgate_id, 111040);
  RunFor(0.2);
  EXPECT_FALSE(UIManager::FindPanel<CommonRewardPanel>()) << "a main-line chest's answer opens no window";

  // An event's chest shows what it gave on its answer, each item at its count.
  const int guides_before = guides_told;
  const auto event_chest = Make<M2C_TOLLGATE_FETCH_REWARD>([](auto& r) { r.tollgate_id = 201030; });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(event_chest->kOpcode), event_chest);
  const Ref<CommonRewardPanel> shown = WaitForPanel<CommonRewardPanel>();
  EXPECT_EQ(shown->setup.title, Lang::GetString("task_tip11"));
  EXPECT_EQ(shown->setup.get_status, CommonRewardPanel::kClaimable);
  EXPECT_FALSE(shown->setup.showclose);
  ASSERT_EQ(shown->setup.equiplist.size(), 1);
  EXPECT_EQ(shown->setup.equiplist[0]->stack_num, 30);
  EXPECT_GT(guides_told, guides_before);
}

// A stage cleared only with a revive marks its sweep button, which then explains instead of opening the sweep.
TEST_F(Campaign, AStageClearedWithAReviveExplainsWhyItCannotBeSwept) {
  ReachHome();
  const auto progress = Make<M2C_TOLLGATE_INFO>([](auto& r) {
    r.pass_tollgate_id = 111030;
    r.revive_tollgates = Array<int32_t>{111010};
  });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(progress->kOpcode), progress);
  for (const auto [stage, revived] : {std::pair{111010, true}, std::pair{111030, false}}) {
    SCOPED_TRACE(stage);
    const Ref<TollgateEnterPanel> panel = TollgateEnterPanel::ShowPanel(stage);
    WaitForPanel<TollgateEnterPanel>();
    RunFor(0.5);
    EXPECT_EQ(panel->FindChild("btns/btn_sweep/icon")->IsActiveSelf(), revived);
    Tap(panel->FindChild("btns/btn_sweep"));
    if (revived) {
      EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->intro, Lang::GetString("tollgate_sweep_notice"));
      EXPECT_FALSE(UIManager::FindPanel<TollgateAutoFightPanel>());
      UIManager::FindPanel<CommonMessagePanel>()->Hide();
    } else {
      WaitForPanel<TollgateAutoFightPanel>()->Hide();
    }
    panel->Hide();
    WaitUntil("the entry closed", [&] { return !panel->IsShow(); });
  }
}

// A chest's window offers the claim on the current stage alone: one ahead is greyed, a passed one shows it was taken.
TEST_F(Campaign, AChestsWindowClaimsOnlyTheCurrentChest) {
  EnterGame();
  const auto chest = DB::TollgateBaseMap[111040];
  const struct {
    int32_t pass;
    int32_t status;
    const char* button;
  } cases[] = {
      {111020, CommonRewardPanel::kNotClaimable, "tollgate_reward_get"},
      {111030, CommonRewardPanel::kClaimable, "tollgate_reward_get"},
      {111040, CommonRewardPanel::kClaimed, "tollgate_reward_hasget"},
      {112020, CommonRewardPanel::kClaimed, "tollgate_reward_hasget"},  // a later chapter
      {113080, CommonRewardPanel::kClaimed, "tollgate_reward_hasget"},  // everything passed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pass);
    Progress(c.pass);
    Control().ShowNormalRewardTollgate(chest);
    const Ref<CommonRewardPanel> panel = WaitForPanel<CommonRewardPanel>();
    EXPECT_EQ(panel->setup.get_status, c.status);
    EXPECT_EQ(panel->setup.buttonstr, Lang::GetString(c.button));
    EXPECT_EQ(panel->setup.title, Lang::GetString("tollgate_reward_title"));
    ASSERT_EQ(panel->setup.equiplist.size(), 2);
    EXPECT_EQ(panel->setup.equiplist[0]->stack_num, 20);
    panel->Hide();
    WaitUntil("the window closed", [] { return !UIManager::FindPanel<CommonRewardPanel>(); });
  }
}

// The rewards' window offers to fight the stage again, but not after a duel or an event's stage.
TEST_F(Campaign, TheRewardsWindowOffersAnotherFightOnlyOfAnOrdinaryStage) {
  ReachHome();
  ASSERT_TRUE(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_REPLAY_FIGHT));
  for (const auto [stage, again] : {std::pair{111010, true}, std::pair{111020, false}, std::pair{201010, false}}) {
    SCOPED_TRACE(stage);
    Model().finish_info = Make<M2C_TOLLGATE_FINISH>([&](auto& r) {
      r.is_win = true;
      r.tollgate_id = stage;
    });
    const Ref<TollgatePassRewardPanel> panel = TollgatePassRewardPanel::ShowPanel(false, 0);
    WaitUntil("the rewards", [&] { return panel->Visible(); });
    EXPECT_EQ(panel->FindChild("btn_list/btn_next")->IsActiveSelf(), again);
    EXPECT_TRUE(panel->FindChild("btn_list/btn_leave")->IsActiveSelf());
    panel->Hide();
    WaitUntil("the rewards closed", [&] { return !panel->IsShow(); });
  }
}

// A result for a stage that the tables lack is kept and saved, and shows nothing.
TEST_F(Campaign, AResultForAStageThatTheTablesLackIsKeptAndShowsNothing) {
  EnterGame();
  int finished = 0;
  const Ref<Object> owner = New<Object>();
  Model().EventTollgateFinish.AddLisenter(owner, [&] { ++finished; });
  const auto record = Make<M2C_TOLLGATE_FINISH>([](auto& r) {
    r.is_win = true;
    r.tollgate_id = 999999;
  });
  {
    const ExpectedErrors errors;
    OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
    EXPECT_TRUE(errors.Has("finish tollgate 999999 not exist in db"));
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Model().finish_info, record);
  EXPECT_EQ(MyPlayerPrefs::GetInt("prefight_tollgateid"), 999999);
  RunFor(0.2);
  EXPECT_FALSE(UIManager::FindPanel<TollgatePassOKPanel>());
  EXPECT_FALSE(UIManager::FindPanel<TollgatePassRewardPanel>());
}

TEST_F(Campaign, AWinAfterAReviveCannotBeSwept) {
  EnterGame();
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::SubjectOf<sandbox::Campaign>(session).revived = true;
    sandbox::FinishStage(session, *Make<PackFight::C2M_FIGHT_FINISH>([](auto& r) {
      r.packet_seq_id = 1;
      r.is_win = true;
    }));
  });
  WaitUntil("the result", [] { return Model().finish_info != nullptr; });
  EXPECT_EQ(*SandboxState().revive_tollgates, (Array<int32_t>{111010}));
  EXPECT_TRUE(Control().CheckTollgateFighted(111010));
  EXPECT_FALSE(Control().CheckCanAutoFight(111010));
  {
    const ExpectedErrors errors;
    EXPECT_FALSE(Control().CheckCanAutoFight(111020));  // Not passed: logged.
  }
}

TEST_F(Campaign, ARefusedReviveShowsItsErrorAndGivesTheBattleUp) {
  EnterGame();
  sandbox::Player player;
  player.ReachHomeOrBoard();
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  player.ReachBoard();
  // Neither a revive item nor the diamonds for one: the server refuses.
  TakeAllDiamonds();
  sandbox.game.RecordRequests();
  Model().SendC2M_TOLLGATE_REVIVE(1, 0);
  WaitUntil("the battle given up", [&] { return !sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>().empty(); });
  EXPECT_TRUE(sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>()[0]->is_quit.value_or(false));
  EXPECT_FALSE(Model().tollgate_revive_info);
  EXPECT_FALSE(SandboxState().revived);
}

TEST_F(Campaign, ALossSendsItsResultOnlyOnceTheReviveIsDeclined) {
  EnterGame();
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  const auto end = [&](Optional<bool> quit, Optional<int32_t> fail_code) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::FinishStage(session, *Make<PackFight::C2M_FIGHT_FINISH>([&](auto& r) {
        r.packet_seq_id = 1;
        r.is_win = false;
        r.is_quit = quit;
        r.fail_code = fail_code;
      }));
    });
  };
  end(false, std::nullopt);
  EXPECT_EQ(SandboxState().tollgate_id, 111010);  // The revive offer is open.
  end(true, 4);
  WaitUntil("the result", [] { return Model().finish_info != nullptr; });
  EXPECT_FALSE(Model().finish_info->is_win);
  EXPECT_TRUE(Model().finish_info->is_leave.value_or(false));
  EXPECT_EQ(SandboxState().pass_tollgate_id, 101100);  // The sample player's, past the prologue.
}

TEST_F(Campaign, AWonStageGoesThroughItsRatingAndRewardsAndLeaves) {
  EnterGame();
  sandbox::Player player(sandbox::Player::Style::kSensible);
  player.ReachHomeOrBoard();
  sandbox::SeedFights(1);
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  player.ReachBoard();
  for (int i = 0; i < 2; ++i) Tap("toggle_speed_up");
  ASSERT_TRUE(player.PlayBattle().is_win);

  PassTheWonStagesWindows();
  WaitUntil("the stage scene's end", [] { return Model().CurrentTollgateID == 0; });
  EXPECT_EQ(SandboxState().pass_tollgate_id, 111010);
  EXPECT_EQ(Model().curInfo.cur_tollgate_id, 111020);
}

// The server took an earlier finish of the battle, whose answers a lost connection took with it: the client's finish,
// sent again, finds no battle under way, and the player, who would wait for a result that never comes, goes home.
TEST_F(Campaign, AFinishThatFindsNoBattleUnderWayEndsAtHome) {
  EnterGame();
  sandbox::Player player(sandbox::Player::Style::kSensible);
  player.ReachHomeOrBoard();
  sandbox::SeedFights(1);
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  player.ReachBoard();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::SubjectOf<sandbox::Fight>(session).under_way = false;
    sandbox::EndStageBattle(sandbox::SubjectOf<sandbox::Campaign>(session));
  });
  for (int i = 0; i < 2; ++i) Tap("toggle_speed_up");
  ASSERT_TRUE(player.PlayBattle().is_win);
  WaitUntil("home", [] { return IsHome(); });
  EXPECT_FALSE(PluginMM::fight->IsFighting);
  EXPECT_EQ(SandboxState().pass_tollgate_id, 101100) << "the stage was not passed again";
}

// A login during a stage's battle sends the player back into it, even when the server began another battle since: the
// stage's battle is the one under way again, and its finish is the stage's.
TEST_F(Campaign, AStagesBattleThatALoginSendsAgainIsFinishedByTheStage) {
  EnterGame();
  sandbox::Player player(sandbox::Player::Style::kSensible);
  player.ReachHomeOrBoard();
  sandbox::SeedFights(1);
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  player.ReachBoard();
  const Weak<fight::Battle> first = PluginMM::fight->Battle();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::BeginFight(session, sandbox::kPractice, sandbox::kPracticeScene, sandbox::SampleFight(2));
  });
  sandbox.game.ForEachSession(&sandbox::Session::Close);
  WaitUntil("the stage's battle again", [&] {
    const Weak<fight::Battle> again = PluginMM::fight->Battle();
    return PluginMM::scene->IsSceneLoaded() && again && again != first;
  });
  for (int i = 0; i < 2; ++i) Tap("toggle_speed_up");
  ASSERT_TRUE(player.PlayBattle().is_win);
  PassTheWonStagesWindows();
  EXPECT_EQ(SandboxState().pass_tollgate_id, 111010);
}

TEST_F(Campaign, ALostStageEndsInTheDefeatWindowOnceTheReviveIsPassedBy) {
  EnterGame();
  // A new player holds no revive item; without the diamonds either, no revive is to be had.
  TakeAllDiamonds();
  sandbox::Player player(sandbox::Player::Style::kCareless);
  player.ReachHomeOrBoard();
  sandbox::SeedFights(10);
  sandbox.game.RecordRequests();
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  player.ReachBoard();
  for (int i = 0; i < 2; ++i) Tap("toggle_speed_up");
  ASSERT_FALSE(player.PlayBattle().is_win);

  WaitForPanel<FailTipsPanel>();
  EXPECT_FALSE(Model().finish_info->is_win);
  EXPECT_EQ(Model().revice_cnt, 1);
  // Without the item or the gold for a revive, the battle's end is sent once more, as given up.
  const auto ends = sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>();
  ASSERT_EQ(ends.size(), 2);
  EXPECT_FALSE(ends[0]->is_quit.value_or(true));
  EXPECT_TRUE(ends[1]->is_quit.value_or(false));
  EXPECT_EQ(SandboxState().pass_tollgate_id, 101100);  // The sample player's, past the prologue.
}

// A lost stage's defeat window left without a choice: back on the map, the ways to get stronger follow while the
// campaign is early, and not once the player has passed stage 106100.
TEST_F(Campaign, ADefeatLeftWithoutAChoiceAdvisesOnlyEarlyInTheCampaign) {
  EnterGame();
  TakeAllDiamonds();  // So that no revive is offered first.
  for (const int32_t furthest : {101100, 106101}) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      change.AddMoney("max_tollgate_id", furthest - sandbox::AccountOf(session).character->max_tollgate_id.value_or(0));
      change.Send();
    });
    WaitUntil("the furthest stage", [&] { return PluginMM::character->model->Character->max_tollgate_id == furthest; });
    sandbox::SeedFights(10);
    sandbox::Player player(sandbox::Player::Style::kCareless);
    player.ReachBattle();
    ASSERT_FALSE(player.PlayBattle().is_win);
    const Ref<FailTipsPanel> defeat = WaitForPanel<FailTipsPanel>();
    WaitUntil("the defeat shown", [&] { return defeat->Visible(); });
    Click(CenterOf(defeat->FindChild("hint")));
    WaitForPanel<TollgateMapPanel>();
    RunFor(1);
    const Ref<FightFailPanel> advice = UIManager::FindPanel<FightFailPanel>();
    if (furthest > 106100) {
      EXPECT_TRUE(!advice || !advice->IsShow()) << furthest;
      continue;
    }
    ASSERT_TRUE(advice && advice->IsShow()) << furthest;
    // The row of "Match bigger groups" is left out after a defeat in a stage's scene, whose sort is 2.
    const Ref<List> ways = advice->FindChild<List>("list");
    WaitUntil("the ways", [&] { return ways->ItemCount() > 0; });
    Array<std::string> titles;
    for (int index = 0; index < ways->ItemCount(); ++index)
      titles.push_back(mygui_ext::GetText(mygui_ext::FindChild(ways->GetItem(index), "title")));
    EXPECT_FALSE(titles.Contains("Match bigger groups"));
    Tap(advice->FindChild("btn_sure"));
    WaitUntil("the advice closed", [&] { return !advice->IsShow(); });
  }
}

// A lost battle with a revive item in the bag offers it. The yes sends the revive of this visit, whose first loss has
// brought no result yet; the server takes the item, the battle goes on with the team standing again, and a win after
// it is kept as a revived one, which no sweep may repeat.
TEST_F(Campaign, AReviveByTheItemSpendsItAndTheBattleGoesOnToAWinThatCannotBeSwept) {
  EnterGame();
  constexpr int32_t kItem = TollgateControl::FUNCTION_EQUIP_ID_REVIVE;
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    change.AddItem(kItem, 1);
    change.Send();
  });
  WaitUntil("the revive item", [] { return PluginMM::package->model->GetItemNum(kItem) == 1; });
  sandbox::Player careless(sandbox::Player::Style::kCareless);
  careless.ReachHomeOrBoard();
  sandbox::SeedFights(10);
  sandbox.game.RecordRequests();
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  careless.ReachBoard();
  for (int i = 0; i < 2; ++i) Tap("toggle_speed_up");
  ASSERT_FALSE(careless.PlayBattle().is_win);

  const std::string offer = Lang::GetString("tollgate_revive_tips_by_item", DB::EquipBaseDic[kItem]->title);
  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->intro, offer);
  EXPECT_TRUE(sandbox.game.Requests<C2M_TOLLGATE_REVIVE>().empty());
  Tap("btn_group/btn1");
  WaitUntil("the revive", [] { return Model().tollgate_revive_info != nullptr; });
  const auto revives = sandbox.game.Requests<C2M_TOLLGATE_REVIVE>();
  ASSERT_EQ(revives.size(), 1);
  EXPECT_EQ(*revives[0]->index, 0);
  EXPECT_EQ(revives[0]->is_ad.value_or(-1), 0);
  WaitUntil("the item spent", [] { return PluginMM::package->model->GetItemNum(kItem) == 0; });
  WaitUntil("the battle going on", [] {
    const Weak<fight::Battle> battle = PluginMM::fight->Battle();
    return battle && !battle->IsEnd;
  });
  // Only the first loss's end went out: nothing was given up.
  ASSERT_EQ(sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>().size(), 1);
  EXPECT_FALSE(sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>()[0]->is_quit.value_or(true));

  sandbox::Player sensible(sandbox::Player::Style::kSensible);
  ASSERT_TRUE(sensible.PlayBattle().is_win);
  PassTheWonStagesWindows();
  WaitUntil("the stage scene's end", [] { return Model().CurrentTollgateID == 0; });
  EXPECT_EQ(SandboxState().pass_tollgate_id, 111010);
  EXPECT_EQ(*SandboxState().revive_tollgates, (Array<int32_t>{111010}));
  EXPECT_FALSE(Control().CheckCanAutoFight(111010));
}

// Without a revive item, a lost battle offers the revive for its price in diamonds, which the server takes.
TEST_F(Campaign, AReviveWithoutTheItemIsPaidInDiamonds) {
  EnterGame();
  const auto price_of_revive = [] {
    return PluginMM::equip->model->GetEquipPrice(TollgateControl::FUNCTION_EQUIP_ID_REVIVE);
  };
  WaitUntil("the price list", [&] { return price_of_revive() == sandbox::kRevivePrice; });
  const int32_t price = price_of_revive();
  const int64_t diamonds = PluginMM::character->model->Character->gold;
  ASSERT_GE(diamonds, price);
  sandbox::Player careless(sandbox::Player::Style::kCareless);
  careless.ReachHomeOrBoard();
  sandbox::SeedFights(10);
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111010, 1, 0, false);
  WaitUntil("the stage's set-up", [] { return Model().CurrentTollgateID == 111010; });
  careless.ReachBoard();
  for (int i = 0; i < 2; ++i) Tap("toggle_speed_up");
  ASSERT_FALSE(careless.PlayBattle().is_win);

  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->intro, Lang::GetString("tollgate_revive_tips", price));
  Tap("btn_group/btn1");
  WaitUntil("the revive", [] { return Model().tollgate_revive_info != nullptr; });
  WaitUntil("the diamonds spent", [&] { return PluginMM::character->model->Character->gold == diamonds - price; });
  WaitUntil("the battle going on", [] {
    const Weak<fight::Battle> battle = PluginMM::fight->Battle();
    return battle && !battle->IsEnd;
  });
  EXPECT_TRUE(SandboxState().revived);
}

// A team weaker than a stage not yet passed asks for, whose best hero lags behind the level it advises, is offered that
// hero's training once per opening of the entry; declined, the entry goes on, and a stage passed, or one that advises
// nothing, is entered at once.
TEST_F(Campaign, AWeakTeamIsAdvisedToTrainItsBestHeroOncePerOpeningOfTheEntry) {
  EnterGame();
  WaitUntil("the line-ups", [] { return PluginMM::zhenrong->model->zhenrongData->zhenrongList.size() == 2; });
  const Ref<ZhenRongDetail> team =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_TOLLGATE);
  Ref<HeroInfo> best;
  for (const auto& position : team->heroList) {
    const Ref<HeroInfo>& hero = position->ch_hero;
    if (hero && hero->base_info()->quality > 2 && (!best || hero->base_info()->quality > best->base_info()->quality)) {
      best = hero;
    }
  }
  ASSERT_TRUE(best) << "the sample team has a hero above quality 2";
  sandbox.game.RecordRequests();
  sandbox.game.On<C2M_TOLLGATE_ENTRY_NEW>([](sandbox::Session&, Ref<C2M_TOLLGATE_ENTRY_NEW>) {});
  const auto entries = [this] { return sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>().size(); };
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[111050];
  const int32_t kept_fc = stage->suggest_fc;
  const int32_t kept_level = stage->suggest_aplus_level;
  stage->suggest_fc = team->fight_capacity + 1;
  stage->suggest_aplus_level = best->ch_info->level + 1;
  Progress(111040);

  Control().OfferTrainingAgain();
  Control().CheckFullCallBack(team, stage->id, 0);
  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->intro,
            Lang::GetString("tollgate_suggest_hero", best->base_info()->title));
  RunFor(0.2);
  EXPECT_EQ(entries(), 0);
  Tap("btn_group/btn_no");
  WaitUntil("the entry", [&] { return entries() == 1; });
  Control().CheckFullCallBack(team, stage->id, 0);  // the same opening
  WaitUntil("the second entry", [&] { return entries() == 2; });

  Control().OfferTrainingAgain();
  stage->suggest_aplus_level = 0;
  Control().CheckFullCallBack(team, stage->id, 0);
  WaitUntil("an entry without advice", [&] { return entries() == 3; });
  stage->suggest_aplus_level = best->ch_info->level + 1;
  Progress(111050);
  Control().CheckFullCallBack(team, stage->id, 0);
  WaitUntil("a passed stage's entry", [&] { return entries() == 4; });
  stage->suggest_fc = kept_fc;
  stage->suggest_aplus_level = kept_level;
}

// A hero whose id the tables lack is passed over by the advice, which names the best of the others, and the entry
// goes on once it is declined: the fight button did nothing.
TEST_F(Campaign, TheAdvicePassesOverAHeroThatTheTablesLackAndTheEntryGoesOn) {
  EnterGame();
  WaitUntil("the line-ups", [] { return PluginMM::zhenrong->model->zhenrongData->zhenrongList.size() == 2; });
  const Ref<ZhenRongDetail> team =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_TOLLGATE);
  const auto unknown = New<HeroInfo>();
  unknown->ch_info = New<ChHerodata>();
  unknown->ch_info->hero_id = 999999;
  unknown->ch_info->level = 1;
  const auto lacking = New<ZhenRongDetail>();
  lacking->id = team->id;
  lacking->fight_capacity = team->fight_capacity;
  lacking->heroList.Ensure().push_back(New<ZhenRongHeroInfo>());
  lacking->heroList[0]->ch_hero = unknown;
  Ref<HeroInfo> best;
  for (const auto& position : team->heroList) {
    lacking->heroList.Ensure().push_back(position);
    const Ref<HeroInfo>& hero = position->ch_hero;
    if (hero && hero->base_info()->quality > 2 && (!best || hero->base_info()->quality > best->base_info()->quality)) {
      best = hero;
    }
  }
  ASSERT_TRUE(best);
  sandbox.game.RecordRequests();
  sandbox.game.On<C2M_TOLLGATE_ENTRY_NEW>([](sandbox::Session&, Ref<C2M_TOLLGATE_ENTRY_NEW>) {});
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[111050];
  const int32_t kept_fc = stage->suggest_fc;
  const int32_t kept_level = stage->suggest_aplus_level;
  stage->suggest_fc = team->fight_capacity + 1;
  stage->suggest_aplus_level = best->ch_info->level + 1;
  Progress(111040);

  ExpectedErrors errors;
  Control().OfferTrainingAgain();
  Control().CheckFullCallBack(lacking, stage->id, 0);
  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->intro,
            Lang::GetString("tollgate_suggest_hero", best->base_info()->title));
  Tap("btn_group/btn_no");
  WaitUntil("the entry", [&] { return sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>().size() == 1; });
  EXPECT_EQ(sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>()[0]->tollgate_id, stage->id);
  EXPECT_TRUE(errors.Has("key:999999")) << Join(errors.Lines(), "; ");
  stage->suggest_fc = kept_fc;
  stage->suggest_aplus_level = kept_level;
}

// With the line-up feature closed, the entry goes straight to the battle with the campaign's team, named by its own id.
// The teams are listed by colour, so the place at which a team was added names another team of the list.
TEST_F(Campaign, WithTheLineUpFeatureClosedTheEntrySendsTheCampaignTeamByItsOwnId) {
  EnterGame();
  const Ref<ZhenrongModel>& lineups = PluginMM::zhenrong->model;
  WaitUntil("the line-ups", [&] { return lineups->zhenrongData->zhenrongList.size() == 2; });
  const Ref<ZhenRongDetail> campaign =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_TOLLGATE);
  ASSERT_EQ(campaign->id, 1);
  // Added the other way round: the campaign's team second, behind the team of colour 2, which the list puts after it.
  for (const auto& team : lineups->zhenrongData->zhenrongList) team->teamindex = team->id == 1 ? 1 : 0;
  ASSERT_EQ(lineups->zhenrongData->zhenrongList[1]->id, 2);
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_ZHENRONG)->is_open = false;
  sandbox.game.RecordRequests();
  TollgateEnterPanel::ShowPanel(111010);
  Tap(WaitForPanel<TollgateEnterPanel>()->FindChild("btn_enter"));
  WaitUntil("the entry", [&] { return !sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>().empty(); });
  EXPECT_EQ(*sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>()[0]->zhenrong_id, 1);
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
}

// A tap beside the entry window may close it while the line-up that its fight button opened is still on its way: the
// line-up's fight button then still enters the stage, where it did nothing.
TEST_F(Campaign, TheLineUpsFightEntersTheStageOnceTheEntryWindowHasClosed) {
  EnterGame();
  WaitUntil("the line-ups", [] { return PluginMM::zhenrong->model->zhenrongData->zhenrongList.size() == 2; });
  sandbox.game.RecordRequests();
  sandbox.game.On<C2M_TOLLGATE_ENTRY_NEW>([](sandbox::Session&, Ref<C2M_TOLLGATE_ENTRY_NEW>) {});
  TollgateEnterPanel::ShowPanel(111010);
  Tap(WaitForPanel<TollgateEnterPanel>()->FindChild("btn_enter"));
  UIManager::FindPanel<TollgateEnterPanel>()->PlayHide();
  const Ref<ZhenrongPanel> lineup = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the entry window closed", [] { return !UIManager::FindPanel<TollgateEnterPanel>(); });
  RunFor(0.5);
  Tap(lineup->FindChild("btn2"));
  WaitUntil("the entry", [&] { return !sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>().empty(); });
  EXPECT_EQ(*sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>()[0]->tollgate_id, 111010);
  EXPECT_EQ(*sandbox.game.Requests<C2M_TOLLGATE_ENTRY_NEW>()[0]->zhenrong_id, 1);
}

// A duel's entry sends the team chosen on its strip as it stands: one with places still empty, as the sample's second
// team has them, is refused with its error before the stage's energy is taken, where its battle fielded one hero.
TEST_F(Campaign, AnEntryWithATeamThatHasEmptyPlacesIsRefused) {
  EnterGame();
  WaitUntil("the line-ups", [] { return PluginMM::zhenrong->model->zhenrongData->zhenrongList.size() == 2; });
  const Ref<ZhenRongDetail> second = PluginMM::zhenrong->model->zhenrongData->zhenrongList.Find(
      [](const Ref<ZhenRongDetail>& team) { return team->id == 2; });
  ASSERT_TRUE(second && !ZhenrongModel::IsValid(second));
  const int32_t energy = PluginMM::character->model->Character->vit;
  Model().SendC2M_TOLLGATE_ENTRY_NEW(111020, 2, 0, false);
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == "Every place of the team needs a hero."; });
  EXPECT_EQ(SandboxState().tollgate_id, 0);
  EXPECT_EQ(PluginMM::character->model->Character->vit, energy);

  Model().SendC2M_TOLLGATE_ENTRY_NEW(111020, 1, 0, false);
  WaitUntil("the whole team's set-up", [] { return Model().CurrentTollgateID == 111020; });
}

}  // namespace
}  // namespace dravik
