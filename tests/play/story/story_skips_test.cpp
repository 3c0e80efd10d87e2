// When the stories are skipped: the setting that turns them off, a stage played again, a scene skipped before; what a
// skip remembers, and the developers' check of every trigger file.

#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/entity/scene.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/panels/scenario_skip_panel.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_manager.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/common/notice_control.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

class StorySkips : public PlayTest {
 public:
  void SetUp() override { ReachHome(); }

  /// The current scene stands in for a stage's, of that id; the town's row is put back at the end.
  void PlayInStage(int32_t scene_id, int32_t stage_id) {
    const Ref<entity::SceneBase> stage = New<entity::SceneBase>();
    stage->id = scene_id;
    stage->scene_sort_id = 2;
    _town = PluginMM::scene->model->SceneBase;
    PluginMM::scene->model->SceneBase = stage;
    PluginMM::tollgate->model->CurrentTollgateID = stage_id;
  }
  void TearDown() override {
    if (_town) PluginMM::scene->model->SceneBase = _town;
    PluginMM::tollgate->model->CurrentTollgateID = 0;
    PlayTest::TearDown();
  }
  /// The furthest stage passed, as the sample player's stands once it has passed the prologue.
  static int32_t Passed() {
    PluginMM::tollgate->model->tollgote_info->pass_tollgate_id = 101100;
    return 101100;
  }

 private:
  Ref<entity::SceneBase> _town;
};

TEST_F(StorySkips, AStagePassedBeforeIsPlayedWithoutItsStoriesAndTheNextWithThem) {
  const Ref<ScenarioControl>& story = PluginMM::scenario;
  PlayInStage(301002, Passed());
  EXPECT_TRUE(story->NeedSkipAll());
  PlayInStage(301002, Passed() + 1);
  EXPECT_FALSE(story->NeedSkipAll());
  EXPECT_TRUE(story->SkipScenarioIds().empty() || story->SkipScenarioIds() == Array<int32_t>{0});
}

TEST_F(StorySkips, ASkipOutsideTheTownIsRememberedOnceAndTheSettingTurnsEveryStoryOff) {
  const Ref<ScenarioControl>& story = PluginMM::scenario;
  PlayInStage(301002, Passed() + 1);
  story->Skip();
  story->Skip();
  EXPECT_EQ(MyPlayerPrefs::GetString("SkipScenario"), "0,301002");
  EXPECT_TRUE(story->NeedSkipAll());
  PlayInStage(301001, Passed() + 1);
  EXPECT_FALSE(story->NeedSkipAll());
  App::save_config->StopTalking = true;
  EXPECT_TRUE(story->NeedSkipAll());
}

TEST_F(StorySkips, TheSkippedScenesAreReadFromTheirSetting) {
  const Ref<ScenarioControl>& story = PluginMM::scenario;
  MyPlayerPrefs::SetString("SkipScenario", "");
  story->InitSkipConfig();
  EXPECT_EQ(story->SkipScenarioIds(), Array<int32_t>{0});
  MyPlayerPrefs::SetString("SkipScenario", "301001,302002");
  story->InitSkipConfig();
  EXPECT_EQ(story->SkipScenarioIds(), (Array<int32_t>{301001, 302002}));
}

TEST_F(StorySkips, ThePromptGoesOnWithATipOrTurnsEveryStoryOff) {
  ShowNew<ScenarioSkipPanel>();
  Tap("btn1");
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("scenario_not_stop"); });
  EXPECT_FALSE(App::save_config->StopTalking);
  const Ref<ScenarioSkipPanel> closed = ShowNew<ScenarioSkipPanel>();
  Tap("btn_close");
  WaitUntil("the prompt gone", [&] { return !closed->IsShow(); });
  EXPECT_FALSE(App::save_config->StopTalking);
  ShowNew<ScenarioSkipPanel>();
  Tap("btn3");
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("scenario_stop_all"); });
  EXPECT_TRUE(App::save_config->StopTalking);
  EXPECT_EQ(App::save_config->SkipTalkTimes, 0);
  EXPECT_TRUE(PluginMM::scenario->NeedSkipAll());
  EXPECT_TRUE(PluginMM::scenario->Manager()->SkipAll());
}

TEST_F(StorySkips, EveryTriggerFileLoadsCleanAndTheDevelopersScriptRuns) {
  PluginMM::scenario->TestAllCsv();
  RunFor(2);
  PluginMM::scenario->RunTriggerTestCSV();
  WaitUntil("the script's line", [] { return PluginMM::scenario->IsScenarioPanelShow(); });
  WaitUntil("the script's end", [] { return !PluginMM::scenario->IsScenarioPanelShow(); }, 5);
}

}  // namespace
}  // namespace dravik
