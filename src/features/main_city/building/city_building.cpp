/*
 * Keeps one town position in step with its server info: the model that stands there, its looping
 * effects, the touch response and the head display above it. CreateBuilding makes the component,
 * and nothing is drawn until UpdateBuildingInfo brings the first info. That call rebuilds the
 * model when the status or the kind changes, and passes the info on to the head display. OnUpdate
 * then asks the city model for fresh info once a timer in the info has run out, and OnLateUpdate
 * places the head display on screen. OnDestroy gives back the model, the head display and the
 * effects, all of which this class holds.
 */
#include "features/main_city/building/city_building.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/city.h"
#include "features/arena/arena_control.h"
#include "features/bag/package_control.h"
#include "features/championship/championship_control.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/building/city_building_head_info.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/summon/hero_summon_control.h"
#include "features/toplist/toplist_control.h"
#include "platform/bundle/template.h"
#include "platform/render/camera.h"
#include "platform/render/materials/material.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/scene/physics.h"
#include "platform/scene/transform.h"
#include "resource/managers/bundle_manager.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "util/scene/scene_object_utils.h"
#include "util/time/time_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

using namespace BuildingsDefs;

// The bare plot, used both for an opened position without a building and for one under
// construction.
constexpr int kPlotRes = 602099;
constexpr int kMainBuilding = 1;
constexpr int kWatchTower = 8;
constexpr int kStatue = 7;

// Picks the id for the town in use; the current town's value comes first and the old town's
// second.
int Pick(int town, int old_town) { return App::config->OldMcity ? old_town : town; }

Weak<ParticalInstance> Loop(int res_id, const Weak<Transform>& parent) {
  return BaseMM::partical->PlayLoopEffect(res_id, parent);
}

// An absent end time is never reached. The end second itself counts: with an end of 100, server
// time 99 gives false and 100 gives true.
bool Reached(const Optional<int32_t>& end_time) { return end_time && TimeUtils::GetServerTimeSec() >= *end_time; }

}  // namespace

REGISTER_COMPONENT(CityBuilding);

// Without a parent the object stays where it was created, with the default angle type. The
// position id is set last, so nothing that depends on it may run while the component is being
// added.
Weak<CityBuilding> CityBuilding::CreateBuilding(int postion_id, const Weak<Transform>& parent) {
  const Weak<SceneObject> object = SceneObject::Create(Format("building_{0}", postion_id));
  SceneObjectUtils::SetLayerRecursively(object, MainCityControl::kTownLayer);
  const Weak<CityBuilding> building = object->AddComponent<CityBuilding>();
  if (parent) {
    object->transform()->SetParent(parent, Keep::kLocal);
    object->transform()->SetLocalPosition({0, 0.3F, 0});
    object->transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    object->transform()->SetLocalScale(Vector3(1));
    // The angle type belongs to the anchor in the scene and is needed later, when the model gets
    // its light map.
    if (const auto info = parent->sceneObject()->GetComponent<BuildingPostionInfo>()) {
      building->_angle_type = info->angle_type;
    }
  }
  building->_postion_id = postion_id;
  return building;
}

// Needs a non-null info. The model is rebuilt only if the status or the kind differs from the last
// one; a new level alone is not compared and shows up with the next status change, such as from
// upgrading to free.
void CityBuilding::UpdateBuildingInfo(Detail info) {
  _building_info = std::move(info);
  const Optional<int> status = _building_info->status;
  const Optional<int> base_id = _building_info->buildings_base_id;
  if (_last_status != status || _last_base_id != base_id) {
    // With the kind unchanged, it must be the status that changed, so leaving the building or
    // upgrading status counts as completion. The first info has no last status and therefore plays
    // nothing when the town loads.
    if (_last_base_id == base_id && _last_status) {
      const int kind = base_id.value_or(0);
      if (*_last_status == BUILDINGS_POSITION_STATUS_BUILDING ||
          *_last_status == BUILDINGS_POSITION_STATUS_LEVEL_UPING) {
        BaseMM::sound->PlayUISound("build_comp");
        BaseMM::partical->PlayOnceEffect(kind == kMainBuilding ? 404113 : 404096, transform(), {}, 3);
      }
      // Only the main building's upgrade to level 2 moves the view on.
      if (*_last_status == BUILDINGS_POSITION_STATUS_LEVEL_UPING && kind == kMainBuilding &&
          _building_info->buildings_level.value_or(0) == 2) {
        PluginMM::mainCity->MoveToNextEmptyOrDefault();
      }
    }
    Update3DAppear();
    // Stored after the completion check, which needs the previous values.
    _last_status = status;
    _last_base_id = base_id;
    // Turns on the attack check that OnUpdate makes each frame.
    _is_syg = base_id && *base_id == kWatchTower;
  }
  const int kind = base_id.value_or(0);
  const auto& res = _building_info->data_res;
  // Worked out on every call, outside the change check, because a boost can start or end while
  // status and kind stay the same.
  const bool boosting = (kind == BUILDINGS_BASE_ID_MARKET || kind == BUILDINGS_BASE_ID_MINE_FIELD) && res &&
                        res->add_value.value_or(0) > 0 && res->end_time &&
                        TimeUtils::GetServerTimeSec() < *res->end_time;
  AddResEffect(boosting);
  // Created with the first info and kept until OnDestroy; the methods that use it before then do
  // nothing or return null.
  if (!_head_info) _head_info = New<CityBuildingHeadInfo>(this);
  _head_info->UpdateBuildingInfo(_building_info);
}

void CityBuilding::AddResEffect(bool on) {
  // The held handle keeps repeated updates from stacking a second loop.
  if (on && !_add_res_effect) _add_res_effect = Loop(Pick(404159, 404229), transform());
  if (!on) ParticalInstance::ReleaseAndForget(_add_res_effect);
}

void CityBuilding::Update3DAppear() {
  // The effect belongs to the previous status, so it goes first; building and upgrading start
  // their own again below.
  ParticalInstance::ReleaseAndForget(_building_effect);
  // A missing status becomes -100, which matches no case and ends in the logged default.
  const int status = _building_info->status.value_or(-100);
  switch (status) {
    case -1:
    case BUILDINGS_POSITION_STATUS_CAN_OPEN: {
      const auto& rows = DB::BuildingsPositionMap;
      // A position that the table lacks has no kind to stand for, and shows nothing new.
      if (!rows.HasKey(_postion_id)) {
        Log::LogError("BuildingsPosition has no row for the position {0}", _postion_id);
        break;
      }
      const auto& row = rows[_postion_id];
      // A position not yet opened either stays bare, if it is a lot, or shows the kind from its
      // table row at level 1.
      row->sort_id == MainCityControl::kSortLot ? BuildUnOpenedAppear()
                                                : BuildAppear(row->id, row->buildings_base_id, 1);
      break;
    }
    case BUILDINGS_POSITION_STATUS_HAS_OPEN: BuildOpenedAppear(); break;
    case BUILDINGS_POSITION_STATUS_BUILDING: BuildBuildingAppear(); break;
    case BUILDINGS_POSITION_STATUS_FREE:
      // A missing level is drawn as level 1, here and during an upgrade.
      BuildAppear(_postion_id, _building_info->buildings_base_id.value_or(0),
                  _building_info->buildings_level.value_or(1));
      break;
    case BUILDINGS_POSITION_STATUS_LEVEL_UPING: BuildUpgradeingAppear(); break;
    default:
      Log::LogError("错误的状态 pos {0}, status {1}", _postion_id,
                    _building_info->status ? ToText(*_building_info->status) : std::string("none"));
  }
}

void CityBuilding::BuildUnOpenedAppear() {
  if (_appear) _appear->DestroyNow();
  _appear = nullptr;
}

void CityBuilding::BuildOpenedAppear() { Building3DAppear(_postion_id, kPlotRes); }

void CityBuilding::BuildBuildingAppear() {
  Building3DAppear(_postion_id, kPlotRes);
  // Construction differs from an empty plot only by this looping effect.
  _building_effect = Loop(Pick(404097, 404227), transform());
}

void CityBuilding::BuildUpgradeingAppear() {
  const int kind = _building_info->buildings_base_id.value_or(0);
  // While upgrading, the model for the level in the info stays visible and the effect plays over
  // it.
  BuildAppear(_postion_id, kind, _building_info->buildings_level.value_or(1));
  _building_effect = Loop(kind == kMainBuilding ? Pick(404115, 404228) : Pick(404097, 404227), transform());
}

void CityBuilding::BuildAppear(int postion_id, int building_base_id, int level) {
  const auto row = PluginMM::mainCity->model->GetBuildingUpgradeInfo(building_base_id, level);
  // A kind and level that the table lacks keep the model that stands, rather than leave the position bare.
  if (!row) {
    return Log::LogError("BuildingsUpgrade has no row for the kind {0} at level {1}, position {2}", building_base_id,
                         level, postion_id);
  }
  // Each table row carries a model id for either town.
  Building3DAppear(postion_id, App::config->OldMcity ? row->res_id : row->new_res_id);
}

// Replaces the model and then everything that depends on it: light map, layer, placement,
// collider, head offsets and shadow. If neither the model nor its fallback can be loaded, the old
// one keeps standing.
void CityBuilding::Building3DAppear(int postion_id, int res_id) {
  std::string name = ToText(res_id);
  if (!BaseMM::bundle->HasBuilding(name)) {
    Log::LogError("缺少建筑物模型错误{0}", name);
    // The fallback keeps all digits but the last, which becomes 7: 602013 turns into 602017.
    res_id = res_id - res_id % 10 + 7;
    name = ToText(res_id);
  }
  const Ref<Template> model = BaseMM::bundle->HasBuilding(name) ? BaseMM::bundle->GetBuilding(name) : nullptr;
  if (!model) return Log::LogError("加载建筑模型错误{0}", res_id);
  // Removed only now that the new model is loaded, so a failed load does not leave the position
  // empty.
  if (_appear) _appear->DestroyNow();
  _appear = model->Instantiate(sceneObject());
  _appear->name = name;
  PluginMM::mainCity->SetBuildingLightMap(_appear, _angle_type, res_id);
  SceneObjectUtils::SetLayerRecursively(_appear, MainCityControl::kTownLayer);
  // The light map call above still sees the plain resource id as the name; the final name adds the
  // position and carries the fallback id if that was used.
  _appear->name = Format("building_{0}_{1}", postion_id, res_id);
  _appear->transform()->SetLocalPosition({0, 0.2F, 0});
  _appear->transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
  _appear->transform()->SetLocalScale(Vector3(1));
  UpdateBoxCollider(_appear);
  UpdateBuildingHeight();
  PluginMM::mainCity->UpdateShadow();
}

void CityBuilding::UpdateBoxCollider(const Weak<SceneObject>& model) {
  // A collider that came with the model is kept; the box below is only a substitute for a model
  // without one.
  if (model->GetComponent<BoxCollider>()) return;
  Log::LogError("建筑物没有boxcollider {0}", model->name);
  const auto collider = model->AddComponent<BoxCollider>();
  // Positions below 12 get a box 100 high centred at 50, so it spans 0 to 100. The others get a
  // narrower one centred at 40, which spans -10 to 90.
  collider->size = _postion_id < 12 ? Vector3(100, 100, 100) : Vector3(50, 100, 50);
  collider->center = _postion_id < 12 ? Vector3(0, 50, 0) : Vector3(0, 40, 0);
}

// Sets two vertical offsets from the building's position, which OnLateUpdate projects to the
// screen: the height for the head display and the thickness, which is negative and so lies below,
// for the attributes.
void CityBuilding::UpdateBuildingHeight() {
  const bool old_town = App::config->OldMcity;
  switch (_postion_id) {
    case 1: _building_height = 15, _building_thick = -19; break;
    case 2: _building_height = old_town ? 8 : 12, _building_thick = old_town ? -10 : -15; break;
    case 3: _building_height = 12, _building_thick = -12; break;
    case 7: _building_height = 16, _building_thick = -5; break;
    case 8: _building_height = old_town ? 15 : 9, _building_thick = -11; break;
    default:
      _building_thick = -11;
      if (!_building_info) {
        _building_height = 9;
      } else {
        // An empty plot has nothing tall on it, so its head display sits at 1 instead of 7.5.
        _building_height = _building_info->status.value_or(-1) == BUILDINGS_POSITION_STATUS_HAS_OPEN ? 1 : 7.5F;
      }
  }
}

// The steps run in order: the build list for an empty plot, then the selection, then the window
// that belongs to the kind. Before the first info a touch does nothing.
void CityBuilding::OnTouch(bool select) {
  if (!_building_info) return;
  const int status = _building_info->status.value_or(-1);
  if (status == BUILDINGS_POSITION_STATUS_HAS_OPEN) PluginMM::mainCity->ShowBuilidngListPanel(_postion_id);
  // In the old town, position 2 is neither selected nor opens a window.
  if (App::config->OldMcity && _postion_id == 2) return;
  if (select) SetSelected(true);
  // Relies on the numeric order of the statuses: those up to and including building have no
  // working function yet.
  if (!_building_info->buildings_base_id || status <= BUILDINGS_POSITION_STATUS_BUILDING) return;
  switch (*_building_info->buildings_base_id) {
    case BUILDINGS_BASE_ID_EMAIL: PluginMM::mailbox->ShowPanel(); break;
    case BUILDINGS_BASE_ID_PACKAGE: PluginMM::package->ShowPackagePanel(); break;
    case BUILDINGS_BASE_ID_YIJI:
      if (PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHAOHUAN_NORMAL)) PluginMM::hero_summon->ShowSummonListPanel();
      break;
    case BUILDINGS_BASE_ID_OTHER_ONE:
      if (!App::config->OldMcity) PluginMM::toplist->ShowMainPanel();
      break;
    default: break;
  }
}

// The head display is redrawn only when its selection really changes, while the highlight is
// restarted or stopped on every call.
void CityBuilding::SetSelected(bool selected) {
  IsSelect = selected;
  if (_head_info && _head_info->IsSelected() != selected) {
    _head_info->SetSelected(selected);
    _head_info->UpdateAttrib();
  }
  SetMoveHighLight(selected);
}

// The steady highlight and the pulsing Flush share one task, so starting one replaces the other
// and switching either off stops whichever runs.
void CityBuilding::SetMoveHighLight(bool on) { StartFlush(on, true); }

void CityBuilding::Flush(bool on) { StartFlush(on, false); }

void CityBuilding::StartFlush(bool on, bool alway_max) {
  if (!on) {
    if (_flush_task && _flush_task->IsRunning()) _flush_task->Stop();
    return;
  }
  if (!_appear) return;
  if (!_flush_task) _flush_task = New<Task>(true);
  // The earlier run has to end first, so that its leave handler puts the original material back
  // before the new run records it as `earlier`.
  _flush_task->Stop();
  _flush_task->Start(_Flush(alway_max));
}

Routine CityBuilding::_Flush(bool alway_max) {
  // Looks only at the model's root object; without a renderer there the routine ends and nothing
  // lights up.
  const Weak<MeshRenderer> renderer = _appear ? _appear->GetComponent<MeshRenderer>() : nullptr;
  if (renderer) co_yield Task::Call(_FlushRendere(renderer, alway_max));
}

// Swaps in a temporary self-lit material with the same texture and changes only its colour, so the
// shared material is never altered.
Routine CityBuilding::_FlushRendere(Weak<MeshRenderer> renderer, bool alway_max) {
  if (!renderer || !renderer->shared_material()) co_return;
  const Ref<Material> earlier = renderer->shared_material();
  const Ref<Material> light = New<Material>(Shader::Find("Scene/SelfLit"));
  // Captured by value, as the handler may outlive the routine's locals. The renderer is checked
  // because the model can be replaced meanwhile. The handler is set before the swap, so it also
  // covers the early exit below.
  Task::SetLeave([renderer, earlier, light] {
    if (renderer) renderer->set_material(earlier);
    light->DestroyNow();
  });
  try {
    light->SetTexture(kMainTextureProperty, earlier->GetTexture(kMainTextureProperty));
    renderer->set_material(light);
  } catch (const std::exception&) {
    co_return;
  }
  constexpr float kBright = 170 / 255.0F;
  constexpr float kDark = 110 / 255.0F;
  // The steady light needs its colour only once, but the routine must keep yielding: its end would
  // bring the original material back.
  if (alway_max) {
    light->SetColor(kColorProperty, Color(kBright, kBright, kBright, 1));
    while (renderer) co_yield 0;
    co_return;
  }
  float start = TweenUtils::GetTimeNow(false);
  bool rising = true;
  while (renderer) {
    const float rate = TweenUtils::GetRate(start, false, 0.7F, nullptr);
    // Grey runs between 110 and 170 of 255. Halfway it is 140 in both directions, and at a rate of
    // 1 the direction turns and the timing starts anew.
    const float grey = rising ? Lerp(kDark, kBright, rate) : Lerp(kBright, kDark, rate);
    light->SetColor(kColorProperty, Color(grey, grey, grey, 1));
    if (rate >= 1) {
      rising = !rising;
      start = TweenUtils::GetTimeNow(false);
    }
    co_yield 0;
  }
}

void CityBuilding::PlayGuideEffect(bool on) {
  // Remembered even without a head display, and played again by OnLateUpdate whenever the display
  // reappears.
  _has_guide_effect = on;
  if (_head_info) _head_info->PlayGuideEffect(on);
}

Weak<SceneObject> CityBuilding::GetHeadObj() const { return _head_info ? _head_info->GetHeadObject() : nullptr; }
// Same as GetHeadObj: neither of them creates the head display.
Weak<SceneObject> CityBuilding::GetHeadObjIfExist() const { return GetHeadObj(); }
Weak<SceneObject> CityBuilding::GetHeadIconObject() const {
  return _head_info ? _head_info->GetHeadIconObject() : nullptr;
}
bool CityBuilding::IsHeadVisable() const { return _head_info && _head_info->IsVisable(); }
void CityBuilding::SetHeadPanelIndex(int index) {
  if (_head_info) _head_info->SetHeadPanelIndex(index);
}
void CityBuilding::SetHeadPanelLastIndex() {
  if (_head_info) _head_info->SetHeadPanelLastIndex();
}

// The timers are checked when a due time passes, which moves on by 0.5 with each check. The attack
// check below runs every frame, for the watchtower only.
void CityBuilding::OnUpdate() {
  if (TweenUtils::GetTimeNow(false) > _next_update_time) {
    if (_building_info) CheckRefresh();
    _next_update_time += 0.5F;
  }
  if (!_is_syg) return;
  bool attacked = false;
  // An error while asking the arena is logged and counts as not attacked, which also ends a
  // running effect.
  try {
    attacked = PluginMM::arena->IsBaseAttacked();
  } catch (const std::exception& error) {
    Log::LogError("{0}", error.what());
  }
  if (attacked && !_syg_attacked_effect) _syg_attacked_effect = Loop(Pick(404230, 404231), transform());
  if (!attacked) ParticalInstance::ReleaseAndForget(_syg_attacked_effect);
}

// Returns true once a refresh was requested, so that CheckRefresh stops there and does not ask
// twice for the same position in one pass.
bool CityBuilding::CheckCdUpdate(const Ref<PackBuildings::BuildingsCdInfo>& cd_info) {
  if (!cd_info || !Reached(cd_info->end_time)) return false;
  PluginMM::mainCity->model->RefreshPostion(_postion_id);
  return true;
}

// Goes through up to three timers: construction or upgrade, the work in data_lianjin, and the
// resource boost. The first that has run out triggers the refresh.
void CityBuilding::CheckRefresh() {
  const auto& info = *_building_info;
  const int status = info.status.value_or(-1);
  if (status == BUILDINGS_POSITION_STATUS_BUILDING || status == BUILDINGS_POSITION_STATUS_LEVEL_UPING) {
    if (CheckCdUpdate(info.cd_info)) return;
  }
  if (const auto& lianjin = info.data_lianjin) {
    if (lianjin->status == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_YANJIU ||
        lianjin->status == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO) {
      if (CheckCdUpdate(lianjin->cd_info)) return;
    }
  }
  // Mirrors the boost test in UpdateBuildingInfo: with an end of 1000 the boost holds through 999,
  // and from 1000 on the refresh is due.
  if (const auto& res = info.data_res; res && res->add_value.value_or(0) > 0 && Reached(res->end_time)) {
    PluginMM::mainCity->model->RefreshPostion(_postion_id);
  }
}

// Limits the head displays to buildings near the view's target; the statue always shows its own,
// and without a target all others are hidden. With the target at z 60, a building at z 100 is 40
// away and shown; one at z 120 is 60 away and hidden.
bool CityBuilding::NeedShowHeadPanel() const {
  if (_building_info && _building_info->buildings_base_id.value_or(0) == kStatue) return true;
  const Optional<Vector3> target = PluginMM::mainCity->TargetPostion();
  if (!target) return false;
  const float dz = transform()->Position().z - target->z;
  return dz >= -70 && dz <= 50;
}

void CityBuilding::OnLateUpdate() {
  if (!_head_info) return;
  if (!NeedShowHeadPanel()) {
    if (_head_info->IsVisable()) _head_info->Hide();
    return;
  }
  if (!_head_info->IsVisable()) {
    _head_info->Show();
    // The display was hidden in between, so a guide effect still wanted is started again.
    if (_has_guide_effect) _head_info->PlayGuideEffect(true);
    // A display that has just appeared changes the overlap with its neighbours, so the order is
    // worked out anew.
    PluginMM::mainCity->SortHeadPanelsLater();
  }
  const Weak<Camera> camera = Camera::Main();
  if (!camera || !camera->IsActiveAndEnabled()) return;
  // Takes a point `height` above the building and scales its viewport fraction to screen units.
  const auto project = [&](float height) {
    const Vector3 viewport = camera->WorldToViewportPoint(transform()->Position() + Vector3(0, height, 0));
    return Vector2(viewport.x * App::ScreenSize.x, viewport.y * App::ScreenSize.y);
  };
  _head_ui_postion = project(_building_height);
  _head_info->SetHeadPostion(_head_ui_postion);
  _head_info->SetAttribPostion(project(_building_thick));
  // The head display's tasks are stepped from here, so they stand still while it is hidden or no
  // camera is active.
  if (_head_info->IsVisable()) _head_info->StepTasks();
}

// On return to the game only the head display is redrawn from the last info; the model and effects
// stay as they are.
void CityBuilding::OnFocus(bool has_focus) {
  if (has_focus && _head_info && _building_info) _head_info->UpdateBuildingInfo(_building_info);
}

void CityBuilding::OnDestroy() {
  // Stopped before the model is destroyed, while the renderer still exists and can get its own
  // material back.
  if (_flush_task) _flush_task->Stop();
  _flush_task = nullptr;
  if (_appear) _appear->DestroyNow();
  if (_head_info) {
    if (_head_info->IsVisable()) _head_info->Hide();
    _head_info->Destroy();
    _head_info = nullptr;
  }
  ParticalInstance::ReleaseAndForget(_building_effect);
  ParticalInstance::ReleaseAndForget(_syg_attacked_effect);
  AddResEffect(false);
}

}  // namespace dravik
