/*
 * Turns taps, holds and drags in the town into selections, camera moves and the moving of
 * buildings. A tap is cast as a ray and each hit is offered to TouchObject, which SelectBuilding
 * also calls to imitate a tap from code. Two pieces of state steer it: _last_selected, the
 * highlighted building, and _is_change_postion, which makes the next tap choose a move's target
 * instead of selecting. Camera moves by position go through SetCameraTarget.
 */
#include <memory>

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/task/task.h"
#include "core/task/task_runners.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/camera/lock_view_camera_controller.h"
#include "features/main_city/empty/city_empty.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_move_panel.h"
#include "features/task/task_guide_control.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"
#include "platform/scene/transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

using namespace BuildingsDefs;

constexpr float kTouchLength = 1000;
// The raycast takes a bit mask, not a layer number: layer 3 would be 8.
constexpr int32_t kTownLayerMask = 1 << MainCityControl::kTownLayer;
// Both ends are inclusive, so NextEmptyPlot looks at 40 positions.
constexpr int kFirstPlot = 12;
constexpr int kLastPlot = 51;
constexpr Vector3 kDefaultSpot{298.01F, 137.3F, 401.68F};
constexpr int32_t kMoveEndEffect = 404107;

// A kind without a row counts as not movable.
bool CanMove(int kind) {
  const Ref<entity::BuildingsBase> base = DB::BuildingsBaseMap.Find(kind);
  return base && base->can_move == 1;
}

}  // namespace

bool MainCityControl::TouchScreen(Vector2 spos) {
  ClearLastSelect();
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return true;
  // The touch's y is flipped for the camera: on a screen 1080 high, y 100 becomes 980.
  const Ray ray = camera->ScreenPointToRay({spos.x, Screen::Height() - spos.y});
  for (const RayHit& hit : Physics::RaycastAll(ray, kTouchLength, kTownLayerMask)) {
    // The CityBuilding is looked for on the collider's parent, so a collider at the root of the
    // scene is passed over.
    if (!hit.collider || !hit.collider->transform()->Parent()) continue;
    PluginMM::task_guide->RecvGuideUpdate.Invoke();
    if (TouchObject(hit.collider->transform()->Parent()->sceneObject())) break;
  }
  return true;
}

// Returns true when the tap is used up; false lets TouchScreen try the next hit. It expects the
// object that holds the CityBuilding itself, not its collider.
bool MainCityControl::TouchObject(const Weak<SceneObject>& go) {
  const Weak<CityBuilding> building = go ? go->GetComponent<CityBuilding>() : nullptr;
  if (!building) return false;
  BaseMM::sound->PlayUISound("click");
  const Detail& info = building->GetBuildingInfo();
  if (App::config->OldMcity && building->PostionID() == 2) return false;
  if (building->PostionID() == MainCityControl::kAirship) {
    PlayAdsObject();
    return false;
  }
  // While a move is under way, the tap picks its target. A building whose kind cannot move is
  // refused with a tip and 0 cancels the move; a plot without a kind is accepted. Either way
  // SetMoveTarget ends the mode.
  if (_is_change_postion) {
    if (info && info->buildings_base_id && !CanMove(*info->buildings_base_id)) {
      BaseMM::notice->ShowTip(Lang::GetString("mcity_canot_to_this_pos"));
      SetMoveTarget(0);
    } else {
      SetMoveTarget(building->PostionID());
    }
    return true;
  }
  const int kind = info ? info->buildings_base_id.value_or(0) : 0;
  ReportManager::Instance()->ReportAction("click_building",
                                          Format("postion:{0},base_id:{1}", building->PostionID(), kind));
  bool select = false;
  if (info && info->status && *info->status > BUILDINGS_POSITION_STATUS_HAS_OPEN) {
    SetCameraTarget(building->transform()->Position());
    // TouchScreen has already cleared the selection, but SelectBuilding comes here directly and
    // would otherwise leave the earlier building highlighted.
    ClearLastSelect();
    _last_selected = building;
    select = true;
  }
  building->OnTouch(select);
  return true;
}

// Takes the collider's object and looks on its parent, unlike TouchObject. True means that the
// hold fell on a building, even if no move panel opens, as for one still being built or of a fixed
// kind.
bool MainCityControl::HoldObject(const Weak<SceneObject>& go) {
  if (_is_change_postion) return false;
  const Weak<Transform> parent = go ? go->transform()->Parent() : nullptr;
  const Weak<CityBuilding> building = parent ? parent->sceneObject()->GetComponent<CityBuilding>() : nullptr;
  if (!building) return false;
  const Detail& info = building->GetBuildingInfo();
  if (!info || !info->buildings_base_id || info->status.value_or(0) <= BUILDINGS_POSITION_STATUS_BUILDING) return true;
  if (CanMove(*info->buildings_base_id)) ShowBuildMovePanel(info);
  return true;
}

void MainCityControl::OnBeginDrag(PointerEventData& event_data) {
  ClearLastSelect();
  PluginMM::task_guide->OfferCameraGuide();
}

// With need_touch the building is first handled as if tapped; without it, only the tip and the
// camera move below remain.
void MainCityControl::SelectBuilding(int pos, bool need_touch) {
  const Weak<CityBuilding> building = GetCityBuilding(pos);
  if (!building) return;
  if (need_touch) TouchObject(building->sceneObject());
  const Detail& info = building->GetBuildingInfo();
  if (!info || !info->status) return;
  const int status = *info->status;
  if (status <= BUILDINGS_POSITION_STATUS_BUILDING) {
    const Ref<entity::BuildingsPosition> place = DB::BuildingsPositionMap.Find(pos);
    const int tollgate_id = place ? place->tollgate_id : 0;
    if (tollgate_id >= 1) {
      // Progress not yet received counts as not passed. For a plot that needs stage 30, having
      // passed 29 shows the tip and 30 shows none.
      const auto& progress = PluginMM::tollgate->model->tollgote_info;
      if (!progress || progress->pass_tollgate_id < tollgate_id) {
        // A stage that the table lacks is logged by the look-up; the tip goes without its title.
        const Ref<entity::TollgateBase>& stage = DB::TollgateBaseMap[tollgate_id];
        const std::string title = stage ? stage->title : "";
        BaseMM::notice->ShowTip(Lang::GetString("mcity_open_tips", title));
      }
    } else {
      BaseMM::notice->ShowTip(Lang::GetString("mcity_gjzswkq"));
    }
  }
  // TouchObject moves the camera for statuses above HAS_OPEN, and this covers those below. For a
  // plot at exactly HAS_OPEN neither does, so OnClickBuildingTeam uses CameraMoveTo.
  if (status < BUILDINGS_POSITION_STATUS_HAS_OPEN) SetCameraTarget(building->transform()->Position());
}

void MainCityControl::ClearLastSelect() {
  if (!_last_selected) return;
  _last_selected->SetSelected(false);
  _last_selected = nullptr;
}

// Gives the position id of the selected building, or 0 when none is selected.
int MainCityControl::GetCurrentSelectBuildingBaseID() const { return _last_selected ? _last_selected->PostionID() : 0; }

// The mode ends before the panel is looked up, so it is cleared even when no panel exists. A
// position of 0 closes the panel without a target.
void MainCityControl::SetMoveTarget(int postion) {
  _is_change_postion = false;
  const Ref<CityBuildingMovePanel> move = FindOne<CityBuildingMovePanel>();
  if (!move) return;
  if (postion != 0) move->SetTargetPostion(postion);
  move->PlayHide();
}

void MainCityControl::CameraMoveTo(int pos) {
  if (const Weak<CityBuilding> building = GetCityBuilding(pos)) SetCameraTarget(building->transform()->Position());
}

void MainCityControl::CameraMoveTo(Vector3 pos) { SetCameraTarget(pos); }

void MainCityControl::SetCameraTarget(Vector3 postion) {
  // Only x and z are passed on; the height is dropped. Without a controller, as when InitCamera
  // failed, nothing moves.
  if (_camera_ctrl) _camera_ctrl->SetMovingTargetPostion(postion.x, postion.z);
}

Optional<Vector3> MainCityControl::TargetPostion() const {
  if (!_camera_ctrl || !_camera_ctrl->target) return std::nullopt;
  return _camera_ctrl->target->Position();
}

namespace {

/// The first opened empty plot, or a plot without a detail, among the plots' positions.
Weak<CityBuilding> NextEmptyPlot(const MainCityControl& town) {
  // The lowest position wins. One without a building is skipped, and a detail without a status
  // reads as -1 and does not match.
  for (int pos = kFirstPlot; pos <= kLastPlot; ++pos) {
    const Weak<CityBuilding> building = town.GetCityBuilding(pos);
    if (!building) continue;
    const auto& info = building->GetBuildingInfo();
    if (!info || info->status.value_or(-1) == BUILDINGS_POSITION_STATUS_HAS_OPEN) return building;
  }
  return nullptr;
}

// Holds the town weakly, since it may be gone after the wait, and looks for the plot only then, so
// that changes made meanwhile count.
Routine MoveToNextEmptyLater(Weak<MainCityControl> town) {
  co_yield 1000;
  if (!town) co_return;
  if (const Weak<CityBuilding> plot = NextEmptyPlot(*town)) {
    town->SetCameraTarget(plot->transform()->Position());
  } else {
    town->SetCameraTarget(kDefaultSpot);
  }
}

}  // namespace

void MainCityControl::MoveToNextEmpty() {
  if (const Weak<CityBuilding> plot = NextEmptyPlot(*this)) return SetCameraTarget(plot->transform()->Position());
  BaseMM::notice->ShowTip(Lang::GetString("mcity_mywjzdkd"));
}

void MainCityControl::MoveToNextEmptyOrDefault() { SceneTask::Run(MoveToNextEmptyLater(this)); }

bool MainCityControl::MoveToNextOpen() {
  if (!_next_open || _next_open->GetStatus() != CityEmpty::Status::can_open) return false;
  SetCameraTarget(_next_open->transform()->Position());
  return true;
}

Routine MainCityControl::_PlayMoveingBuildingEffect(int move_postion_id) {
  // Held apart from the routine, for the leave action that runs however it ends.
  struct Highlights {
    Array<Weak<CityBuilding>> _move_target_list;
    Weak<CityBuilding> _moveing_building;
  };
  const auto held = std::make_shared<Highlights>();
  // Set before any highlight goes on, so that an early end also takes them off. The shared pointer
  // keeps the lists alive for it.
  Task::SetLeave([held] {
    for (const Weak<CityBuilding>& target : held->_move_target_list) {
      if (target) target->Flush(false);
    }
    if (held->_moveing_building) held->_moveing_building->SetMoveHighLight(false);
  });
  // References, not copies: what is filled in here is what the leave action reads.
  Array<Weak<CityBuilding>>& targets = held->_move_target_list;
  Weak<CityBuilding>& moving = held->_moveing_building;
  for (const Weak<CityBuilding>& building : _building_list) {
    if (!building || !building->GetBuildingInfo()) continue;
    const int kind = building->GetBuildingInfo()->buildings_base_id.value_or(0);
    if (kind < 1) continue;
    if (building->PostionID() == move_postion_id) {
      moving = building;
    } else if (CanMove(kind)) {
      targets.push_back(building);
    }
  }
  if (moving) moving->SetMoveHighLight(true);
  for (const Weak<CityBuilding>& target : targets) target->Flush(true);
  while (FindOne<CityBuildingMovePanel>() && FindOne<CityBuildingMovePanel>()->IsShow()) co_yield 0;
}

void MainCityControl::PlayMoveEndEffect(int from, int to) {
  for (const int pos : {from, to}) {
    if (const Weak<CityBuilding> building = GetCityBuilding(pos)) {
      BaseMM::partical->PlayOnceEffect(kMoveEndEffect, building->transform(), {}, 3);
    }
  }
}

}  // namespace dravik
