// Stories played on the town's screen from scripts of their own: the dialog's lines and taps, the log, the triggers'
// events, chains and skips, and the actions that wait for the server or a window.

#include <functional>
#include <string>

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/fight_panel.h"
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/scene.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/scene.h"
#include "features/bag/rune/rune_model.h"
#include "features/role/character_control.h"
#include "features/story/panels/scenario_dialog_log_panel.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_bundle.h"
#include "features/story/triggers/trigger_manager.h"
#include "features/story/triggers/trigger_runner.h"
#include "features/task/task_messages.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "resource/loading/download_item.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "tests/play/play.h"
#include "tests/support/allocations.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/image/image.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using scenario::RunnerState;
using scenario::TriggerRunner;

constexpr std::string_view kHeader = "A test's script\ncmd_type,cmd,arg1,arg2,arg3,arg4,comment\n";

class StoryScripts : public PlayTest {
 public:
  void SetUp() override { ReachHome(); }

  /// Installs the script's triggers, and starts those of the event TriggerTest.
  static void Run(std::string_view rows) {
    PluginMM::scenario->Manager()->DebugRunScript(std::string(kHeader) + std::string(rows));
  }
  static Ref<ScenarioDialogPanel> Dialog() { return PluginMM::scenario->GetDialogPanel(); }
  static Ref<TriggerRunner> Runner(std::string_view id) {
    for (const Ref<TriggerRunner>& runner : PluginMM::scenario->Manager()->RunnerList()) {
      if (runner->Id() == id) return runner;
    }
    return nullptr;
  }
  static bool Running(std::string_view id) { return Runner(id)->State() == RunnerState::Runing; }
  static std::string Line() { return TextOf("bg_dilaog/desc"); }
  static std::string Nick() { return PluginMM::character->model->Character->nick; }
};

TEST_F(StoryScripts, ALineIsTypedATapCompletesItAndTheNextTapGoesOn) {
  Run("1,Trigger,id=talk\n2,TriggerTest\n4,SetNpcRes,npc1=1001,npc2=1002|r\n"
      "4,NpcTalk,npc_id=1001,\"text=Welcome to the Watch, {0}. Stand fast.|Now go.\"\n");
  WaitUntil("the first letters", [] { return !Line().empty(); });
  EXPECT_TRUE(Dialog()->ShowingDialog());
  EXPECT_NE(Line(), Format("Welcome to the Watch, {0}. Stand fast.", Nick()));
  Tap("click_area");
  WaitUntil("the whole line", [] { return Dialog()->WaitingClick(); });
  EXPECT_EQ(Line(), Format("Welcome to the Watch, {0}. Stand fast.", Nick()));
  EXPECT_EQ(TextOf("role_name_info/Text"), "Corvin");
  EXPECT_EQ(Runner("talk")->TotalTextCount, 2);
  RunFor(0.5);  // A player's next tap.
  Tap("click_area");
  WaitUntil("the second line", [] { return Line() == "Now go."; });
  WaitUntil("its end", [] { return Dialog()->WaitingClick(); });
  RunFor(0.5);
  Tap("click_area");
  WaitUntil("the story's end", [] { return !Running("talk"); });
  // The script's trigger started by an event of no scene closes the dialog as it ends.
  EXPECT_FALSE(PluginMM::scenario->IsScenarioPanelShow());
}

// A player without a name yet is "???"; other braces are the line's own, and each letter of many bytes comes whole.
TEST_F(StoryScripts, ALineIsTypedByWholeLettersWithTheNamelessAsQuestionMarks) {
  PluginMM::character->model->Character->nick = "";
  Run("1,Trigger,id=talk\n2,TriggerTest\n4,ShowText,\"text=Ça va, {0}? {1} ☂ été.\"\n");
  bool whole = true;
  int shown = 0;
  const bool typed = RunUntil([&] {
    const std::string line = Line();
    // A letter cut short ends in a lead byte or a continuation byte that lacks its lead.
    if (ValidUtf8(line) != line || line.find("\uFFFD") != std::string::npos) whole = false;
    shown += line.empty() ? 0 : 1;
    return Dialog()->WaitingClick();
  }, 5);
  ASSERT_TRUE(typed);
  EXPECT_TRUE(whole);
  EXPECT_GT(shown, 3) << "typed letter by letter";
  EXPECT_EQ(Line(), "Ça va, ???? {1} ☂ été.");
}

TEST_F(StoryScripts, ALineThatWaitsForATapCostsItsFramesNoAllocation) {
  if (!CountsAllocations()) GTEST_SKIP() << "this build does not count allocations";
  Run("1,Trigger,id=talk\n2,TriggerTest\n4,SetNpcRes,npc1=1001,npc2=1002|r\n4,NpcTalk,npc_id=1001,text=Wait for me.\n");
  WaitUntil("the line", [] { return Dialog()->WaitingClick(); });
  RunFor(0.5);  // The looks and the progress bar settle.
  const int64_t before = AllocationsSoFar();
  Step(20);
  // None a frame: what little the town's own timers may make in twenty frames is far below one a frame.
  EXPECT_LE(AllocationsSoFar() - before, 2);
}

TEST_F(StoryScripts, TheSpeakerStandsLitOnItsSlotAndTheMirroredListenerGreyed) {
  Run("1,Trigger,id=talk\n2,TriggerTest\n4,SetNpcRes,npc1=1001,npc2=1002|r\n4,NpcTalk,npc_id=1002,text=Here.\n");
  WaitUntil("the line", [] { return Dialog()->WaitingClick(); });
  const Array<Ref<ScenarioDialogPanel::TalkingNpc>>& npcs = Dialog()->TalkingNpcs();
  ASSERT_EQ(npcs.size(), 2);
  EXPECT_FALSE(npcs[0]->go->IsActiveSelf());  // Placed, and unseen until it first speaks.
  EXPECT_TRUE(npcs[1]->go->IsActiveSelf());
  EXPECT_TRUE(npcs[1]->is_talking);
  EXPECT_FLOAT_EQ(npcs[1]->go->transform()->LocalScale().x, -1);
  const Vector3 slot = Dialog()->FindChild("postion/role2_2_r")->transform()->Position();
  EXPECT_NEAR(npcs[1]->go->transform()->Position().x, slot.x, 0.01);
  EXPECT_EQ(TextOf("role_name_info/Text"), "Brann");
}

TEST_F(StoryScripts, TheLogListsNarrationWithoutANameAndSpeechWithOne) {
  Run("1,Trigger,id=talk\n2,TriggerTest\n4,ShowText,text=Night falls.,duration=0.1\n"
      "4,SetNpcRes,npc1=1002\n4,NpcTalk,npc_id=1002,text=To the wall.\n");
  WaitUntil("the speech", [] { return Dialog()->WaitingClick() && Line() == "To the wall."; });
  Tap("btn_log");
  const auto log = WaitForPanel<ScenarioDialogLogPanel>();
  ASSERT_EQ(Dialog()->DialogLogs().size(), 2);
  EXPECT_EQ(Dialog()->DialogLogs()[0]->nick, "");
  EXPECT_EQ(Dialog()->DialogLogs()[1]->nick, "Brann");
  const Weak<SceneObject> list = log->FindChild("content");
  WaitUntil("both rows", [&] { return list->ChildCount() == 2; });
  EXPECT_FALSE(list->Child(0)->Find("line/role_name_info")->IsActiveSelf());
  EXPECT_TRUE(list->Child(1)->Find("line/role_name_info")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(list->Child(1)->Find("line/desc")), "To the wall.");
}

// A log opened while a timed line holds outlives the story: shown again, it holds none of the finished story's lines.
TEST_F(StoryScripts, ALogOpenedDuringATimedLineHoldsNoLineOnceTheStoryEnds) {
  Run("1,Trigger,id=talk\n2,TriggerTest\n4,SetNpcRes,npc1=1002\n4,NpcTalk,npc_id=1002,text=To the wall.,duration=1\n");
  WaitUntil("the line held", [] { return Dialog()->DialogLogs().size() == 1; });
  Tap("btn_log");
  const auto log = WaitForPanel<ScenarioDialogLogPanel>();
  const Weak<SceneObject> list = log->FindChild("content");
  WaitUntil("its row", [&] { return list->ChildCount() == 1; });
  WaitUntil("the story's end", [] { return !Running("talk"); });
  ASSERT_FALSE(PluginMM::scenario->IsScenarioPanelShow());
  log->Show();
  const auto shown = WaitForPanel<ScenarioDialogLogPanel>();
  RunFor(0.2);
  EXPECT_EQ(shown->FindChild("content")->ChildCount(), 0);
}

TEST_F(StoryScripts, EventsStartIdleTriggersByTheirArgumentsAndAChainFollowsItsTrigger) {
  Run("1,Trigger,id=third\n2,FightTurn,turn=3\n4,ShowText,text=Third.\n"
      "1,Trigger,id=padded\n2,FightTurn,turn=03\n4,ShowText,text=Never.\n"
      "1,Trigger,id=a\n2,FightWin\n4,Time,scale=1\n"
      "1,Trigger,id=b\n2,AfterTrigger,id=a\n4,ShowText,text=After a.\n"
      "1,Trigger,id=c\n2,AfterTrigger,id=a\n4,SoundPlay,sound_id=click\n");
  const Ref<ScenarioControl>& story = PluginMM::scenario;
  EXPECT_TRUE(story->HasFightTurnScenario(3));
  EXPECT_FALSE(story->HasFightTurnScenario(2));
  story->OnFightTurn(3);
  EXPECT_TRUE(Running("third"));
  EXPECT_FALSE(Running("padded"));
  EXPECT_FALSE(story->HasFightTurnScenario(3));  // Running, so not offered again.
  EXPECT_TRUE(story->NeedWaitScenarioEnd());
  story->OnFightWin();
  // "a" ends inside the call that fired it, and starts its one follower.
  EXPECT_FALSE(Running("a"));
  EXPECT_TRUE(Running("b"));
  EXPECT_FALSE(Running("c"));
  story->Manager()->FireEvent_AfterTrigger("a");
  EXPECT_FALSE(Running("c"));  // Its only action is done at once.
}

TEST_F(StoryScripts, UnderSkipAllAChainThatLeadsBackIntoItselfEnds) {
  App::save_config->StopTalking = true;
  PluginMM::scenario->UpdateSkipAllFlag();
  // "loop" follows every trigger, itself too; "last" may not be skipped.
  Run("1,Trigger,id=first\n2,TriggerTest\n4,ShowText,text=Skipped.\n"
      "1,Trigger,id=loop\n2,AfterTrigger\n4,ShowText,text=Skipped too.\n");
  Step(3);
  EXPECT_FALSE(Running("first"));
  EXPECT_FALSE(Running("loop"));
  EXPECT_FALSE(PluginMM::scenario->IsScenarioPanelShow());
}

TEST_F(StoryScripts, ATriggerThatFollowsItselfEndsOnceAndClosesTheDialog) {
  // An AfterTrigger row without an id follows every trigger, itself too.
  Run("1,Trigger,id=loop\n2,AfterTrigger\n4,SetSkip,skip=0\n4,ShowText,text=Once.,duration=0.2\n");
  ASSERT_EQ(Runner("loop")->AfterRunner, Runner("loop"));
  PluginMM::scenario->Manager()->FireEvent_AfterTrigger("start");
  EXPECT_TRUE(Running("loop"));
  WaitUntil("its end", [] { return !Running("loop"); }, 2);
  RunFor(0.5);
  EXPECT_FALSE(Running("loop"));
  EXPECT_FALSE(PluginMM::scenario->IsScenarioPanelShow());
}

TEST_F(StoryScripts, ARunningTriggerIsNeitherStartedAgainByItsEventNorByARunWhichWarns) {
  Run("1,Trigger,id=turn\n2,FightTurn,turn=3\n4,ShowText,text=First.\n4,ShowText,text=Second.\n");
  PluginMM::scenario->Manager()->FireEvent_FightTurn(3);
  WaitUntil("the first line", [] { return Dialog()->WaitingClick() && Line() == "First."; });
  RunFor(0.5);
  Tap("click_area");
  WaitUntil("the second line", [] { return Dialog()->WaitingClick() && Line() == "Second."; });
  Array<std::string> warnings;
  LogHook hook([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::kWarning) warnings.emplace_back(text);
  });
  PluginMM::scenario->Manager()->FireEvent_FightTurn(3);
  Step(5);
  EXPECT_TRUE(warnings.empty()) << "a running trigger is not offered its event";
  Runner("turn")->Run();
  Step(5);
  hook.Remove();
  EXPECT_TRUE(Running("turn"));
  EXPECT_EQ(Line(), "Second.") << "started again from its first line";
  EXPECT_TRUE(Dialog()->WaitingClick());
  EXPECT_TRUE(std::ranges::any_of(
      warnings, [](const std::string& w) { return w.find("trigger turn is running already") != std::string::npos; }));
  RunFor(0.5);
  Tap("click_area");
  WaitUntil("its one end", [] { return !Running("turn"); });
  Step(5);
  EXPECT_FALSE(Running("turn"));
}

TEST_F(StoryScripts, ASkipIsRefusedWhileAStoryThatMayNotBeSkippedRunsAndTheTownKeepsNoSkip) {
  Run("1,Trigger,id=locked\n2,TriggerTest\n4,SetSkip,skip=0\n4,SetNpcRes,npc1=1001\n4,NpcTalk,npc_id=1001,text=Listen."
      "\n");
  WaitUntil("the line", [] { return Dialog()->WaitingClick(); });
  EXPECT_FALSE(FindNode("btn_skip"));
  PluginMM::scenario->Skip();
  EXPECT_EQ(BaseMM::notice->LastTip(), "Can not skip now");
  EXPECT_TRUE(Running("locked"));

  Run("1,Trigger,id=open\n2,TriggerTest\n4,SetNpcRes,npc1=1001\n4,NpcTalk,npc_id=1001,text=Skip me.\n");
  WaitUntil("the line", [] { return Dialog()->WaitingClick(); });
  Tap("btn_skip");
  WaitUntil("the skip", [] { return !Running("open"); });
  EXPECT_TRUE(PluginMM::scenario->Manager()->SkipAll());
  EXPECT_EQ(MyPlayerPrefs::GetString("SkipScenario"), "");  // Skips in the town are not remembered.
}

// A skip runs none of the actions after the line it cut, but settles what they would have left behind: the film
// camera that a later row would have switched off is off at once, and the town's watch finds nothing to repair.
TEST_F(StoryScripts, ASkipSettlesTheFilmCameraThatALaterRowWouldEnd) {
  Run("1,Trigger,id=film\n2,TriggerTest\n4,SetNpcRes,npc1=1001\n4,NpcTalk,npc_id=1001,text=Roll.\n"
      "4,FilmCameraEnd,fade=0\n4,ShowText,text=Never.\n");
  WaitUntil("the line", [] { return Dialog()->WaitingClick(); });
  const Weak<SceneObject> shock = PluginMM::camera->ShockNode;
  ASSERT_TRUE(shock);
  PluginMM::camera->GiveViewToFilm(true);
  Tap("btn_skip");
  WaitUntil("the skip", [] { return !Running("film"); });
  RunFor(1.2);
  EXPECT_TRUE(shock->IsActiveSelf());
  EXPECT_TRUE(PluginMM::camera->EnableCapture);
  EXPECT_FALSE(PluginMM::scenario->IsScenarioPanelShow());
}

// A story of the town's own entry leaves its dialog open as it ends, for the town's watch to close with a word; one
// of any other event closes it itself.
TEST_F(StoryScripts, OnlyAStoryOfTheSceneEntryLeavesItsDialogToTheTownsWatch) {
  Run("1,Trigger,id=entry\n2,SceneEnter\n4,ShowText,text=Home.,duration=0.1\n"
      "1,Trigger,id=won\n2,FightWin\n4,ShowText,text=Won.,duration=0.1\n");
  PluginMM::scenario->OnFightWin();
  WaitUntil("the win's story", [] { return !Running("won"); }, 3);
  EXPECT_FALSE(PluginMM::scenario->IsScenarioPanelShow());

  const ExpectedErrors errors;
  PluginMM::scenario->Manager()->OnEnterScene();
  EXPECT_TRUE(Running("entry"));
  WaitUntil("the entry's story", [] { return !Running("entry"); }, 3);
  Step(2);
  EXPECT_FALSE(PluginMM::scenario->IsScenarioPanelShow());
  EXPECT_TRUE(errors.Has("主城剧情界面没有正常关闭"));
}

TEST_F(StoryScripts, AGrantThatNeverComesIsGivenUpAfterTenSecondsAndTheStoryGoesOn) {
  ASSERT_FALSE(RuneModel::GetRuneInfo(2003)->get);
  Array<int32_t> asked;
  sandbox.game.On<PackTask::C2M_TASK_CLIENT_FINISH>(
      [&](sandbox::Session&, Ref<PackTask::C2M_TASK_CLIENT_FINISH> r) { asked.push_back(r->param1); });
  Array<std::string> warnings;
  LogHook hook([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::kWarning) warnings.emplace_back(text);
  });
  Run("1,Trigger,id=rune\n2,TriggerTest\n4,BeginRune,rune_id=2003\n4,GetRune\n4,EndRune\n"
      "4,ShowText,text=On we go.,duration=0.1\n");
  RunFor(9);
  EXPECT_TRUE(Running("rune"));
  EXPECT_NE(Line(), "On we go.");
  WaitUntil("the story going on", [] { return Line() == "On we go."; }, 3);
  hook.Remove();
  EXPECT_EQ(asked, Array<int32_t>{2003});
  EXPECT_TRUE(
      std::ranges::any_of(warnings, [](const std::string& w) { return w.find("GetRune") != std::string::npos; }));
}

TEST_F(StoryScripts, ALineWhoseSpeakerIsNotOnTheDialogIsAnErrorAndSkipsTheStory) {
  const ExpectedErrors errors;
  Run("1,Trigger,id=stray\n2,TriggerTest\n4,SetNpcRes,npc1=1002\n4,NpcTalk,npc_id=1001,text=Who?\n"
      "4,ShowText,text=Never.\n");
  WaitUntil("the skip", [] { return !Running("stray"); });
  EXPECT_TRUE(errors.Has("the speaker 1001"));
  WaitUntil("the dialog closed", [] { return !Dialog()->IsPanelActive(); });
}

// The lessons that the game has switched off only note it, in the story's own log: nothing reaches the terminal.
TEST_F(StoryScripts, TheSwitchedOffLessonsWarnOfNothing) {
  Array<std::string> lines;
  LogHook hook([&](LogLevel level, std::string_view text) {
    if (level >= LogLevel::kWarning) lines.emplace_back(text);
  });
  Run("1,Trigger,id=off\n2,TriggerTest\n4,FightStudy_Combo\n4,FightStudy_Buffer\n4,ShowText,text=On.\n");
  WaitUntil("the line after", [] { return Dialog()->WaitingClick(); });
  hook.Remove();
  EXPECT_EQ(lines, Array<std::string>{});
}

TEST_F(StoryScripts, ABlackoutOfNoTimeIsDoneAtOnce) {
  App::save_config->StopTalking = true;
  PluginMM::scenario->UpdateSkipAllFlag();
  // Under skip-all the blackout's duration is 0; a story that may not be skipped still plays it.
  Run("1,Trigger,id=dark\n2,TriggerTest\n4,SetSkip,skip=0\n4,Blackout,show,duration=2\n4,ShowText,text=Dark.\n");
  WaitUntil("the line", [] { return Dialog()->WaitingClick(); });
  const Weak<Image> blackout = Dialog()->sceneObject()->GetComponent<Image>();
  EXPECT_TRUE(blackout->enabled());
  EXPECT_FLOAT_EQ(blackout->color().a, 0.5F);
  EXPECT_FALSE(Dialog()->IsTaskRuning("bloackout"));
}

TEST_F(StoryScripts, ABattleLessonStopsHoldingUpItsCallersEvenWithoutABattle) {
  Run("1,Trigger,id=lesson\n2,FightWin\n4,FightStudy_MulXiao\n4,ShowText,text=Match more.\n");
  PluginMM::scenario->OnFightWin();
  EXPECT_TRUE(Running("lesson"));
  EXPECT_FALSE(PluginMM::scenario->NeedWaitScenarioEnd());
}

// No battle of the newcomer's road brings an assist hero, whose story hides fighters: a script hides them here.
class StoryInBattle : public PlayTest {
 public:
  StoryInBattle() : PlayTest(DisplayForPictures()) {}
  void SetUp() override {
    EnterGame();
    StartBattle();
    WaitForPanel<FightPanel>();
    WaitUntil("the battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  }
};

TEST_F(StoryInBattle, HideRoleHidesTheNamedHeroesCardsAndNoOther) {
  const Array<Ref<fight::Fighter>> heroes = PluginMM::fight->Battle()->SelfFighters();
  ASSERT_GE(heroes.size(), 3);
  PluginMM::scenario->Manager()->DebugRunScript(Format(
      "{0}1,Trigger,id=hide\n2,TriggerTest\n4,SetSkip,skip=0\n4,HideRole,hero={1}|{2}|x\n4,ShowText,text=Gone.\n",
      kHeader, heroes[0]->id, heroes[2]->id));
  WaitUntil("the line after", [] { return PluginMM::scenario->GetDialogPanel()->WaitingClick(); });
  for (int i = 0; i < heroes.size(); ++i) EXPECT_EQ(heroes[i]->CardVisable, i != 0 && i != 2) << i;
}

// Every world effect that a scene's story plays shows on the field, where a camera of the battle draws it.
TEST_F(StoryInBattle, EachWorldEffectOfTheStoriesIsDrawnOnTheField) {
  const Array<Weak<Camera>> field_cameras{Camera::Main(), PluginMM::camera->ObjCamera()};
  int played = 0;
  for (const Ref<entity::SceneBase>& scene : DB::SceneBaseList) {
    const std::string file = scenario::TriggerBundle::FileName(scene->id);
    if (!scenario::TriggerBundle(*scene).HasTigger()) continue;
    const Ref<DownloadItem2> item = GameResPool::GetItem(file, "test", LoadingSpeed::Fast);
    ASSERT_TRUE(RunUntil([&] { return item->IsDone(); })) << file;
    const Array<std::string> lines = Split(item->Text(), '\n');
    item->Release("test");
    for (const std::string& line : lines) {
      const Array<std::string> cells = Split(line, ',');
      if (cells.size() < 3 || cells[1] != "PlayWorldEffect") continue;
      const std::string where = file + ": " + line;
      // The row as the story plays it, under the file's own header.
      PluginMM::scenario->Manager()->DebugRunScript(
          Format("{0}\n{1}\n1,Trigger,id=fx\n2,TriggerTest\n{2}\n", lines[0], lines[1], line));
      const int32_t id = std::stoi(cells[2].substr(cells[2].find('=') + 1));
      Weak<ParticalInstance> effect;
      const bool shown = RunUntil([&] {
        for (const auto& playing : Scene::FindComponents<ParticalInstance>()) {
          if (playing->res_id == id && !playing->IsExpire() && playing->HasAppear()) effect = playing;
        }
        return static_cast<bool>(effect);
      }, 5);
      ASSERT_TRUE(shown) << where << ": no look";
      RunFor(0.3);
      if (WantsPictures()) Screenshot(Format("StoryWorldEffect{0}", id));
      int looks = 0;
      const std::function<void(const Weak<SceneObject>&)> visit = [&](const Weak<SceneObject>& node) {
        for (int i = 0; i < node->ChildCount(); ++i) visit(node->Child(i));
        if (node->name != "look" || !node->IsActiveInHierarchy()) return;
        ++looks;
        bool seen = false;
        for (const Weak<Camera>& camera : field_cameras) {
          if (!camera || !camera->IsActiveAndEnabled() || !camera->Sees(node->layer)) continue;
          const Vector3 point = camera->WorldToScreenPoint(node->transform()->Position());
          seen = seen || (point.z > 0 && point.x >= 0 && point.x <= Screen::Width() && point.y >= 0 &&
                          point.y <= Screen::Height());
        }
        EXPECT_TRUE(seen) << where << ": a look on layer " << node->layer << " that no field camera shows";
      };
      visit(effect->sceneObject());
      EXPECT_GT(looks, 0) << where;
      BaseMM::partical->ReleaseInstance(effect);
      ++played;
    }
  }
  EXPECT_GT(played, 0) << "no story plays a world effect";
}

}  // namespace
}  // namespace dravik
