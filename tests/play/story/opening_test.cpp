// The game's opening, as a newcomer plays it from the first login: the story told while the battle prepares, with its
// typed lines and the name chosen, the prompt to watch, the two lessons, the win and the chronicle's rune.

#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_panels.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/hero/hero_messages.h"
#include "features/role/character_control.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/story/panels/scenario_dialog_log_panel.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/panels/scenario_skip_panel.h"
#include "features/story/scenario_control.h"
#include "features/story/scenario_model.h"
#include "features/story/triggers/trigger_manager.h"
#include "features/story/triggers/trigger_runner.h"
#include "features/summon/summon_messages.h"
#include "features/task/task_messages.h"
#include "net/dispatch/network.h"
#include "resource/lang/lang.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/player/unattended/story_taps.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/tasks.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/play.h"
#include "tests/play/shapes.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/input/input_field.h"

namespace dravik {
namespace {

constexpr int32_t kOpeningStage = 101010;
constexpr int32_t kStoryRune = 2003;
/// The tutorial's title tasks: clear the stage after the opening, and summon twice.
constexpr int32_t kFirstStageTask = 1;
constexpr int32_t kSummonTask = 2;

class Opening : public PlayTest {
 public:
  Opening() : PlayTest(DisplayForPictures()) {}
  void SetUp() override {
    sandbox.newcomer = true;
    TakeThePicturesShape();
  }

  static Ref<ScenarioDialogPanel> Dialog() {
    return PluginMM::scenario ? PluginMM::scenario->GetDialogPanel() : nullptr;
  }
  /// The dialog's line as it stands, empty while the dialog is away.
  static std::string Line() {
    const Weak<SceneObject> line = FindNode("bg_dilaog/desc");
    return line ? mygui_ext::GetText(line) : "";
  }
  static void TapStoriesUntil(std::string_view what, const std::function<bool()>& goal) {
    sandbox::TapStoriesOnUntil(what, goal);
  }
};

TEST_F(Opening, TheFirstLoginTellsTheStoryTakesTheNameTeachesAndGivesTheRune) {
  sandbox.game.RecordRequests();
  Boot();
  // The narration types its line, a tap completes it, and the next tap goes on.
  WaitUntil("the first letters", [] { return Dialog() && Dialog()->IsPanelActive() && !Line().empty(); });
  EXPECT_FALSE(Dialog()->WaitingClick()) << "still typing";
  Tap("click_area");
  WaitUntil("the whole line", [] { return Dialog()->WaitingClick(); });
  const std::string first = Line();
  EXPECT_TRUE(first.starts_with("Long ago the Watch of Dravik")) << first;
  PictureOfTheScreen("Opening_Narration");
  RunFor(0.5);
  Tap("click_area");
  WaitUntil("the next line", [&] { return Line() != first; });

  // The name: the gender window offers one, and the story's lines say it.
  TapStoriesUntil("the gender window", [] {
    const Ref<RoleChangeGenderPanel> gender = UIManager::FindPanel<RoleChangeGenderPanel>();
    return gender && gender->IsShow();
  });
  const Ref<RoleChangeGenderPanel> gender = UIManager::FindPanel<RoleChangeGenderPanel>();
  // The story goes on with the name: the window has no close, and the back key leaves it.
  EXPECT_FALSE(mygui_ext::FindChild(gender->sceneObject(), "btn_exit", false, false));
  PressBack();
  RunFor(0.5);
  EXPECT_TRUE(gender->IsShow());
  WaitUntil("the offered name", [&] { return !gender->FindChild<InputField>("input")->text().empty(); });
  const std::string name = gender->FindChild<InputField>("input")->text();
  TapStoriesUntil("the name in a line",
                  [&] { return Line().find(name) != std::string::npos && Dialog()->WaitingClick(); });
  EXPECT_EQ(Line(), Format("My name is {0}. Show me where to stand.", name));
  EXPECT_EQ(PluginMM::character->model->Character->nick, name);

  // Once the scene is entered, the prompt: watching goes on with a tip.
  TapStoriesUntil("the prompt", [] { return UIManager::FindPanel<ScenarioSkipPanel>() != nullptr; });
  PictureOfTheScreen("Opening_Prompt");
  Tap("btn1");
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("scenario_not_stop"); });
  EXPECT_FALSE(App::save_config->StopTalking);

  // The lessons, the win, and the chronicle's rune that the story asks the server for.
  sandbox::Player player;
  const sandbox::Player::Outcome outcome = player.PlayBattle();
  EXPECT_TRUE(outcome.is_win);
  TapStoriesUntil("the rune's window", [] { return UIManager::FindPanel<RuneGetPanel>() != nullptr; });
  EXPECT_EQ(UIManager::FindPanel<RuneGetPanel>()->rune()->id, kStoryRune);
  const auto films = sandbox.game.Requests<PackTask::C2M_TASK_CLIENT_FINISH>();
  ASSERT_EQ(films.size(), 1);
  EXPECT_EQ(*films[0]->task_type, 111);
  EXPECT_EQ(*films[0]->param1, kStoryRune);
  player.ReachHomeOrBoard();
  EXPECT_EQ(PluginMM::tollgate->model->tollgote_info->pass_tollgate_id, kOpeningStage);
  // The championship waits for the first island's first stage.
  EXPECT_FALSE(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_RACE_JINBIAO));
  EXPECT_EQ(PluginMM::funopen->GetGuankaLimit(OpenFuncDefs::ID_RACE_JINBIAO), 111010);
}

// The running opening's log holds the narration without a name and the speech with one; at the win the story may not
// be skipped, and a rune that the server never grants is given up after ten seconds, the story going on without it.
TEST_F(Opening, TheOpeningsLogHoldsBothKindsOfLineAndItsEndGoesOnWithoutARefusedRune) {
  Array<int32_t> asked;
  sandbox.game.On<PackTask::C2M_TASK_CLIENT_FINISH>(
      [&](sandbox::Session&, Ref<PackTask::C2M_TASK_CLIENT_FINISH> r) { asked.push_back(r->param1); });
  Boot();
  TapStoriesUntil("the first speech", [] {
    return Dialog() && Dialog()->IsPanelActive() && Dialog()->WaitingClick() &&
           Line() == "The wall is breached. Every blade to the gate!";
  });
  PictureOfTheScreen("Opening_Speakers");  // The elder speaks; Brann, mirrored, listens.
  Tap("btn_log");
  const Ref<ScenarioDialogLogPanel> log = WaitForPanel<ScenarioDialogLogPanel>();
  const Weak<SceneObject> rows = log->FindChild("content");
  const int said = static_cast<int>(Dialog()->DialogLogs().size());
  ASSERT_GE(said, 2);
  WaitUntil("a row for each line", [&] { return rows->ChildCount() == said; });
  for (int row = 0; row < said - 1; ++row) {
    EXPECT_FALSE(rows->Child(row)->Find("line/role_name_info")->IsActiveSelf()) << "the narration's row " << row;
  }
  EXPECT_EQ(mygui_ext::GetText(rows->Child(0)->Find("line/desc")),
            "Long ago the Watch of Dravik kept the border against the night.");
  EXPECT_TRUE(rows->Child(said - 1)->Find("line/role_name_info")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(rows->Child(said - 1)->Find("line/desc")),
            "The wall is breached. Every blade to the gate!");
  PictureOfTheScreen("Opening_Log");
  PressBack();
  WaitUntil("the log closed", [&] { return !log->IsShow(); });

  Array<std::string> warnings;
  LogHook hook([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::kWarning) warnings.emplace_back(text);
  });
  TapStoriesUntil("the prompt", [] { return UIManager::FindPanel<ScenarioSkipPanel>() != nullptr; });
  Tap("btn1");
  sandbox::Player player;
  EXPECT_TRUE(player.PlayBattle().is_win);
  const auto victory = [] {
    for (const Ref<scenario::TriggerRunner>& runner : PluginMM::scenario->Manager()->RunnerList()) {
      if (runner->Id() == "victory") return runner;
    }
    return Ref<scenario::TriggerRunner>();
  };
  WaitUntil("the win's story", [&] { return victory() && victory()->IsRunning() && Dialog()->IsPanelActive(); });
  EXPECT_FALSE(FindNode("btn_skip") && FindNode("btn_skip")->IsActiveInHierarchy()) << "the skip offered";
  PluginMM::scenario->Skip();  // What a press of the skip would ask.
  EXPECT_EQ(BaseMM::notice->LastTip(), "Can not skip now");
  EXPECT_TRUE(victory()->IsRunning());

  TapStoriesUntil("the story past its rune", [] { return Line() == "The road to the hills lies open."; });
  hook.Remove();
  EXPECT_EQ(asked, Array<int32_t>{kStoryRune});
  EXPECT_FALSE(UIManager::FindPanel<RuneGetPanel>());
  EXPECT_TRUE(
      std::ranges::any_of(warnings, [](const std::string& w) { return w.find("GetRune") != std::string::npos; }));
}

// Switched off at the prompt, the stories stay off: a reconnection enters the opening's battle again without a
// story or a second prompt.
TEST_F(Opening, StoriesTurnedOffAtThePromptStayOffAfterARestart) {
  Boot();
  TapStoriesUntil("the prompt", [] { return UIManager::FindPanel<ScenarioSkipPanel>() != nullptr; });
  Tap("btn3");
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("scenario_stop_all"); });
  EXPECT_TRUE(App::save_config->StopTalking);

  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  sandbox::Player player;
  player.ReachBoard();
  EXPECT_TRUE(App::save_config->StopTalking);
  EXPECT_TRUE(PluginMM::scenario->NeedSkipAll());
  EXPECT_FALSE(UIManager::FindPanel<ScenarioSkipPanel>() && UIManager::FindPanel<ScenarioSkipPanel>()->IsShow());
  EXPECT_FALSE(Dialog()->IsPanelActive());
}

// The newcomer's first two summons each bring a hero that it lacks, and count for its task of two summons, which is
// then done and waits for the chest of its stage, unclaimed; the stage tasks stay open.
TEST_F(Opening, TheFirstTwoSummonsBringNewHeroesAndCountForTheirTitleTask) {
  Boot();
  EnterGame();
  const auto account = [this] {
    sandbox::Account copy;
    sandbox.game.ForEachSession([&](sandbox::Session& session) { copy = sandbox::AccountOf(session); });
    return copy;
  };
  for (int draw = 0; draw < 2; ++draw) {
    Network::SendProbuf(Make<PackGetHero::C2M_GET_HERO_ONE_HERO>([](auto& r) {
      r.pool_id = 1;
      r.is_free = r.is_use_equip = r.is_use_equip2 = r.coupon_id = 0;
      r.is_use_gold = 1;
    }));
  }
  WaitUntil("the two heroes", [&] { return account().heroes->size() == 5; });
  std::set<int32_t> kinds;
  for (const auto& hero : *account().heroes) kinds.insert(hero->hero_id);
  EXPECT_EQ(kinds.size(), 5) << "each draw brought a hero of its own";
  sandbox::Titles titles;
  WaitUntil("the summons counted", [&] {
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { titles = sandbox::SubjectOf<sandbox::Titles>(session); });
    const auto summons = titles.tasks->Find([](const auto& task) { return task->id == kSummonTask; });
    return summons && *summons->status != 0;
  });
  RunFor(1);
  sandbox.game.ForEachSession(
      [&](sandbox::Session& session) { titles = sandbox::SubjectOf<sandbox::Titles>(session); });
  const auto summons = titles.tasks->Find([](const auto& task) { return task->id == kSummonTask; });
  EXPECT_EQ(*summons->value, 2);
  EXPECT_EQ(*summons->status, 1) << "done, and left to its chest";
  const auto first_stage = titles.tasks->Find([](const auto& task) { return task->id == kFirstStageTask; });
  EXPECT_EQ(*first_stage->status, 0);
  EXPECT_EQ(*first_stage->value, 0);
}

// The played stories come before the progress at the first entry into home, which the town's check of a passed
// stage's story reads.
TEST_F(Opening, HomeHearsThePlayedStoriesBeforeTheProgress) {
  sandbox.newcomer = false;
  Boot();
  WaitUntil("the modules", [] { return PluginMM::tollgate && PluginMM::scenario; });
  int progress_heard = 0;
  bool stories_known = false;
  PluginMM::tollgate->model->EventTollgateUpdate.AddLisenter(Unowned([&] {
    if (progress_heard++ == 0) stories_known = PluginMM::scenario->model->TriggedScenario != nullptr;
  }));
  ReachHome();
  ASSERT_GE(progress_heard, 1);
  EXPECT_TRUE(stories_known);
  EXPECT_EQ(*PluginMM::scenario->model->TriggedScenario, (Array<int32_t>{101050, 101100}));
}

}  // namespace
}  // namespace dravik
