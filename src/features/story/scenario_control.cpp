/*
 * Passes scene and battle events on to the trigger manager, which finds and runs the stories, and
 * keeps what outlives a single story: the dialog panel and the list of scenes whose story was
 * skipped. `OnAppInit` has to run first, since nearly every call here uses the manager it makes.
 * Loading is a routine that builds a bundle of triggers from the current scene and hands it to the
 * manager. The skipped list is mirrored in the player preferences as ids joined by commas.
 */
#include "features/story/scenario_control.h"

#include "core/app/app.h"
#include "core/app/base_app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/scene.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/scene.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/panels/scenario_skip_panel.h"
#include "features/story/triggers/trigger_bundle.h"
#include "features/story/triggers/trigger_manager.h"
#include "resource/loading/game_res_pool.h"
#include "ui/common/notice_control.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

constexpr std::string_view kSkipScenarioKey = "SkipScenario";
constexpr std::string_view kTestScript = "trigger_test.csv";
constexpr std::string_view USER = "ScenarioControl";

const Ref<entity::SceneBase>& CurrentScene() { return PluginMM::scene->model->SceneBase; }

}  // namespace

void ScenarioControl::OnAppInit() {
  _mgr = New<scenario::TriggerManager>();
  InitSkipConfig();
}

void ScenarioControl::OnRestart() {
  // Any other kind of restart keeps the skipped scenes and the count of skips.
  if (BaseApp::restart_type != RestartType::ChangeServer) return;
  _skip_scenario_ids.clear();
  MyPlayerPrefs::SetString(kSkipScenarioKey, "");
  App::save_config->SkipTalkTimes = 0;
  App::save_config->SetDirty();
}

void ScenarioControl::InitSkipConfig() {
  _skip_scenario_ids.clear();
  for (const std::string& piece : Split(MyPlayerPrefs::GetString(kSkipScenarioKey, ""), ',')) {
    // A piece that is not a number becomes 0 instead of being dropped: "301002,x" loads as 301002
    // and 0.
    _skip_scenario_ids.push_back(TryParse<int32_t>(piece).value_or(0));
  }
}

void ScenarioControl::SaveSkipConfig() const {
  MyPlayerPrefs::SetString(kSkipScenarioKey, Join(_skip_scenario_ids, ","));
}

Routine ScenarioControl::PrepareDialogPanel() {
  if (_prepared_dialog) co_return;
  // Set before the first wait, so a second call made while the panel is still coming returns at
  // once and builds nothing.
  _prepared_dialog = true;
  if (!_dialog_panel) _dialog_panel = New<ScenarioDialogPanel>();
  _dialog_panel->Show();
  // A dialog whose tree cannot be built tells no story, and holds up no entry.
  while (_dialog_panel->IsComing()) co_yield 0;
  // The window itself stays shown; only the dialog inside it is switched off, ready for
  // `ShowDialogPanel(true)`.
  _dialog_panel->ShowDialogPanel(false);
}

Routine ScenarioControl::LoadScenario() {
  _scenario_loaded = false;
  // Registered ahead of the early return, so that a missing scene also ends with the flag set and
  // nobody waits for it forever. The captured reference keeps the control alive until then.
  Task::SetLeave([self = Ref<ScenarioControl>(this)] { self->_scenario_loaded = true; });
  const Ref<entity::SceneBase>& scene = CurrentScene();
  if (!scene) co_return;
  co_yield Task::Call(_mgr->LoadScenario(New<scenario::TriggerBundle>(*scene)));
}

// The checks go from the widest to the narrowest: the global opt-out, a stage already passed, then
// this one scene. Without a scene only the opt-out can answer true.
bool ScenarioControl::NeedSkipAll() const {
  if (App::save_config->StopTalking) return true;
  const Ref<entity::SceneBase>& scene = CurrentScene();
  if (!scene) return false;
  if (scene->scene_sort_id == SceneDefs::SCENE_SORT_ID_TOLLGATE) {
    const Ref<TollgateModel>& tollgate = PluginMM::tollgate->model;
    // With 101005 as the furthest stage passed, playing 101003 or 101005 skips, while 101006 tells
    // its story. An id of 0 or below means no current stage and must not count as passed.
    if (tollgate->CurrentTollgateID > 0 && tollgate->CurrentTollgateID <= tollgate->PassedStage()) return true;
  }
  return _skip_scenario_ids.Contains(scene->id);
}

void ScenarioControl::UpdateSkipAllFlag() { _mgr->UpdateSkipAllFlag(); }

void ScenarioControl::OnPrepareScene() { _mgr->OnPrepareScene(); }

void ScenarioControl::OnEnterScene() {
  _mgr->OnEnterScene();
  const Ref<entity::SceneBase>& scene = CurrentScene();
  // `NeedSkipAll` is asked last, so a player who has switched stories off, or skipped this scene
  // before, is not prompted again.
  if (PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_STORY_OPEN) && scene && scene->id == kPromptScene &&
      !NeedSkipAll()) {
    ShowNew<ScenarioSkipPanel>();
  }
}

void ScenarioControl::Stop() { _mgr->Stop(); }

void ScenarioControl::Skip() {
  // Refusal comes before the scene is recorded; otherwise a story that may not be skipped now
  // would be passed over at the next visit.
  if (!_mgr->CanSkipNow()) return BaseMM::notice->ShowTip("Can not skip now");
  const Ref<entity::SceneBase>& scene = CurrentScene();
  // Skipping in the town is not remembered.
  if (scene && !SceneDefs::IsTownSort(scene->scene_sort_id) && !_skip_scenario_ids.Contains(scene->id)) {
    // Saved at once, and each scene enters the list only once thanks to the check above.
    _skip_scenario_ids.push_back(scene->id);
    SaveSkipConfig();
  }
  _mgr->Skip();
}

bool ScenarioControl::NeedWaitScenarioEnd() const { return _mgr && _mgr->NeedWaitScenarioEnd(); }

bool ScenarioControl::HasFightWaveScenario(int wave_id, bool enemy_has_appear) const {
  return _mgr->HasFightWaveScenario(wave_id, enemy_has_appear);
}
void ScenarioControl::OnFightWave(int wave_id, bool enemy_has_appear) {
  _mgr->FireEvent_FightWave(wave_id, enemy_has_appear);
}
bool ScenarioControl::HasFightTurnScenario(int turn) const { return _mgr->HasFightTurnScenario(turn); }
void ScenarioControl::OnFightTurn(int turn) { _mgr->FireEvent_FightTurn(turn); }
bool ScenarioControl::HasAssistScenario() const { return _mgr->HasAssistScenario(); }
void ScenarioControl::OnFightAssist() { _mgr->FireEvent_Assist(); }
void ScenarioControl::OnBeforeAction() { _mgr->FireEvent_BeforeAction(); }
void ScenarioControl::OnFightWin() { _mgr->FireEvent_FightWin(); }
bool ScenarioControl::HasPassTollgateScenario(int tollgate_id) const {
  return _mgr->HasPassTollgateScenario(tollgate_id);
}
void ScenarioControl::OnPassTollgate(int tollgate_id) { _mgr->FireEvent_PassTollgate(tollgate_id); }

Ref<ScenarioDialogPanel> ScenarioControl::ShowDialogPanel(bool show) {
  // Before the panel is prepared this changes nothing and returns null, so callers have to check
  // the result.
  if (_dialog_panel) _dialog_panel->ShowDialogPanel(show);
  return _dialog_panel;
}

bool ScenarioControl::IsScenarioPanelShow() const { return _dialog_panel && _dialog_panel->IsPanelActive(); }

void ScenarioControl::TestAllCsv() { SceneTask::Run(_TestAllCsv()); }

Routine ScenarioControl::_TestAllCsv() {
  // One bundle at a time: each load ends before the next begins, so errors logged during a load
  // come after the line naming their scene.
  for (const Ref<entity::SceneBase>& scene : DB::SceneBaseList) {
    const Ref<scenario::TriggerBundle> bundle = New<scenario::TriggerBundle>(*scene);
    if (!bundle->HasTigger()) continue;
    Log.LogDevice("剧情 {0}", scene->id);
    co_yield Task::Call(bundle->Load());
  }
}

void ScenarioControl::RunTriggerTestCSV() { Task::Run(_RunTriggerTestCSV()); }

Routine ScenarioControl::_RunTriggerTestCSV() {
  // Not read from a folder under the local content address: the client's files come through the resource pool, as
  // every scene's trigger file does.
  const Ref<DownloadItem2> item = GameResPool::GetItem(std::string(kTestScript), USER, LoadingSpeed::Fast);
  // Gives the item back under the same user name it was taken with, whether the script ran or the
  // download failed.
  Task::SetLeave([item] { item->Release(USER); });
  while (!item->IsDone()) co_yield 0;
  if (item->HasError()) co_return Log.LogError("{0}: {1}", kTestScript, item->Error());
  _mgr->DebugRunScript(item->Text());
}

}  // namespace dravik
