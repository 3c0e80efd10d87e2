/*
 * Drives the triggers of the current scene from event to end. Loading stops the old runners and
 * adopts the bundle's list; after that each scene or battle moment becomes an event row that is
 * offered to the runners, while an update routine steps them once a frame. The Has queries build
 * the same event rows but start nothing. `_has_error` shuts events off after a failed load.
 * OnPrepareScene has to follow LoadScenario, as loading alone does not start the update routine.
 */
#include "features/story/triggers/trigger_manager.h"

#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "data/entity/scene.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_bundle.h"
#include "features/story/triggers/trigger_runner.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/fade/screen_fades.h"

namespace dravik::scenario {
namespace {

constexpr int kMainCitySort = 1;
/// The skip's fade to black and back, each way.
constexpr float kSkipFade = 0.5F;
// The same half second in milliseconds, the unit of the routine's waits. Change both together, or
// the triggers are skipped before the screen is fully black.
constexpr int kSkipFadeMs = 500;

}  // namespace

// An event is an ordinary row that comes from no file: turn 3 of a fight gives the cmd
// "FightTurn", the arg1 "turn=3" and an empty arg2.
Ref<TriggerBase> TriggerManager::MakeEvent(EventCommand cmd, std::string_view arg1, std::string_view arg2) {
  const Ref<TriggerBase> event = New<TriggerBase>();
  event->cmd = EnumName(cmd);
  event->arg1 = arg1;
  event->arg2 = arg2;
  return event;
}

Routine TriggerManager::LoadScenario(Ref<TriggerBundle> bundle) {
  // Guarded, so that an old runner that throws while stopping does not keep the new scene from
  // loading.
  Guarded([&] { Stop(); }, [](const std::exception& e) { ScenarioControl::Log.LogError("{0}", Describe(e)); });
  // Without this reset, one bad file would keep events off in the scenes after it.
  _has_error = false;
  const Ref<entity::SceneBase>& scene = PluginMM::scene->model->SceneBase;
  _in_mcity = scene && scene->scene_sort_id == kMainCitySort;
  co_yield Task::Call(_BuildRunnerList(bundle));
}

Routine TriggerManager::_BuildRunnerList(Ref<TriggerBundle> bundle) {
  co_yield Task::Call(bundle->Load());
  // A bundle that failed is not adopted, and `_has_error` makes ProcessEvent return early until
  // the next load.
  if (bundle->Error.empty()) {
    if (!Guarded([&] { InitBundle(bundle); })) _has_error = true;
  } else {
    _has_error = true;
  }
  if (_has_error) ReportManager::Instance()->ReportNormalError("scenario buildbundle error");
}

void TriggerManager::InitBundle(const Ref<TriggerBundle>& bundle) {
  // The list must be in place before the loop below, because GetAfterRunner searches it. A runner
  // with the id "a" is linked to the first one that waits for AfterTrigger with "id=a", or to
  // none.
  _runner_list = bundle->RunnerList;
  if (_runner_list.empty()) return;
  for (const Ref<TriggerRunner>& runner : _runner_list) {
    runner->AfterRunner = GetAfterRunner(runner->Id());
    runner->CheckIsCanSkip();
  }
  for (const Ref<TriggerRunner>& runner : _runner_list) runner->SetManager(this);
}

void TriggerManager::OnPrepareScene() {
  // Refreshed before the event goes out, so that whatever the event starts reads this scene's
  // value from SkipAll.
  UpdateSkipAllFlag();
  if (!_has_error) StartRunnerList(EventCommand::PrepareScene);
}

void TriggerManager::OnEnterScene() { ProcessEvent(nullptr, EventCommand::SceneEnter, "", ""); }

void TriggerManager::StartRunnerList(EventCommand evt) {
  if (_runner_list.empty()) return;
  // None and Invalid are numbered below TriggerTest, so with them the update starts without an
  // event.
  if (ToInt(evt) >= ToInt(EventCommand::TriggerTest)) ProcessEvent(nullptr, evt, "", "");
  if (!_task_update) _task_update = New<Task>(true);
  _task_update->Start(Update());
}

void TriggerManager::Stop() {
  if (_runner_list) {
    for (const Ref<TriggerRunner>& runner : _runner_list) runner->Stop();
    // From here on HasEvent answers false and Skip only sets its flag, until another bundle is
    // adopted.
    _runner_list = nullptr;
  }
  if (_task_update && _task_update->IsRunning()) _task_update->Stop();
}

void TriggerManager::DebugRunScript(std::string_view text) {
  Stop();
  InitBundle(New<TriggerBundle>(text));
  StartRunnerList(EventCommand::TriggerTest);
}

// Also overwrites the true that Skip leaves behind.
void TriggerManager::UpdateSkipAllFlag() { _skip_all = PluginMM::scenario->NeedSkipAll(); }

void TriggerManager::FireEvent_FightWin() { ProcessEvent(nullptr, EventCommand::FightWin, "", ""); }
void TriggerManager::FireEvent_BeforeAction() { ProcessEvent(nullptr, EventCommand::BeforeAction, "", ""); }
void TriggerManager::FireEvent_Assist() { ProcessEvent(nullptr, EventCommand::AssistAppear, "", ""); }

void TriggerManager::FireEvent_FightTurn(int turn) {
  ProcessEvent(nullptr, EventCommand::FightTurn, EventArg("turn", turn), "");
}

void TriggerManager::FireEvent_FightWave(int wave_id, bool enemy_has_appear) {
  ProcessEvent(nullptr, EventCommand::FightWave, EventArg("wave", wave_id),
               EventArg("monsterappear", enemy_has_appear ? 1 : 0));
}

void TriggerManager::FireEvent_PassTollgate(int tollgate_id) {
  ProcessEvent(nullptr, EventCommand::PassTollgate, EventArg("id", tollgate_id), "");
}

void TriggerManager::FireEvent_AfterTrigger(std::string_view id) {
  ProcessEvent(nullptr, EventCommand::AfterTrigger, EventArg("id", id), "");
}

bool TriggerManager::HasFightTurnScenario(int turn) {
  return HasEvent(EventCommand::FightTurn, EventArg("turn", turn), "");
}

// The arguments must be built just as in FireEvent_FightWave, or the answer would not fit the
// event. Wave 2 with its enemies shown asks for "wave=2" and "monsterappear=1".
bool TriggerManager::HasFightWaveScenario(int wave_id, bool enemy_has_appear) {
  return HasEvent(EventCommand::FightWave, EventArg("wave", wave_id),
                  EventArg("monsterappear", enemy_has_appear ? 1 : 0));
}

bool TriggerManager::HasPassTollgateScenario(int tollgate_id) {
  return HasEvent(EventCommand::PassTollgate, EventArg("id", tollgate_id), "");
}

bool TriggerManager::HasAssistScenario() { return HasEvent(EventCommand::AssistAppear, "", ""); }

bool TriggerManager::HasEvent(EventCommand cmd, std::string_view arg1, std::string_view arg2) {
  return GetEventRunner(cmd, arg1, arg2) != nullptr;
}

Ref<TriggerRunner> TriggerManager::GetEventRunner(EventCommand cmd, std::string_view arg1, std::string_view arg2) {
  if (_runner_list.empty()) return nullptr;
  const Ref<TriggerBase> event = MakeEvent(cmd, arg1, arg2);
  for (const Ref<TriggerRunner>& runner : _runner_list) {
    if (runner->HasEvent(event, false)) return runner;
  }
  return nullptr;
}

Ref<TriggerRunner> TriggerManager::GetAfterRunner(std::string_view id) {
  return GetEventRunner(EventCommand::AfterTrigger, EventArg("id", id), "");
}

void TriggerManager::ProcessEvent(const Ref<TriggerRunner>& runner, EventCommand cmd, std::string_view arg1,
                                  std::string_view arg2) {
  // These conditions hold back firing only; the Has queries look at the runner list alone.
  if (ScenarioControl::Test_CloseScenario || _has_error || !PluginMM::scene->NeedTriggerScenario) return;
  const Ref<TriggerBase> event = MakeEvent(cmd, arg1, arg2);
  if (runner) {
    Guarded([&] { runner->CheckAndRun(event, true, cmd); });
    return;
  }
  // Each runner has its own guard, so one that throws does not keep the event from those after it.
  // Several triggers may start from one event.
  for (const Ref<TriggerRunner>& each : _runner_list) Guarded([&] { each->CheckAndRun(event, true, cmd); });
}

bool TriggerManager::AnyRunning() const {
  for (const Ref<TriggerRunner>& runner : _runner_list) {
    if (runner->IsRunning()) return true;
  }
  return false;
}

Routine TriggerManager::Update() {
  while (true) {
    for (const Ref<TriggerRunner>& runner : _runner_list) {
      // Caught for each runner, because an exception let through would break off the loop and
      // leave the others without further steps.
      try {
        runner->Update();
      } catch (const std::exception& e) {
        ScenarioControl::Log.LogError("{0}", e.what());
      }
    }
    // A trigger's end may start an earlier one of the list, so the check follows the whole pass.
    if (!AnyRunning() && _in_mcity) {
      // With nothing running, an open dialog is a leftover; it is logged and closed.
      if (PluginMM::scenario->IsScenarioPanelShow()) {
        ScenarioControl::Log.LogError("主城剧情界面没有正常关闭");
        PluginMM::scenario->ShowDialogPanel(false);
      }
      const Weak<SceneObject>& shock = PluginMM::camera->ShockNode;
      // The node is held weakly, so one that no longer exists is passed over. An inactive one is
      // taken to mean that the film camera was not ended.
      if (shock && !shock->IsActiveSelf()) {
        ScenarioControl::Log.LogError("主城剧情相机没有正常打开");
        TriggerRunner::StopFilmCamera();
      }
    }
    co_yield 0;
  }
}

// Idle runners do not count, so the answer is true when nothing runs.
bool TriggerManager::CanSkipNow() const {
  for (const Ref<TriggerRunner>& runner : _runner_list) {
    if (runner->IsRunning() && !runner->IsCanSkip()) return false;
  }
  return true;
}

void TriggerManager::Skip() {
  // Set before the return below, so the flag holds even without triggers. A second call during the
  // fade does not start it again.
  _skip_all = true;
  if (!_runner_list || (_skip_task && _skip_task->IsRunning())) return;
  if (!_skip_task) _skip_task = New<Task>(true);
  _skip_task->Start(_DoSkip());
}

Routine TriggerManager::_DoSkip() {
  Task::SetLeave([] {
    BlackScreenPanel::HidePanel(true);
    BlackScreenPanel::HidePanel(false);
  });
  BlackScreenPanel::ShowTopPanel(0, 1, kSkipFade);
  // Waits out the fade, so that the jump to the triggers' end happens behind a black screen.
  co_yield kSkipFadeMs;
  for (const Ref<TriggerRunner>& runner : _runner_list) {
    // Tested only now, half a second after the call, so a trigger that ended during the fade is
    // left alone.
    if (!runner->IsRunning() || !runner->IsCanSkip()) continue;
    Guarded([&] {
      runner->Skip();
      // The follow-up is started by hand. If it stands later in the list and is running by then,
      // this same loop reaches it and skips it too; one that stands earlier is left to play. When
      // Skip throws, the guard passes over the follow-up as well.
      if (const Weak<TriggerRunner> after = runner->AfterRunner) after->Run();
    });
  }
  // Done while the screen is still black. The dialog stays open if a follow-up or a trigger that
  // may not be skipped is running.
  CheckHideDialog();
  BlackScreenPanel::ShowTopPanel(1, 0, kSkipFadeMs / 1000.0F);
  co_yield kSkipFadeMs;
}

void TriggerManager::CheckHideDialog() {
  if (!AnyRunning()) PluginMM::scenario->ShowDialogPanel(false);
}

bool TriggerManager::NeedWaitScenarioEnd() const {
  for (const Ref<TriggerRunner>& runner : _runner_list) {
    // The flag counts only while its trigger runs, so an idle one holds nothing up.
    if (runner->IsRunning() && runner->NeedWaitEnd) return true;
  }
  return false;
}

}  // namespace dravik::scenario
