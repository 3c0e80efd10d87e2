// From the connection to the first scene, and what becomes of both when the server misbehaves.

#include <regex>

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/control/panels/fight_result_panel.h"
#include "battle/director/battle.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "battle/replay/fight_replay_control.h"
#include "battle/scenery/scene_components.h"
#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/report/report_messages.h"
#include "core/scene/default_loading_panel.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_messages.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/scene.h"
#include "data/defs/battle_defs.h"
#include "data/entity/scene.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/panels/city_building_head_panel.h"
#include "features/role/character_control.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_manager.h"
#include "features/story/triggers/trigger_runner.h"
#include "net/codec/pb_encode.h"
#include "net/dispatch/network.h"
#include "net/dispatch/network_control.h"
#include "net/opcodes/campaign/pvp_test.h"
#include "net/opcodes/character.h"
#include "net/opcodes/scene.h"
#include "net/records/character_messages.h"
#include "net/status/maintain_panel.h"
#include "net/status/network_status_panel.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "resource/cache/cache.h"
#include "resource/files/cache_manager.h"
#include "resource/lang/lang.h"
#include "resource/loading/game_res_pool.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/screens/loading_screen_panel.h"
#include "sandbox/packer/content_tree.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/town/home.h"
#include "sandbox/server/town/town.h"
#include "tests/play/campaign/replay_text.h"
#include "tests/play/play.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/fade/screen_fades.h"
#include "ui/common/notice_control.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {
namespace {

using namespace PackCharacter;
using Net::EncodeType;
using sandbox::Session;
using LoginState = NetworkControl::LoginState;

constexpr std::string_view kBattlefield = "61001";
constexpr std::string_view kRetryButton = "btns_list/btn2";
constexpr auto kRegister = static_cast<OpCodes_C2S>(Net::kOpRegister);
/// The seconds that the login waits for its character and scene.
constexpr double kLoginLimit = 20;

void AnswerRegister(Session& session, Net::RegisterResult result) {
  session.SendFrame(Net::kOpRegister, EncodeType::Binary, Bytes{ToInt(result)});
}

void Ignore(Session&) {}

/// A new battle in place of the one under way.
void Refight(Session& session) {
  sandbox::SubjectOf<sandbox::Fight>(session).set_up = nullptr;
  sandbox::EnterFight(session);
}

class EntryTest : public PlayTest {
 public:
  EntryTest() { sandbox.game.RecordRequests(); }

  /// Runs until the modules stand, and counts from then on.
  void WatchFirstEntries() {
    WaitForPhase("game_plugin");
    WaitUntil("the modules", [] { return PluginMM::is_init_app; });
    PluginMM::scene->FirstEnterScene.AddLisenter(Unowned([this] { ++first_entries; }));
  }
  void GoHome() {
    sandbox.game.ForEachSession(sandbox::EnterHome);
    WaitUntil("home", IsHome);
  }
  static void WaitForBattle() {
    WaitUntil("the battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  }
  void ExpectDisconnectAndRecover(std::string_view text_key) {
    WaitForPanel<NetworkStatusPanel>();
    EXPECT_EQ(TextOf("content/text"), Lang::GetString(text_key));
    // A restart is ignored in the program's first seconds.
    RunFor(3);
    Tap("btn_ok");
    WaitForPhase("online");
    EnterGame();
    EXPECT_FALSE(UIManager::FindPanel<NetworkStatusPanel>());
  }
  int Count(OpCodes_C2S opcode) const { return sandbox.game.Requests(opcode).size(); }
  /// The scene actions reported so far, each with its parameter.
  Array<std::pair<std::string, std::string>> SceneActions() const {
    Array<std::pair<std::string, std::string>> actions;
    for (const auto& report : sandbox.game.Requests<PackReport::C2B_REPORT>()) {
      if (report->type != ToInt(ReportManager::ActionType::change_scene)) continue;
      actions.push_back({report->params1.value_or(""), report->params2.value_or("")});
    }
    return actions;
  }
  /// What was reported since the last entry began.
  Array<std::string> LastEntrysActions() const {
    Array<std::string> names;
    for (const auto& [name, param] : SceneActions()) {
      if (name == "scene_enter_start") names.clear();
      names.push_back(name);
    }
    return names;
  }
  /// The timing text of each entry.
  Array<std::string> SceneTimes() const {
    Array<std::string> times;
    for (const auto& [name, param] : SceneActions()) {
      if (name == "scene_time") times.push_back(param);
    }
    return times;
  }

  int first_entries = 0;
};

TEST_F(EntryTest, ANewAccountIsGivenACharacterAndLandsHome) {
  WatchFirstEntries();
  EnterGame();
  EXPECT_TRUE(IsHome());
  EXPECT_EQ(PluginMM::scene->model->SceneID, sandbox::kHomeScene);
  EXPECT_FALSE(PluginMM::fight->IsFighting);
  EXPECT_TRUE(Scene::FindLoaded("550004")->Roots()[0]->IsActiveSelf());
  RunFor(1);
  EXPECT_EQ(first_entries, 1);
  EXPECT_FALSE(UIManager::FindPanel<LoadingScreenPanel>());
  EXPECT_TRUE(PluginMM::funopen->IsFuncOpen(125));
  EXPECT_EQ(PluginMM::character->model->Character->level, 8);  // The seed's, 100 experience short of level 9.
  EXPECT_EQ(Count(C2S::C2B_CHARACTER_CREATE_NEW_CHARACTER), 1);

  const Array<std::string> phases = sandbox.ReportedPhases();
  EXPECT_THAT(phases.span().subspan(phases.IndexOf("game_plugin")),
              testing::ElementsAre("game_plugin", "login_proxy", "get_chlist", "online", "first_enter_scene"));
}

TEST_F(EntryTest, ARefightKeepsItsSceneAndLeavingGoesHomeWhichUnloadsIt) {
  EnterGame();
  StartBattle();
  const Weak<Scene> battlefield = Scene::FindLoaded(kBattlefield);
  const Weak<fight::Battle> first = PluginMM::fight->Battle();
  sandbox.game.ForEachSession(Refight);
  WaitUntil("the refight", [&] { return PluginMM::fight->Battle() && PluginMM::fight->Battle() != first; });
  WaitForBattle();
  EXPECT_TRUE(battlefield);

  PluginMM::scene->LeaveCurrentScene();
  PluginMM::scene->LeaveCurrentScene();
  WaitForPanel<DefaultLoadingPanel>();
  WaitUntil("home", IsHome);
  RunFor(1);
  EXPECT_EQ(Count(C2S::C2M_SCENE_LEAVE_SCENE), 1);
  EXPECT_FALSE(battlefield);
  EXPECT_TRUE(Scene::FindLoaded("550004")->Roots()[0]->IsActiveSelf());
  EXPECT_FALSE(UIManager::FindPanel<DefaultLoadingPanel>());
  EXPECT_EQ(PluginMM::scene->CurrentBehavior(), Weak<ISceneBehavior>(PluginMM::mainCity));
  StartBattle();
}

/// Counts the heroes that a scene's event has shown, each a new node under it.
struct EventRoles : Object {
  Weak<SceneObject> stage;
  Weak<SceneObject> shown;
  int count = 0;
};

// A refight in the same scene keeps the cameras that the battle built in it, and shows the scene's last event again.
TEST_F(EntryTest, ARefightKeepsTheBattlesCamerasAndShowsTheScenesLastEventAgain) {
  EnterGame();
  StartBattle();
  const auto roles = New<EventRoles>();
  roles->stage = SceneObject::Create("scene_event", Scene::FindLoaded(kBattlefield)->Roots()[0]);
  roles->stage->AddComponent<ClipPlayer>();
  const Weak<FightSceneEvent> event = roles->stage->AddComponent<FightSceneEvent>();
  event->event_type = FightSceneEventType::add_skel_mesh;
  event->event_param = "10101";
  sandbox::FrameDriver::after_frame.Add(Unowned([roles] {
    const Weak<SceneObject> role = roles->stage ? roles->stage->Find("event_role") : nullptr;
    if (role && role != roles->shown) ++roles->count;
    roles->shown = role;
  }));
  WaitUntil("the event's hero", [&] { return roles->count == 1; });
  const Weak<Camera> fighters_camera = PluginMM::camera->ObjCamera();

  const Weak<fight::Battle> first = PluginMM::fight->Battle();
  sandbox.game.ForEachSession(Refight);
  WaitUntil("the refight", [&] { return PluginMM::fight->Battle() && PluginMM::fight->Battle() != first; });
  WaitForBattle();
  WaitUntil("the event's hero again", [&] { return roles->count == 2; });
  EXPECT_EQ(PluginMM::camera->ObjCamera(), fighters_camera);
}

// The game server hears of each tap by the window that took it and the node tapped in it, except of a tap on a node
// named as the window's own.
TEST_F(EntryTest, ATapIsReportedByItsWindowAndNode) {
  EnterGame();
  const auto clicks = [&] {
    return sandbox.game.Requests<PackReport::C2B_REPORT>().Where(
        [](const auto& report) { return report->type == ToInt(ReportManager::ActionType::click_event); });
  };
  const Weak<SceneObject> head = WaitForNode("head/head");
  ASSERT_EQ(UILogic::FindLogic(head)->sceneObject()->name, "head");
  OpenRoleInfo();
  const Weak<SceneObject> rename = WaitForNode("btn_edit_name");
  const Ref<UILogic> window = UILogic::FindLogic(rename);
  ASSERT_TRUE(window && window->sceneObject());
  const size_t before = clicks().size();
  Tap(rename);
  ASSERT_TRUE(RunUntil([&] { return clicks().size() > before; }, 5));
  EXPECT_EQ(clicks().back()->params1, Format("{0}/btn_edit_name", window->sceneObject()->name));
  EXPECT_EQ(clicks().back()->params2, window->ToString());
  EXPECT_FALSE(clicks().Any([](const auto& click) { return Contains(*click->params1, "head/head"); }));
}

// A scene's event on an object that has nothing to play says so, and still takes its model away and the black back.
TEST_F(EntryTest, ASceneEventWithNothingToPlayIsLoggedAndEndsAsAnyOther) {
  EnterGame();
  StartBattle();
  const Weak<SceneObject> stage = SceneObject::Create("mute_stage", Scene::FindLoaded(kBattlefield)->Roots()[0]);
  const Weak<FightSceneEvent> event = stage->AddComponent<FightSceneEvent>();
  event->event_type = FightSceneEventType::add_skel_mesh;
  event->event_param = "10101";
  const ExpectedErrors errors;
  WaitUntil("the complaint", [&] { return errors.Has("mute_stage 上没有动画"); });
  EXPECT_FALSE(PluginMM::scene->IsInFightSceneEvent);
  RunFor(0.1);
  EXPECT_TRUE(UIManager::FindPanel<BlackScreenPanel>()) << "the fade back to the scene";
  EXPECT_FALSE(stage->Find("event_role"));
  EXPECT_EQ(errors.Count(), 1);
}

// A replay is shown with the settings of the scene that its battle was fought in, not those of the replays' own row.
TEST_F(EntryTest, AReplayTakesTheSettingsOfTheSceneItsBattleWasFoughtIn) {
  static constexpr int32_t kGuildHall = 20006;
  EnterGame();
  ASSERT_NE(DB::SceneBaseMap[kGuildHall]->music, DB::SceneBaseMap[sandbox::kReplayScene]->music);
  Files::Write(Files::Path(PathUtils::GetLocalSavePath("replay", false)) / "guild_hall",
               Format("{0}|{1}*{2}", kGuildHall, ToInt(PackFight::M2C_FIGHT_INFO::kOpcode),
                      ToHexText(CPBEncode::ToPayload(*sandbox::SampleFight(1)))));
  PluginMM::fight_replay->model->GetReplayData("guild_hall", false);
  WaitUntil("the replay", [] { return PluginMM::fight->Battle() && PluginMM::fight->Battle()->IsReplay; });
  const Ref<entity::SceneBase> shown = PluginMM::scene->model->SceneBase;
  EXPECT_EQ(shown->id, sandbox::kReplayScene);
  EXPECT_EQ(shown->music, "music_1001");
  EXPECT_EQ(shown->start_spot, DB::SceneBaseMap[kGuildHall]->start_spot);
}

// A replay tells of a recorded reply that it has no use for and goes on; a recorded board step that is neither a move
// nor a reshuffle, and a refused skill, are passed over; a recording cut short ends in the prompt, whose second button
// watches the same replay again and whose first leaves.
TEST_F(EntryTest, AReplayGoesOnPastWhatItCannotPlayAndItsEndWatchesAgainOrLeaves) {
  static constexpr int32_t kGuildHall = 20006;
  EnterGame();
  const auto set_up = ToHexText(CPBEncode::ToPayload(*sandbox::SampleFight(1)));
  const auto step = New<PackFight::M2C_FIGHT_CHECK>();
  step->packet_seq_id = 1;
  step->op_unit = New<PackFight::FightUnit>();
  step->op_unit->fight_sequence_id = 1;
  step->op_unit->op = 7;
  // A refused skill is not played.
  const auto skill = New<PackFight::M2C_FIGHT_USE_SKILL>();
  skill->packet_seq_id = 2;
  skill->fight_result = New<PackFight::FightUnit>();
  skill->fight_result->fight_sequence_id = 2;
  skill->fight_result->op = FightDefs::OP_MY_SKILL;
  skill->fight_result->error = New<PackFight::FightError>();
  skill->fight_result->error->err_id = 1052;
  const int set_up_code = ToInt(PackFight::M2C_FIGHT_INFO::kOpcode);
  Files::Write(Files::Path(PathUtils::GetLocalSavePath("replay", false)) / "cut_short",
               Format("{0}|{1}*{2}|{1}*{2}|{3}*{4}|{5}*{6}", kGuildHall, set_up_code, set_up,
                      ToInt(PackFight::M2C_FIGHT_CHECK::kOpcode), ToHexText(CPBEncode::ToPayload(*step)),
                      ToInt(PackFight::M2C_FIGHT_USE_SKILL::kOpcode), ToHexText(CPBEncode::ToPayload(*skill))));
  const ExpectedErrors errors;
  PluginMM::fight_replay->model->GetReplayData("cut_short", false);
  WaitUntil("the replay", [] { return PluginMM::fight->Battle() && PluginMM::fight->Battle()->IsReplay; });
  const Weak<fight::Battle> first = PluginMM::fight->Battle();
  WaitForPanel<CommonMessagePanel>();
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr(Format("没有处理的回放协议 {0}", set_up_code))));
  EXPECT_EQ(TextOf("btn_group/btn1"), Lang::GetString("replay_btn_leave"));
  EXPECT_EQ(TextOf("btn_group/btn_no"), Lang::GetString("replay_btn_replay"));

  Tap("btn_group/btn_no");
  WaitUntil("the replay again", [&] {
    const Weak<fight::Battle> battle = PluginMM::fight->Battle();
    return battle && battle != first && battle->IsReplay;
  });
  WaitForPanel<CommonMessagePanel>();
  Tap("btn_group/btn1");
  WaitUntil("home", [] { return IsHome(); });
}

// A battle whose scene the file list does not name is fought in the fallback scene, which the sample lacks too.
TEST_F(EntryTest, ABattleSceneThatTheFileListLacksIsReplacedByTheFallback) {
  EnterGame();
  DB::SceneBaseMap[sandbox::kPracticeScene]->res_id = 4711;
  const ExpectedErrors errors;
  sandbox.game.ForEachSession(sandbox::EnterFight);
  WaitForBattle();
  EXPECT_EQ(PluginMM::scene->model->SceneBase->res_id, 510092);
  EXPECT_TRUE(errors.Has("scenes/510092.ab")) << Join(errors.Lines(), "\n");
}

/// At home the next campaign stage's scene is loaded and kept hidden, and a battle in that scene shows it rather than
/// loading its own. Every battle scene of the sample is the same.
TEST_F(EntryTest, TheNextStagesSceneWaitsHiddenAtHomeAndABattleThereTakesItUp) {
  ReachHome();
  WaitUntil("the next stage's scene", [] { return static_cast<bool>(Scene::FindLoaded(kBattlefield)); });
  const Weak<Scene> preloaded = Scene::FindLoaded(kBattlefield);
  RunFor(1);
  EXPECT_FALSE(preloaded->Roots()[0]->IsActiveSelf());

  StartBattle();
  ASSERT_TRUE(preloaded) << "the battle loaded its scene again";
  EXPECT_TRUE(preloaded->Roots()[0]->IsActiveSelf());
  EXPECT_THAT(LastEntrysActions(), testing::Contains("scene_active_preload"));
  EXPECT_THAT(LastEntrysActions(), testing::Not(testing::Contains("scene_build")));
}

// The windows that a battle's entry hides are let go before the battle's fighters are read, not by the caches' pass in
// the battle's first seconds: at the entry the caches hold only what is in use, so that a clear drops nothing more.
TEST_F(EntryTest, ABattlesEntryLetsGoOfTheWindowsItHidBeforeTheFightersAreRead) {
  ReachHome();
  CommonMessagePanel::ShowOneButton("", "hidden by the entry", "", [] {});
  WaitForPanel<CommonMessagePanel>();
  sandbox.game.ForEachSession(sandbox::EnterFight);
  WaitUntil("the battle's entry", [] { return PluginMM::scene->InFightScene && !PluginMM::scene->IsSceneLoaded(); });
  const auto held = [] {
    int count = 0;
    for (const Ref<ICache>& cache : CacheManager2::GetAllCaches()) {
      if (cache->Name() == "item_cache" || cache->Name() == "ui_cache") count += cache->CurCount();
    }
    return count;
  };
  const int at_entry = held();
  GameResPool::ClearUnused();
  EXPECT_EQ(held(), at_entry) << "the hidden windows waited in the dead lists";
  WaitForBattle();
}

// A battle in another scene than the next stage's gives the waiting scene back before it builds its own.
TEST_F(EntryTest, ABattleElsewhereUnloadsTheNextStagesWaitingScene) {
  ReachHome();
  WaitUntil("the next stage's scene", [] { return static_cast<bool>(Scene::FindLoaded(kBattlefield)); });
  const Weak<Scene> preloaded = Scene::FindLoaded(kBattlefield);
  // Every scene of the sample is the same one: this one is the fallback, which the sample lacks too.
  DB::SceneBaseMap[20006]->res_id = 4711;
  const ExpectedErrors errors;
  EnterBattle(sandbox::SampleFight(1), 20006);
  EXPECT_FALSE(preloaded);
  EXPECT_THAT(LastEntrysActions(), testing::Contains("scene_build"));
  EXPECT_THAT(LastEntrysActions(), testing::Not(testing::Contains("scene_active_preload")));
}

// Past the first chapters no next stage's scene is loaded ahead: the stage after 111010 waits for its own entry.
TEST_F(EntryTest, NoSceneIsLoadedAheadOfTheLaterChaptersStages) {
  ReachHome();
  WaitUntil("the next stage's scene", [] { return static_cast<bool>(Scene::FindLoaded(kBattlefield)); });
  StartBattle();
  sandbox.game.ForEachSession(
      [](Session& session) { sandbox::SubjectOf<sandbox::Campaign>(session).pass_tollgate_id = 111010; });
  PluginMM::tollgate->model->tollgote_info->pass_tollgate_id = 111010;
  GoHome();
  RunFor(3);
  EXPECT_EQ(PluginMM::tollgate->model->tollgote_info->pass_tollgate_id, 111010);
  EXPECT_FALSE(Scene::FindLoaded(kBattlefield));
}

/// Each entry reports its stages' milliseconds in their order, and a total that is their sum.
TEST_F(EntryTest, AnEntryReportsTheTimeOfEachOfItsStagesAndTheirTotal) {
  ReachHome();
  WaitUntil("the next stage's scene", [] { return static_cast<bool>(Scene::FindLoaded(kBattlefield)); });
  StartBattle();
  WaitUntil("the battle's timing", [&] { return SceneTimes().size() == 2; });
  const std::pair<std::string_view, std::string_view> entries[] = {
      {"town", "time_leave_last time_clear_lua time_active_mcity time_prepare_mcity time_scenario_prepare time_left"},
      {"battle", "time_check_preload time_leave_last time_active_preload time_clear_lua time_prepare_fight time_left"},
  };
  for (size_t i = 0; i < std::size(entries); ++i) {
    const std::string text = SceneTimes()[i];
    SCOPED_TRACE(Format("{0}: {1}", entries[i].first, text));
    ASSERT_TRUE(std::regex_match(text, std::regex("load_scene [0-9]+(time_[a-z_]+:[0-9]+,)+total:[0-9]+\n")));
    const std::regex stage("(time_[a-z_]+):([0-9]+),");
    Array<std::string> stages;
    int64_t sum = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), stage); match != std::sregex_iterator(); ++match) {
      stages.push_back((*match)[1]);
      sum += std::stoll((*match)[2]);
    }
    EXPECT_EQ(Join(stages, " "), entries[i].second);
    EXPECT_TRUE(text.ends_with(Format("total:{0}\n", sum)));
  }
}

TEST_F(EntryTest, AnUnknownSceneIsLoggedAndHoldsNothingBack) {
  EnterGame();
  {
    const ExpectedErrors errors;
    sandbox.game.ForEachSession([](Session& session) { sandbox::SendEntry(session, 4711); });
    WaitUntil("the error", [&] { return errors.Has("Cannot enter scene 4711"); });
  }
  GoHome();
}

TEST_F(EntryTest, AnEntryWhoseLoadingPanelCannotBeBuiltGoesOnWithoutIt) {
  EnterGame();
  DamageLayout("default_load_scene_panel");
  {
    const ExpectedErrors errors;
    sandbox.game.ForEachSession(sandbox::EnterFight);
    WaitForBattle();
    EXPECT_TRUE(errors.Has("_Show, build go failed!"));
  }
  EXPECT_FALSE(DefaultLoadingPanel::Instance()->IsShow());
}

// The town's entry waits for its buildings' names to show; a tree that cannot be built ends the wait, and the player
// comes home without them.
TEST_F(EntryTest, ATownWhoseBuildingNamesCannotBeBuiltIsEnteredWithoutThem) {
  WatchFirstEntries();
  DamageLayout("building_head_panel");
  {
    const ExpectedErrors errors;
    WaitUntil("home", [&] { return IsHome() && first_entries == 1; });
    EXPECT_TRUE(errors.Has("_Show, build go failed!"));
  }
  EXPECT_FALSE(UIManager::FindPanel<CityBuildingHeadPanel>());
}

// The first entry waits for the story's dialog to show, and a story for its speakers to stand on it; a dialog that
// cannot be built ends both waits: the player comes home, and the story ends without its lines.
TEST_F(EntryTest, AnEntryWhoseStoryDialogCannotBeBuiltComesHomeAndItsStoriesEnd) {
  WatchFirstEntries();
  DamageLayout("story_dialog_panel");
  const ExpectedErrors errors;
  WaitUntil("home", [&] { return IsHome() && first_entries == 1; });
  EXPECT_TRUE(errors.Has("_Show, build go failed!"));
  EXPECT_FALSE(PluginMM::scenario->GetDialogPanel()->IsShow());

  PluginMM::scenario->Manager()->DebugRunScript(
      "A test's script\ncmd_type,cmd,arg1,arg2,arg3,arg4,comment\n"
      "1,Trigger,id=talk\n2,TriggerTest\n4,SetNpcRes,npc1=1001,npc2=1002|r\n");
  const Ref<scenario::TriggerRunner> talk = PluginMM::scenario->Manager()->RunnerList()->Find(
      [](const Ref<scenario::TriggerRunner>& runner) { return runner->Id() == "talk"; });
  ASSERT_TRUE(talk->IsRunning());
  WaitUntil("the story's end", [&] { return !talk->IsRunning(); });
}

class BrokenBundle : public EntryTest, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenBundle, HoldsTheFirstEntryUpUntilARetrySucceeds) {
  WatchFirstEntries();
  // The town's files are here from the start.
  const Files::Path file = PathUtils::GetAssetPath() + GetParam();
  const Bytes content = Files::ReadBytes(file);
  Files::Write(file, Bytes(content.size()));
  {
    const ExpectedErrors errors;
    WaitForNode(kRetryButton);
  }
  EXPECT_EQ(TextOf("desc"), Lang::GetString("scene_load_failed"));
  EXPECT_EQ(first_entries, 0);

  Files::Write(file, content);
  Tap(kRetryButton);
  WaitUntil("home", IsHome);
  RunFor(0.2);
  EXPECT_EQ(first_entries, 1);
}

INSTANTIATE_TEST_SUITE_P(EntryTest, BrokenBundle, testing::Values("scenes/550004.ab", "building/building2.ab"));

/// A battle whose scene cannot be loaded is fought before none, and the next entry, the file whole again, loads it.
TEST_F(EntryTest, ABattleWhoseSceneCannotBeLoadedIsPlayedWithoutIt) {
  const std::string name = Format("scenes/{0}.ab", kBattlefield);
  sandbox.web.SetFault(sandbox::ContentServer::Fault::kGarbledBody, name);
  // Besides the entry's line, the file's own and those of the spots that the scene would have held.
  const auto expect_failed_once = [&](const ExpectedErrors& errors) {
    const Array<std::string> lines = errors.Lines();
    EXPECT_EQ(lines.Where([](const std::string& line) { return Contains(line, "Load Scene Error, scene_id:"); }).size(),
              1)
        << Join(lines, "\n");
    EXPECT_THAT(lines, testing::Each(testing::AnyOf(testing::HasSubstr(Format(", res_id:{0}, error:", kBattlefield)),
                                                    testing::HasSubstr("rel_pathname:" + name),
                                                    testing::HasSubstr("can not find center object"))));
  };
  {
    // The next stage's scene is loaded ahead at home, and fails there first.
    const ExpectedErrors errors;
    ReachHome();
    WaitUntil("the failure", [&] { return errors.Has("Load Scene Error"); });
    RunFor(1);
    expect_failed_once(errors);
  }
  {
    const ExpectedErrors errors;
    StartBattle();
    EXPECT_FALSE(Scene::FindLoaded(kBattlefield));
    sandbox::Player().PlayBattle();
    WaitForPanel<FightResultPanel>();
    expect_failed_once(errors);
  }

  sandbox.web.SetFault(sandbox::ContentServer::Fault::kNone);
  Files::Write(PathUtils::GetAssetPath() + name,
               Files::ReadBytes(sandbox::PackedContent::ServerFolder() / "share_assetbundles/android" / name));
  GoHome();
  StartBattle();
  ASSERT_TRUE(Scene::FindLoaded(kBattlefield));
  EXPECT_TRUE(Scene::FindLoaded(kBattlefield)->Roots()[0]->IsActiveSelf());
}

TEST_F(EntryTest, TheLoginWaitsInTheQueue) {
  std::atomic<uint8_t> place = 7;
  sandbox.game.On(kRegister, [](Session& session, auto&) { AnswerRegister(session, Net::RegisterResult::kQueued); });
  sandbox.game.On(static_cast<OpCodes_C2S>(Net::kOpQueueSize), [&](Session& session, auto&) {
    session.SendFrame(Net::kOpQueueSize, EncodeType::Binary, Bytes{place, 0, 0, 0});
  });
  WaitForPhase("login_proxy");
  RunFor(1);
  EXPECT_EQ(Network::GetMainSockInfo()->QueueSize, 7);
  EXPECT_EQ(Count(C2S::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID), 0);
  place = 0;
  EnterGame();
}

class FailingGameServer : public EntryTest, public testing::WithParamInterface<void (*)(Session&)> {};

TEST_P(FailingGameServer, ShowsTheDisconnectPanelWhoseTapLogsInAgain) {
  sandbox.game.On(kRegister, [](Session& session, auto&) { GetParam()(session); });
  {
    const ExpectedErrors errors;
    WaitForPhase("login_proxy");
    WaitForPanel<NetworkStatusPanel>();
  }
  EXPECT_THAT(TextOf("status"), testing::StartsWith(Lang::GetString("loading_cant_connect_server")));
  sandbox.game.On(kRegister, [](Session& session, auto&) { AnswerRegister(session, Net::RegisterResult::kOk); });
  ExpectDisconnectAndRecover("error_net_disconnect");
}

INSTANTIATE_TEST_SUITE_P(EntryTest, FailingGameServer,
                         testing::Values([](Session& session) { session.Close(); }, Ignore, [](Session& session) {
                           session.SendFrame(17, EncodeType::String, Hex("ff"));
                         }, [](Session& session) { AnswerRegister(session, Net::RegisterResult::kQueueFull); }));

TEST_F(EntryTest, OnlyASoundCharacterOpensTheGate) {
  sandbox.game.On<C2B_CHARACTER_CHARACTER_LOGIN>([](Session& session, auto) {
    session.SendFrame(ToInt(M2C_CHARACTER_GET_CHARACTER_BASE::kOpcode), EncodeType::ProBuf, Hex("01 02 ff ff 09"));
    sandbox::EnterFight(session);
  });
  const ExpectedErrors errors;
  WaitForPhase("online");
  RunFor(1);
  EXPECT_GT(errors.Count(), 0);
  EXPECT_EQ(PluginMM::network->GetLoginState(), LoginState::Connected);
  EXPECT_EQ(PluginMM::scene->model->SceneID, 0);
}

/// A field that claims more bytes than follow it.
void SendBroken(Session& session, OpCodes_S2C opcode) {
  session.SendFrame(ToInt(opcode), EncodeType::ProBuf, Hex("0a 7f 01"));
}

/// The login's answer to the character's login, and then what `rest` sends in place of its scene.
template <void (*rest)(Session&)>
void LogInAnd(Session& session) {
  session.Send(Make<M2C_CHARACTER_GET_CHARACTER_BASE>([&](auto& r) { r.ch = sandbox::AccountOf(session).character; }));
  rest(session);
}

struct BrokenWait {
  const char* name;
  OpCodes_C2S request;
  void (*answer)(Session&);
  /// Null for an answer that cannot be used.
  const char* silent = nullptr;
  /// The scene entered is one the tables lack: the town, asking where the player came from, logs its missing row.
  bool unknown_scene = false;
};

class BrokenLoginReply : public EntryTest, public testing::WithParamInterface<BrokenWait> {};

TEST_P(BrokenLoginReply, EndsTheWaitInTheErrorPanelWhoseRetryLogsInAgain) {
  sandbox.game.On(GetParam().request, [](Session& session, auto&) { GetParam().answer(session); });
  {
    const ExpectedErrors errors;
    WaitForPhase("login_proxy");
    WaitForNode(kRetryButton);
    if (!GetParam().silent) EXPECT_GT(errors.Count(), 0);
  }
  EXPECT_EQ(TextOf("desc"), Lang::GetString(GetParam().silent ? "error_server_silent" : "error_server_answer"));
  sandbox.game.On(GetParam().request, nullptr);
  // A restart is ignored in the program's first seconds.
  RunFor(3);
  {
    const ExpectedErrors errors;
    Tap(kRetryButton);
    EnterGame();
    EXPECT_EQ(errors.Count(), GetParam().unknown_scene ? 1 : 0);
    if (GetParam().unknown_scene) EXPECT_TRUE(errors.Has("key:4711, type:SceneBase"));
  }
  EXPECT_FALSE(FindNode(kRetryButton));
}

INSTANTIATE_TEST_SUITE_P(
    EntryTest, BrokenLoginReply,
    testing::Values(BrokenWait{"CharacterList", C2S::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID,
                               [](Session& s) { SendBroken(s, S2C::B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID); }},
                    BrokenWait{"NewCharacter", C2S::C2B_CHARACTER_CREATE_NEW_CHARACTER,
                               [](Session& s) { SendBroken(s, S2C::B2C_CHARACTER_CREATE_NEW_CHARACTER); }},
                    BrokenWait{"CharacterBase", C2S::C2B_CHARACTER_CHARACTER_LOGIN,
                               [](Session& s) { SendBroken(s, S2C::M2C_CHARACTER_GET_CHARACTER_BASE); }},
                    BrokenWait{"SceneEntry", C2S::C2B_CHARACTER_CHARACTER_LOGIN,
                               LogInAnd<[](Session& s) { SendBroken(s, S2C::M2C_SCENE_ENTRY); }>},
                    BrokenWait{"UnknownScene", C2S::C2B_CHARACTER_CHARACTER_LOGIN,
                               LogInAnd<[](Session& s) { sandbox::SendEntry(s, 4711); }>, nullptr, true},
                    BrokenWait{"BattleSetUp", C2S::C2B_CHARACTER_CHARACTER_LOGIN, LogInAnd<[](Session& s) {
                                 sandbox::SendEntry(s, sandbox::kPracticeScene);
                                 SendBroken(s, S2C::M2C_PVP_TEST_BATTLE_INFO);
                               }>},
                    BrokenWait{"NoCharacter", C2S::C2B_CHARACTER_CHARACTER_LOGIN, Ignore, "silent"},
                    BrokenWait{"NoScene", C2S::C2B_CHARACTER_CHARACTER_LOGIN, LogInAnd<Ignore>, "silent"},
                    // The gate drops an entry before the character.
                    BrokenWait{"SceneBeforeCharacter", C2S::C2B_CHARACTER_CHARACTER_LOGIN,
                               [](Session& s) {
                                 sandbox::SendEntry(s, sandbox::kHomeScene);
                                 LogInAnd<Ignore>(s);
                               }, "silent"},
                    BrokenWait{"NoSetUp", C2S::C2B_CHARACTER_CHARACTER_LOGIN,
                               LogInAnd<[](Session& s) { sandbox::SendEntry(s, sandbox::kPracticeScene); }>, "silent"}),
    [](const auto& info) { return info.param.name; });

/// The list names a character that the account, which has none yet, lacks: the server refuses its login.
void ListAStranger(Session& session) {
  const auto reply = New<B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID>();
  reply->online_gcid = 0;
  const auto& entry = reply->arr_character.Ensure().emplace_back(New<CharacteBase>());
  entry->gcid = 987654321;
  entry->nick = "Stranger";
  session.Send(reply);
}

class RefusedLogin : public EntryTest, public testing::WithParamInterface<BrokenWait> {};

// A tip would fade and leave the player on the loading screen for ever.
TEST_P(RefusedLogin, ShowsItsTextInTheErrorPanelWhoseButtonLogsInAgain) {
  sandbox.game.On(GetParam().request, [](Session& session, auto&) { GetParam().answer(session); });
  Boot();
  WaitForNode(kRetryButton);
  EXPECT_EQ(TextOf("desc"), "That character is not on this account.");
  // The login's wait does not go on to say that the server is silent.
  RunFor(kLoginLimit + 1);
  EXPECT_EQ(TextOf("desc"), "That character is not on this account.");
  EXPECT_EQ(PluginMM::scene->model->SceneID, 0);
  sandbox.game.On(GetParam().request, nullptr);
  Tap(kRetryButton);
  EnterGame();
  EXPECT_FALSE(FindNode(kRetryButton));
}

INSTANTIATE_TEST_SUITE_P(
    EntryTest, RefusedLogin,
    testing::Values(BrokenWait{"ByTheCharactersLogin", C2S::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID,
                               ListAStranger},
                    BrokenWait{"ByTheCommonError", C2S::C2B_CHARACTER_CHARACTER_LOGIN,
                               [](Session& s) { sandbox::Refuse(s, sandbox::ErrorRow::NoSuchCharacter, "the login"); }},
                    BrokenWait{"ByTheNewCharactersReply", C2S::C2B_CHARACTER_CREATE_NEW_CHARACTER,
                               [](Session& s) {
                                 sandbox::Refuse<B2C_CHARACTER_CREATE_NEW_CHARACTER>(
                                     s, sandbox::ErrorRow::NoSuchCharacter, "the new character");
                               }}),
    [](const auto& info) { return info.param.name; });

// After a first connection that broke and the player's reconnect, a character list that cannot be read ends the wait
// in the error panel, whose retry, tapped as soon as it shows, logs in again once the restart's turn has come.
TEST_F(EntryTest, ABrokenReplyAfterAReconnectEndsInTheErrorPanelWhoseRetryLogsInAgain) {
  sandbox.game.On(kRegister, [](Session& session, auto&) { session.Close(); });
  {
    const ExpectedErrors errors;
    WaitForPhase("login_proxy");
    WaitForPanel<NetworkStatusPanel>();
  }
  sandbox.game.On(kRegister, nullptr);
  sandbox.game.On(C2S::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID, [](Session& session, auto&) {
    SendBroken(session, S2C::B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID);
  });
  // A restart waits out the program's first seconds.
  RunFor(3);
  {
    const ExpectedErrors errors;
    Tap("btn_ok");
    WaitForNode(kRetryButton);
    EXPECT_GT(errors.Count(), 0);
  }
  EXPECT_EQ(TextOf("desc"), Lang::GetString("error_server_answer"));
  sandbox.game.On(C2S::C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID, nullptr);
  Tap(kRetryButton);
  EnterGame();
  EXPECT_FALSE(FindNode(kRetryButton));
}

// The campaign's progress that comes before the town's entry is kept until the town stands, and then offers its stage.
TEST_F(EntryTest, TheProgressBeforeTheSceneEntryIsKeptForTheTown) {
  sandbox.game.On<C2B_CHARACTER_CHARACTER_LOGIN>([](Session& session, auto) {
    session.Send(
        Make<M2C_CHARACTER_GET_CHARACTER_BASE>([&](auto& r) { r.ch = sandbox::AccountOf(session).character; }));
    sandbox::SendTown(session);
    sandbox::SendCampaignProgress(session);
    sandbox::SendEntry(session, sandbox::kHomeScene);
  });
  EnterGame();
  WaitUntil("home", IsHome);
  EXPECT_GT(PluginMM::tollgate->model->curInfo.cur_tollgate_id, 0);
}

TEST_F(EntryTest, AKickSaysWhy) {
  EnterGame();
  sandbox.game.ForEachSession([](Session& session) { session.SendFrame(Net::kOpKickedByOther, EncodeType::Binary); });
  ExpectDisconnectAndRecover("error_net_kick_by_other");
}

// The login after a kick is a first entry again: the town is loaded anew and the features fetch their state again.
TEST_F(EntryTest, TheLoginAfterAKickEntersTheTownAfresh) {
  WatchFirstEntries();
  EnterGame();
  WaitUntil("the first entry's end", [&] { return first_entries == 1; });
  sandbox.game.ForEachSession([](Session& session) { session.SendFrame(Net::kOpKickedByOther, EncodeType::Binary); });
  ExpectDisconnectAndRecover("error_net_kick_by_other");
  WaitUntil("the next first entry's end", [&] { return first_entries == 2; });
  EXPECT_EQ(SceneActions().Where([](const auto& action) { return action.first == "build_mcity"; }).size(), 2);
}

TEST_F(EntryTest, MaintenanceCountsDownAndEndsABattlesConnectionForGood) {
  EnterGame();
  StartBattle();
  sandbox.game.ForEachSession(
      [](Session& session) { session.SendFrame(Net::kOpMaintain, EncodeType::Binary, Hex("80 ee 36 00")); });
  const auto panel = WaitForPanel<network::MaintainPanel>();
  EXPECT_THAT(panel->GetText("content"), testing::ContainsRegex("in 3[56][0-9][0-9] s"));
  sandbox.game.ForEachSession(&Session::Close);
  RunFor(3);
  EXPECT_EQ(Count(kRegister), 1);
  ExpectDisconnectAndRecover("error_net_disconnect");
}

TEST_F(EntryTest, ABattleReconnectsUnseenAndRepeatsALostRequestToLeave) {
  EnterGame();
  StartBattle();
  const auto battle = PluginMM::fight->Battle();
  const auto drop_and_return = [&] {
    WaitUntil("the loss", [] { return PluginMM::network->GetLoginState() != LoginState::EnterScene; });
    WaitUntil("the return", [] { return PluginMM::network->GetLoginState() == LoginState::EnterScene; });
  };
  sandbox.game.ForEachSession(&Session::Close);
  drop_and_return();
  RunFor(1);
  EXPECT_TRUE(sandbox.game.Requests<C2B_CHARACTER_CHARACTER_LOGIN>().back()->param1.value());
  EXPECT_EQ(NetworkStatusPanel::GetPanelState(), "Null");
  EXPECT_FALSE(UIManager::FindPanel<DefaultLoadingPanel>());
  EXPECT_TRUE(battle && battle == PluginMM::fight->Battle());

  Network::Close("");
  PluginMM::scene->LeaveCurrentScene();
  drop_and_return();
  WaitForPanel<DefaultLoadingPanel>();
}

// A battle's reconnect is made unseen, but a login that is never answered ends in the error panel as the first one
// does.
TEST_F(EntryTest, ABattlesReconnectWhoseLoginIsNeverAnsweredEndsInTheErrorPanel) {
  EnterGame();
  StartBattle();
  sandbox.game.On(C2S::C2B_CHARACTER_CHARACTER_LOGIN, [](Session&, auto&) {});
  sandbox.game.ForEachSession(&Session::Close);
  {
    const ExpectedErrors errors;
    WaitForNode(kRetryButton);
  }
  EXPECT_EQ(TextOf("desc"), Lang::GetString("error_server_silent"));
  sandbox.game.On(C2S::C2B_CHARACTER_CHARACTER_LOGIN, nullptr);
  Tap(kRetryButton);
  EnterGame();
  EXPECT_FALSE(FindNode(kRetryButton));
}

TEST_F(EntryTest, ABattleWhoseEntryLosesTheConnectionStartsOnTheSetUpSentAgain) {
  EnterGame();
  sandbox.game.ForEachSession(sandbox::EnterFight);
  // The entry has begun and holds the set-up back. Home is no battle, so the player is told of the loss, and the login
  // that follows the tap is sent the set-up again.
  WaitForPanel<DefaultLoadingPanel>();
  sandbox.game.ForEachSession(&Session::Close);
  ExpectDisconnectAndRecover("error_net_disconnect");
  WaitForBattle();
  EXPECT_EQ(sandbox.game.Requests<C2B_CHARACTER_CHARACTER_LOGIN>().size(), 2);
  RunFor(1);
  EXPECT_FALSE(UIManager::FindPanel<DefaultLoadingPanel>());
}

/// A battle's scene or fighter that the content server cuts off at every answer holds the entry on the error box,
/// which asks for it again only at the player's tap, and the next whole answer lets the battle in.
class UndeliveredBundle : public EntryTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(UndeliveredBundle, HoldsTheBattlesEntryUntilARetrySucceeds) {
  const auto [name, logged] = GetParam();
  const auto asked = [&] {
    return sandbox.web.TakeRequests().Where([&](const auto& request) { return Contains(request.path, name); }).size();
  };
  sandbox.web.SetFault(sandbox::ContentServer::Fault::kCutBody, name);
  {
    const ExpectedErrors errors;
    // The next stage's scene is fetched ahead at home too, where a failure is only logged.
    ReachHome();
    sandbox.game.ForEachSession(sandbox::EnterFight);
    WaitForNode(kRetryButton);
    EXPECT_EQ(TextOf("desc"), Lang::GetString("scene_load_failed"));
    EXPECT_TRUE(errors.Has(logged));
  }
  asked();
  RunFor(60);
  EXPECT_EQ(asked(), 0) << "asked again behind the box";
  EXPECT_FALSE(PluginMM::fight->IsFighting);

  sandbox.web.SetFault(sandbox::ContentServer::Fault::kNone);
  Tap(kRetryButton);
  WaitUntil("the battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  EXPECT_TRUE(Scene::FindLoaded(kBattlefield));
  EXPECT_TRUE(CacheManager::IsCached(name));
}

INSTANTIATE_TEST_SUITE_P(EntryTest, UndeliveredBundle,
                         testing::Values(std::pair{"scenes/61001.ab", "Download scene error"},
                                         std::pair{"role/10101.ab", "Download fighter error"}));

/// A bundle left to the background that the content server cuts off at every answer is asked for less and less often,
/// unseen, and comes once the server delivers it.
TEST_F(EntryTest, ABackgroundBundleThatNoServerDeliversIsAskedForLessOften) {
  const std::string name = "role/10101.ab";
  const auto asked = [&] {
    return sandbox.web.TakeRequests().Where([&](const auto& request) { return Contains(request.path, name); }).size();
  };
  sandbox.web.SetFault(sandbox::ContentServer::Fault::kCutBody, name);
  ReachHome();
  WaitUntil("the background's first try", [&] { return asked() > 0; });
  RunFor(60);
  // A run asks each server five times; twice a second, that came to about five hundred.
  EXPECT_LE(asked(), 40);
  EXPECT_FALSE(ErrorMsgPanel::IsShown());

  sandbox.web.SetFault(sandbox::ContentServer::Fault::kNone);
  ASSERT_TRUE(RunUntil([&] { return CacheManager::IsCached(name); }));
}

}  // namespace
}  // namespace dravik
