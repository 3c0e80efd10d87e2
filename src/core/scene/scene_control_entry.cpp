// The steps of an entry: the first one, what all have in common, and the halves for the town and for a battle.

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/engine/lua_manager.h"
#include "battle/fighter/fight_utils.h"
#include "battle/protocol/fight_info.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_info.h"
#include "core/scene/scene_loading_panel.h"
#include "core/task/task_runners.h"
#include "core/time/stopwatch.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/battle_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/battle.h"
#include "data/entity/hero.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/main_ui_control.h"
#include "features/role/character_control.h"
#include "features/story/scenario_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/network_control.h"
#include "net/status/connecting_tips_panel.h"
#include "platform/host/clock.h"
#include "platform/host/resident_memory.h"
#include "resource/lang/lang.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/performance_manager.h"
#include "resource/managers/sound_manager.h"
#include "resource/managers/world_bundles.h"
#include "resource/screens/loading_screen_panel.h"
#include "resource/update/version_loader_control.h"
#include "ui/common/camera/camera_control.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/widgets/events/event_system.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kTownSceneId = 10001;
constexpr int32_t kOldTownRes = 550001;
constexpr int32_t kTownRes = 550004;
// Seconds until a press becomes a hold.
constexpr float kTownHoldThreshold = 0.5F;
constexpr float kBattleHoldThreshold = 0.2F;
/// Unscaled seconds.
constexpr float kSetUpLimit = 20;

void ShowStartUpStatus(std::string_view key) { LoadingScreenPanel::Instance()->SetStatus(Lang::GetString(key)); }

void ShowStatus(const Ref<ISceneLoadingPanel>& panel, std::string_view key) {
  if (panel) panel->SetStatus(Lang::GetString(key));
}

void HoldPackets() {
  BaseMM::performance->IsLoadingScene = true;
  Network::SetBlockRecvLuaCode(Network::kBlockAll);
}

void ReleasePackets() { Network::SetBlockRecvLuaCode(Network::kBlockNone); }

void EndLoading() {
  BaseMM::performance->IsLoadingScene = false;
  ReleasePackets();
}

Array<int32_t> RoleResIdsOf(const PackFight::M2C_FIGHT_INFO& fight_info) {
  Array<int32_t> res_ids;
  const auto add = [&](int32_t res_id) {
    if (res_id > 0 && !res_ids.Contains(res_id)) res_ids.push_back(res_id);
  };
  add(App::config->test_hero_res);
  for (const auto& fighter : fight_info.objs) {
    switch (fighter->obj_type) {
      case FightDefs::OBJ_TYPE_MY_HERO:
      case FightDefs::OBJ_TYPE_ENEMY_HERO: add(DB::HeroBaseMap[fighter->base_id]->res_id); break;
      case FightDefs::OBJ_TYPE_MONTER: add(DB::MonsterBaseMap[fighter->base_id]->res_id); break;
      default: break;
    }
  }
  return res_ids;
}

Routine CheckNetDelay() {
  Task::SetLeave([] { ConnectingTipsPanel::ShowConnectingPanel(false); });
  while (true) {
    ConnectingTipsPanel::ShowConnectingPanel(Network::IsConnected() && Network::IsSendTimeOut());
    co_yield 0;
  }
}

}  // namespace

/// Measures the stages of one entry for the report "scene_time".
class SceneControl::EntryTimer : public Object {
 public:
  explicit EntryTimer(int32_t scene_id) : _text(Format("load_scene {0}", scene_id)) { _stopwatch.Start(); }

  /// `earlier_ms` is a part of the stage that ran before the stage reported ahead of it, from `Lap`.
  void EndStage(std::string_view stage, int64_t earlier_ms = 0) {
    const int64_t ms = Lap() + earlier_ms;
    _total_ms += ms;
    _text += Format("{0}:{1},", stage, ms);
  }
  /// The milliseconds since the last stage or lap, which the next stage that is given them reports.
  int64_t Lap() {
    const int64_t ms = StopwatchUtils::StopAndGetTimeMs(_stopwatch);
    StopwatchUtils::ResetAndStart(_stopwatch);
    return ms;
  }

  void Report() {
    EndStage("time_left");
    ReportManager::Instance()->ReportSceneAction("scene_time", Format("{0}total:{1}\n", _text, _total_ms), false);
  }

 private:
  std::string _text;
  Stopwatch _stopwatch;
  int64_t _total_ms = 0;
};

void SceneControl::Report(std::string_view action) const {
  ReportManager::Instance()->ReportSceneAction(action, ToText(model->SceneID), true);
}

void SceneControl::OnEnterScene() {
  if (ResumeAfterReconnect()) return;
  _enter_task->Stop();
  if (const LoadingPanel left = std::exchange(_shown_loading_panel, nullptr)) left->StartHide();
  TimeUtils::SetTimeScale(1);
  _enter_task->Start(_first_enter ? DoFirstEnterScene() : DoEnterScene());
}

bool SceneControl::ResumeAfterReconnect() {
  const bool has_reconnected = std::exchange(PluginMM::character->model->IsFightReconnectOnline, false);
  if (!has_reconnected || model->SceneID != model->LastSceneID) return false;
  if (_scene_loaded) {
    ReportManager::Instance()->ReportPhase_Info("reconnected_in_fight");
    // The request was lost with the connection, and the player cannot make another.
    if (_is_leaving) model->LeaveScene();
    return true;
  }
  if (_enter_task->IsRunning()) Report("reconnected_in_fight2");
  return _enter_task->IsRunning();
}

Routine SceneControl::DoFirstEnterScene() {
  Task::SetLeave({this, &SceneControl::EndFirstEntry});
  EventSystem::current->holdThreshold = kTownHoldThreshold;
  _last_scene_evt = nullptr;
  _scene_loaded = false;
  _mcity.info = nullptr;
  Report("first_enter_scene_start");
  HoldPackets();
  const Ref<entity::SceneBase> town = DB::SceneBaseMap[kTownSceneId];
  town->res_id = App::config->OldMcity ? kOldTownRes : kTownRes;
  ReportManager::Instance()->ReportPhase(GamePhase::first_enter_scene, ToText(model->SceneID));
  LoadingScreenPanel::Instance()->Show();
  ShowStartUpStatus("prepare_world");

  LeaveLastScene();
  co_yield Task::Call(Unload(std::exchange(_fight, {})));
  co_yield Task::Call(Unload(std::exchange(_preload, {})));
  // What the start read of the program and its libraries to come this far goes before the town is read on top of it.
  ResidentMemory::ReleaseFilePages();
  co_yield Task::Call(LoadMcity(town->res_id));

  PluginMM::camera->InitMcityCamera();
  ShowStartUpStatus("enter_prepare_tollgate");
  Task::RunSubTask(PluginMM::mainCity->PrepareTollgatePanel());
  Report("loading_mcity_building_res");
  co_yield Task::Call(LoadBuildings());
  Report("init_mcity_lightmap");
  Guarded([] { PluginMM::mainCity->InitBuildingLightMap(); });
  while (Task::IsSubTaskRuning()) co_yield 0;

  Report("prepare_mcity_panel");
  ShowStartUpStatus("prepare_fight_panel");
  Task::RunSubTask(PluginMM::fight->PrepareFightPanel());
  Task::RunSubTask(PluginMM::scenario->PrepareDialogPanel());
  while (Task::IsSubTaskRuning()) co_yield 0;
  fight::FightUtils::PrepareFightPartical();

  Report("do_enter_scene");
  ShowStartUpStatus("enter_scene");
  co_yield Task::Call(DoEnterScene());
}

void SceneControl::EndFirstEntry() {
  // Later entries build on the town, so without it the next entry is a first one again.
  if (_mcity.info && !_awaits_retry) {
    FirstEnterScene.Invoke();
    _first_enter = false;
  }
  _awaits_retry = false;
  EndLoading();
}

Routine SceneControl::DoEnterScene() {
  Task::SetLeave(&EndLoading);
  HoldPackets();
  BaseMM::sound->PostEvent("music_dim");
  BaseMM::versionloader->StopBGTask();
  co_yield 0;

  _is_leaving = false;
  const Ref<entity::SceneBase> scene_base = model->SceneBase;
  const Weak<ISceneBehavior> behavior = scene_base ? _behaviors.Get(scene_base->scene_sort_id) : nullptr;
  if (!behavior) {
    Log::LogError("Cannot enter scene {0}: it is unknown, or its sort is", model->SceneID);
    // A later entry leaves the player where they are, but the first has nothing to go back to.
    if (_first_enter) NetworkControl::FailWait(false);
    co_return;
  }
  _played_bgm = _scene_loaded = false;
  _preload_task->Stop();

  const LoadingPanel panel = _first_enter ? nullptr : behavior->GetLoadingPanel();
  _shown_loading_panel = panel;
  if (panel) co_yield Task::Call(panel->StartShow());
  ShowStatus(panel, "enter_scene");

  InFightScene = !SceneDefs::IsTownSort(scene_base->scene_sort_id);
  EventSystem::current->holdThreshold = InFightScene ? kBattleHoldThreshold : kTownHoldThreshold;
  co_yield Task::Call(InFightScene ? OnEnterFightScene(scene_base, panel) : OnEnterMcity(scene_base, panel));

  LoadingScreenPanel::Instance()->StartHide();
  if (InTrainScene()) BaseMM::sound->PlayUISound("trainAudio");
}

Routine SceneControl::OnEnterMcity(Ref<entity::SceneBase> scene_base, LoadingPanel panel) {
  const auto timer = New<EntryTimer>(model->SceneID);
  Report("scene_enter_start");
  Task::SetLeave([timer] {
    PluginMM::camera->SetMcityCameraEnable(true);
    ReleasePackets();
    timer->Report();
  });

  _last_scene_evt = nullptr;
  LeaveLastScene();
  PluginMM::fight->DeactiveFightPanel();
  co_yield Task::Call(Unload(std::exchange(_fight, {})));
  _cur_behavior = _behaviors[scene_base->scene_sort_id];
  NeedTriggerScenario = true;
  timer->EndStage("time_leave_last");
  Guarded([] { BaseMM::lua->ClearLuaCache(); });
  timer->EndStage("time_clear_lua");

  Report("scene_build");
  ActivateMcity();
  timer->EndStage("time_active_mcity");
  Report("scene_build_done");

  Task::RunSubTask(PluginMM::scenario->LoadScenario());
  Task::RunSubTask(_cur_behavior->Prepare());
  while (Task::IsSubTaskRuning()) co_yield 0;
  timer->EndStage("time_prepare_mcity");
  Report("scene_scenario_loaded");

  NeedTriggerScenario = _cur_behavior->NeedTriggerScenario();
  switch (scene_base->scene_sort_id) {
    case SceneDefs::SCENE_SORT_ID_NORMAL_MCITY:
      PluginMM::scenario->OnPrepareScene();
      while (PluginMM::scenario->NeedWaitScenarioEnd()) co_yield 0;
      break;
    case SceneDefs::SCENE_SORT_ID_TOLLGATE_MAP: PluginMM::scenario->OnPrepareScene(); break;
    default: Log::LogError("mcity sort_id error"); break;
  }
  Report("scene_scenario_prepare");
  timer->EndStage("time_scenario_prepare");

  SceneTask::Run(PluginMM::mainUI->EnterScene());
  FinishEntry(panel);
  _preload_task->Start(PreloadNextScene());
  SceneTask::Run(CheckNetDelay());
}

void SceneControl::ActivateMcity() {
  try {
    _mcity.info->ActiveScene();
    PluginMM::camera->SetMcityCameraEnable(true);
    PluginMM::mainCity->SetDrawTargetObj(_mcity.info->sceneObject()->Find("McityShaow"));
    PluginMM::mainCity->SetEmptyRoot(_mcity.info->sceneObject()->Find("empty_root"));
    PluginMM::camera->InitCamera();
    PluginMM::camera->CheckAudioListen();
  } catch (const std::exception& error) {
    ReportManager::Instance()->ReportAction("scene_mcity_error", Describe(error));
  }
}

Routine SceneControl::OnEnterFightScene(Ref<entity::SceneBase> scene_base, LoadingPanel panel) {
  Report("scene_enter_start");
  const auto timer = New<EntryTimer>(model->SceneID);
  Task::SetLeave([timer] {
    ReleasePackets();
    timer->Report();
  });

  FixSceneResID(*scene_base);
  const bool is_refight = _fight.info && _fight.bundle->ResID() == scene_base->res_id;
  // The last battle runs until it is left, and must not outlive the scene that it stands in: it is left before the
  // loaded scenes are settled, not after. The report still gives the stages in their usual order, each with its own
  // time, which is what its readers compare.
  LeaveLastScene();
  // The windows just hidden wait in the caches' dead lists, which the periodic pass empties within the battle's first
  // seconds: emptied now, they are gone before the battle's fighters are read on top of them.
  GameResPool::ClearUnused();
  UIResPool::instance->ClearUnused();
  const int64_t leave_ms = timer->Lap();
  if (!is_refight) {
    _last_scene_evt = nullptr;
    co_yield Task::Call(KeepOnlyFightScene(scene_base->res_id));
  }
  Report("scene_preload_checked");
  timer->EndStage("time_check_preload");

  _cur_behavior = _behaviors[scene_base->scene_sort_id];
  NeedTriggerScenario = true;
  _mcity.info->sceneObject()->SetActive(false);
  timer->EndStage("time_leave_last", leave_ms);
  if (_fight.info) {
    Report("scene_active_preload");
    _fight.info->ActiveScene();
    timer->EndStage("time_active_preload");
  } else {
    Report("scene_build");
    co_yield Task::Call(BuildSceneBundle(scene_base, panel, false));
    Report("scene_build_done");
    timer->EndStage("time_build_fight");
  }

  if (is_refight) {
    PluginMM::camera->InitCameraForRefight();
    if (_last_scene_evt) OnFightSceneEvt(_last_scene_evt);
  } else {
    PluginMM::camera->InitCamera();
    PluginMM::camera->CheckAudioListen();
  }
  Guarded([] { BaseMM::lua->ClearLuaCache(); });
  timer->EndStage("time_clear_lua");

  Task::RunSubTask(PluginMM::scenario->LoadScenario());
  Task::RunSubTask(_cur_behavior->Prepare());
  NeedTriggerScenario = _cur_behavior->NeedTriggerScenario();
  Report("scene_prepare_fight");
  co_yield Task::Call(PrepareFighterRes(panel));
  while (Task::IsSubTaskRuning()) co_yield 0;
  Report("scene_prepare_fight_done");
  timer->EndStage("time_prepare_fight");

  Task::RunSubTask(PluginMM::mainUI->EnterScene());
  FinishEntry(panel);
  BaseMM::versionloader->CheckLostResourceOnBG();
}

Routine SceneControl::PrepareFighterRes(LoadingPanel panel) {
  ShowStatus(panel, "prepare_monster");
  // The set-up is among the packets that have been held back.
  ReleasePackets();
  const float start = HostClock::UnscaledTime();
  while (!PluginMM::fight->model->CurrentFightInfo) {
    if (HostClock::UnscaledTime() - start > kSetUpLimit) co_return NetworkControl::FailWait(true);
    co_yield 0;
  }
  const Ref<PackFight::M2C_FIGHT_INFO> fight_info = PluginMM::fight->model->CurrentFightInfo;

  const Array<int32_t> res_ids = RoleResIdsOf(*fight_info);
  const auto status = New<VersionLoaderControl::LoadingStatus>();
  while (!res_ids.empty()) {
    co_yield Task::Call(BaseMM::versionloader->CheckDependenceResource(res_ids, panel, false, status));
    if (status->ErrorCount == 0) break;
    // As for the scene: the player says when to ask the servers again.
    co_yield Task::Call(WaitForRetry("Download fighter error"));
  }

  while (!PluginMM::scenario->ScenarioLoaded()) co_yield 0;
  PluginMM::scenario->OnPrepareScene();
  if (PluginMM::scenario->NeedWaitScenarioEnd()) {
    // A story told while the fighters are prepared waits for the player's taps, which the loading screens above the
    // story's depth would take: they give way to it, as they would at the entry's end.
    if (panel) panel->StartHide();
    LoadingScreenPanel::Instance()->StartHide();
  }
  while (PluginMM::scenario->NeedWaitScenarioEnd()) co_yield 0;
  PluginMM::fight->StartFight(fight_info);
}

void SceneControl::FinishEntry(const LoadingPanel& panel) {
  UIResPool::instance->ClearUnused();
  BaseMM::performance->UnloadAndGC();
  if (panel) panel->StartHide();
  _shown_loading_panel = nullptr;
  Guarded([&] { _cur_behavior->EnterScene(); });
  _scene_loaded = true;
  Guarded([] { PluginMM::scenario->OnEnterScene(); });
  Report("scene_enter_done");
}

void SceneControl::LeaveLastScene() {
  if (!_cur_behavior) return;
  BaseMM::sound->StopBackGround();
  Guarded([] { BaseMM::partical->ClearNotReleaseCache(); });
  Guarded(SceneTask::Stop);
  Guarded([&] {
    if (_cur_behavior->IsMaincity()) PluginMM::mainCity->SaveLeaveStatus();
    MyPanel2::HideByLeaveScene();
    PluginMM::mainUI->LeaveScene();
  });
  Guarded([] { PluginMM::scenario->Stop(); });
  PluginMM::scenario->ShowDialogPanel(false);
  LeaveSceneEvent.Invoke();
  Guarded([&] { _cur_behavior->LeaveScene(); });
  _cur_behavior = nullptr;
  Guarded([] { BaseMM::partical->ClearCache(); });
}

}  // namespace dravik
