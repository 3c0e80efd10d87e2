#include "battle/scenery/screen_handlers.h"
#include "core/app/app.h"
#include "core/app/base_app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/tables/campaign/scene.h"
#include "data/defs/city_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/scene.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/camera/lock_view_camera_controller.h"
#include "features/main_city/empty/city_empty.h"
#include "features/main_city/empty/empty_cloud_effect.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_head_panel.h"
#include "features/story/scenario_control.h"
#include "features/task/task_guide_control.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "resource/managers/performance_manager.h"
#include "resource/managers/sound_manager.h"
#include "startup/ads/ads_control.h"
#include "ui/common/effects/icon_fly_effect.h"

namespace dravik {
namespace {

struct SoundSpot {
  std::string_view name;
  Vector3 new_layout;
  Vector3 old_layout;
  std::string_view sound;
};

constexpr SoundSpot kSoundSpots[] = {
    {"sound1", {176, 137.3F, 340.75F}, {220.3F, 137.3F, 349.3393F}, "water_big"},
    {"sound2", {234.42F, 137.3F, 506.9F}, {208.8609F, 137.3F, 481.2588F}, "water_big2"},
    {"sound3", {294.8F, 137.3F, 428.06F}, {323.2141F, 137.3F, 418.4587F}, "water_little_01"},
};

/// Spots are found among the active objects, as the scene's own are.
Weak<SceneObject> FindSpot(std::string_view name) { return Scene::FindObject(name); }

/// The roads of the features that lead into the town: to a building, to the next plot or lot, to a building's window,
/// or to the campaign's map over the town. Those that show the town first put away the windows over the main screen.
void AddTownDestinations(MainCityControl* town) {
  using namespace OpenFuncDefs;
  using namespace BuildingsDefs;
  FuncOpenControl& unlock = *PluginMM::funopen;
  const auto in_town = [town](auto open) -> Action<int32_t> {
    return {town, [town, open](int32_t) {
      town->HidePanelOverMainUI();
      open();
    }};
  };
  // A building of that kind to go to, else the next plot to build one on.
  const auto built_or_plot = [town, in_town](int kind, void (MainCityControl::*open)()) {
    return in_town([town, kind, open] {
      if (town->GetCityBuildingByBaseId(kind)) (town->*open)();
      else town->MoveToNextEmpty();
    });
  };
  unlock.AddDestination(ID_GONGYEGANG_UP_LEVEL, in_town([town] { town->SelectBuilding(9, true); }));
  unlock.AddDestination(ID_HERO_DIAOXIANG_UP_LEVEL, in_town([town] { town->SelectDiaoXiang(); }));
  unlock.AddDestination(ID_TOLLGATE, {town, [town](int32_t stage) {
    if (stage > 0) town->ShowTollgateForTask(stage);
    else town->ShowTollgatePanel(true, 0, true, true);
  }});
  unlock.AddDestination(ID_TEMPLE_UP_LEVEL, in_town([town] { town->SelectBuilding(1, true); }));
  unlock.AddDestination(ID_SHANGYEGANG_UP_LEVEL, in_town([town] { town->SelectBuilding(8, true); }));
  unlock.AddDestination(ID_BUILD, in_town([town] { town->MoveToNextEmpty(); }));
  unlock.AddDestination(ID_XUEYUAN, built_or_plot(BUILDINGS_BASE_ID_TRAINING, &MainCityControl::SelectMaxCollege));
  unlock.AddDestination(ID_LIANJINGONGFANG, in_town([town] { town->SelectEmptyLianjin(); }));
  unlock.AddDestination(ID_ZHUCHENG, {town, [town](int32_t) { town->MoveToNextOpen(); }});
  unlock.AddDestination(ID_UNIVERSITY_BUILD,
                        built_or_plot(BUILDINGS_BASE_ID_DAXUE, &MainCityControl::ShowIdleDaxuePanel));
  unlock.AddDestination(ID_COLL_UPGRADE,
                        built_or_plot(BUILDINGS_BASE_ID_DAXUE, &MainCityControl::ShowMaxLevelDaxueUpgradePanel));
}

}  // namespace

void MainCityControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(SceneDefs::SCENE_SORT_ID_NORMAL_MCITY, this);
  model->EventBuildingInfoUpdate.AddLisenter(this, &MainCityControl::OnBuildStatusUpdate);
  model->EventPostionOpen.AddLisenter(this, &MainCityControl::UpdateEmptyNextOpenAnim);
  const auto& ads = PluginMM::ads->model;
  ads->DataUpdate.AddLisenter(this, &MainCityControl::OnAdsConfigUpdate);
  ads->OnAdsClose.AddLisenter(this, &MainCityControl::OnAdsClose);
  ads->OnAdsReady.AddLisenter(this, &MainCityControl::OnAdsReady);
  ads->OnAdsFinish.AddLisenter(this, &MainCityControl::OnAdsFinish);
  // The airship's overlay shows only while its feature is open, which the server may tell of after the town was built,
  // as at a login again after the connection was lost.
  PluginMM::funopen->model->OpenChangeEvent.AddLisenter(this, &MainCityControl::UpdateAdsObject);
  PluginMM::tollgate->MapExpandEnd.AddLisenter(this, &MainCityControl::HandleMapExpandEnd);
  InitBuildingTeamStatus();
  PluginMM::package->model->OnRecvPackageUpdate.AddLisenter(this, &MainCityControl::OnPackageUpdate);
  AddTownDestinations(this);
  PerformanceManager::AddFullScreenPanel({this, &MainCityControl::IsTollgatePanelVisable});
  PerformanceManager::AddFullScreenPanel({this, &MainCityControl::IsTotalPanelVisable});
}

void MainCityControl::OnRestart() {
  if (BaseApp::restart_type == RestartType::ChangeAccount || BaseApp::restart_type == RestartType::ChangeServer) {
    FirstEnterMcity = true;
  }
  _empty_obj.clear();
  ClearAppear();
}

Routine MainCityControl::Prepare() {
  if (!_head_panel) _head_panel = New<CityBuildingHeadPanel>();
  if (!_head_panel->IsShow()) _head_panel->Show();
  // A tree that cannot be built leaves the town without its buildings' names, and the entry goes on.
  while (_head_panel->IsComing()) co_yield 0;
  if (PluginMM::scene->model->LastSceneID > 0) {
    try {
      ShowLastBehaviorPanel();
    } catch (const std::exception& error) {
      Log::LogError("{0}", Describe(error));
    }
  }
  SceneTask::Run(ShowPanel_EnterMcity());
  if (!model->BuildingDict.empty()) {
    SceneTask::Run(InitBuildingList());
  } else {
    Log::LogError("服务器没有返回建筑信息");
  }
}

void MainCityControl::EnterScene() {
  App::LateUpdateEvent.Add(this, &MainCityControl::OnLateUpdate);
  TouchScreenHandler::EventOnBeginDrag.Add(this, &MainCityControl::OnBeginDrag);
  InitCamera();
  PluginMM::scene->PlayBackground("music_2001");
  if (!_icon_fly_panel) _icon_fly_panel = ShowNew<IconFlyEffectPanel>();
  else _icon_fly_panel->Show();
  if (!IsTollgatePanelVisable()) PlayMainCitySound();
  SceneTask::Run(CheckScenario());
  if (FirstEnterMcity) {
    FirstEnterMcity = false;
    OnFirstEnterMcity();
  }
  PluginMM::period_activity->EventReddotUpdate.Invoke();
  PluginMM::period_activity->model->EventActivityUpdate.Invoke();
}

void MainCityControl::InitCamera() {
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return Log::LogError("主城的相机设置错误");
  camera->viewport = {0, 0, 1, 1};
  const Weak<Transform> parent = camera->transform()->Parent();
  if (!parent) return Log::LogError("主城的相机设置错误");
  _camera_ctrl = parent->sceneObject()->GetComponent<LockViewCameraController>();
  if (!_camera_ctrl) return Log::LogError("主城相机没有添加 LockViewCameraController");
  _camera_ctrl->SetEndSpot(_end_spot);
}

void MainCityControl::LeaveScene() {
  _ads_parent = nullptr;
  _building_3d_isdone = false;
  ReleaseAdsObject();
  App::LateUpdateEvent.Remove(this, &MainCityControl::OnLateUpdate);
  TouchScreenHandler::EventOnBeginDrag.Remove(this, &MainCityControl::OnBeginDrag);
  if (_tmp_building_appear) {
    _tmp_building_appear->DestroyNow();
    _tmp_building_appear = nullptr;
  }
  for (const Weak<EmptyCloudEffect>& cloud : _empty_obj) {
    if (cloud) cloud->sceneObject()->SetActive(true);
  }
  _empty_obj.clear();
  if (_icon_fly_panel) {
    _icon_fly_panel->PlayHide();
    _icon_fly_panel = nullptr;
  }
  _last_selected = nullptr;
  _is_change_postion = false;
  HideTollgatePanel(true);
  StopMainCitySound();
  ClearAppear();
}

Routine MainCityControl::CheckScenario() {
  while (!PluginMM::tollgate->model->tollgote_info) co_yield 0;
  const int passed_id = PluginMM::tollgate->model->tollgote_info->pass_tollgate_id;
  if (passed_id >= 1 && PluginMM::scenario->HasPassTollgateScenario(passed_id) &&
      !PluginMM::scenario->model->HasTriggeredPassScenario(passed_id)) {
    if (_head_panel) _head_panel->SetIgnoreHideUI(false);
    PluginMM::scenario->OnPassTollgate(passed_id);
    while (PluginMM::scenario->NeedWaitScenarioEnd()) co_yield 0;
    if (_head_panel) _head_panel->SetIgnoreHideUI(true);
    PluginMM::scenario->model->AddScenarioID(passed_id);
  }
  const int32_t last_scene = PluginMM::scene->model->LastSceneID;
  if (last_scene > 0) {
    // A scene without its row has no kind to warn for: the look-up logs it and the warnings are skipped.
    const Ref<entity::SceneBase> scene = DB::SceneBaseMap[last_scene];
    co_yield 500;
    try {
      const int32_t sort_id = scene ? scene->scene_sort_id : 0;
      if (scene && (sort_id != SceneDefs::SCENE_SORT_ID_TOLLGATE || CheckShowTollgateResTip())) {
        HeroUtils::CheckShowResTipBySceneSortId(sort_id);
      }
    } catch (const std::exception& error) {
      Log::LogError("{0}", Describe(error));
    }
  }
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

void MainCityControl::OnFirstEnterMcity() { SceneTask::Run(ShowPanel_FirstEnterMcity()); }

void MainCityControl::ClearAppear() {
  for (const Weak<CityEmpty>& empty : _empty_list) {
    if (empty) empty->sceneObject()->DestroyNow();
  }
  _empty_list.clear();
  for (const auto& [position, building] : _builing_dict) {
    if (building) building->sceneObject()->DestroyNow();
  }
  _builing_dict.clear();
  if (_empty_head_panel) {
    _empty_head_panel->PlayHide();
    _empty_head_panel = nullptr;
  }
}

void MainCityControl::PlayMainCitySound() {
  if (_is_maincity_sound_play) return;
  BaseMM::sound->PlayUISound("amb_city");
  const Weak<SceneObject> listener = FindSpot("DefaultSpot");
  const Weak<SceneObject> town = listener ? listener->transform()->Root()->sceneObject() : nullptr;
  for (const SoundSpot& spot : kSoundSpots) {
    Weak<SceneObject> emitter = FindSpot(spot.name);
    if (!emitter) {
      // Under the town, so that it hides with the town and is found while the town shows.
      emitter = SceneObject::Create(std::string(spot.name), town);
      emitter->transform()->SetPosition(App::config->OldMcity ? spot.old_layout : spot.new_layout);
      if (listener) BaseMM::sound->AddListener(listener, emitter);
    }
    BaseMM::sound->PlaySoundOnObject(spot.sound, emitter);
  }
  _is_maincity_sound_play = true;
}

void MainCityControl::StopMainCitySound() {
  if (!_is_maincity_sound_play) return;
  Array<Weak<SceneObject>> spots;
  for (const SoundSpot& spot : kSoundSpots) spots.push_back(FindSpot(spot.name));
  // Dims what is there and forgets the ambience either way, so that the next entry starts it again.
  BaseMM::sound->PlayUISound("amb_dim");
  for (const Weak<SceneObject>& spot : spots) {
    if (spot) BaseMM::sound->PlaySoundOnObject("amb_dim", spot);
  }
  _is_maincity_sound_play = false;
}

void MainCityControl::OnLateUpdate() {
  if (NeedSortHeadPanel) SortHeadPanel();
}

void MainCityControl::OnPackageUpdate() {
  if (model->NextBuildPostionID <= 0) return;
  const auto found = model->BuildingDict.find(model->NextBuildPostionID);
  if (found != model->BuildingDict.end()) model->EventBuildingInfoUpdate.Invoke(found->second);
}

// The town's highlights for the tutorial. The guide's own town step does not go through them: it lights the building
// at the position it leads to (CityBuilding::PlayGuideEffect), which may be another plot than the first empty one or
// a building that is not idle, and it takes the light off again when it ends. Its road is the one followed there.
Weak<CityBuilding> MainCityControl::PlayGuideEffect(int building_base_id) {
  for (const auto& [position, building] : _builing_dict) {
    if (!building || !building->GetBuildingInfo()) continue;
    const auto& info = building->GetBuildingInfo();
    if (info->buildings_base_id.value_or(0) == building_base_id &&
        info->status.value_or(-1) == BuildingsDefs::BUILDINGS_POSITION_STATUS_FREE) {
      building->PlayGuideEffect(true);
      return building;
    }
  }
  Log::LogError("没有空闲的建筑 {0}", building_base_id);
  return nullptr;
}

Weak<CityBuilding> MainCityControl::PlayGuideEffectOnEmepty(int position_id) {
  for (const auto& [position, building] : _builing_dict) {
    if (!building || !building->GetBuildingInfo()) continue;
    const auto& info = building->GetBuildingInfo();
    if (info->status.value_or(-1) == BuildingsDefs::BUILDINGS_POSITION_STATUS_HAS_OPEN &&
        (position_id < 1 || info->position_id == position_id)) {
      building->PlayGuideEffect(true);
      return building;
    }
  }
  return nullptr;
}

}  // namespace dravik
