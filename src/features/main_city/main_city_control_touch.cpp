#include "features/main_city/building/city_building.h"
#include "features/main_city/camera/lock_view_camera_controller.h"
#include "features/main_city/main_city_control.h"
#include "platform/scene/transform.h"

namespace dravik {

// TODO(main_city): taps and holds on the town's buildings.
bool MainCityControl::TouchScreen(Vector2 spos) { return false; }
bool MainCityControl::TouchObject(const Weak<SceneObject>& go) { return false; }
bool MainCityControl::HoldObject(const Weak<SceneObject>& go) { return false; }
void MainCityControl::OnBeginDrag(PointerEventData& event_data) {}

// TODO(main_city): selection and the camera's glides.
void MainCityControl::SelectBuilding(int pos, bool need_touch) {}
void MainCityControl::ClearLastSelect() {}
int MainCityControl::GetCurrentSelectBuildingBaseID() const { return 0; }
void MainCityControl::SetMoveTarget(int postion) {}
void MainCityControl::CameraMoveTo(int pos) {}
void MainCityControl::CameraMoveTo(Vector3 pos) {}
void MainCityControl::SetCameraTarget(Vector3 postion) {}
Optional<Vector3> MainCityControl::TargetPostion() const {
  if (!_camera_ctrl || !_camera_ctrl->target) return std::nullopt;
  return _camera_ctrl->target->Position();
}
void MainCityControl::MoveToNextEmpty() {}
void MainCityControl::MoveToNextEmptyOrDefault() {}
bool MainCityControl::MoveToNextOpen() { return false; }

// TODO(main_city): moving a building.
Routine MainCityControl::_PlayMoveingBuildingEffect(int move_postion_id) { co_return; }
void MainCityControl::PlayMoveEndEffect(int from, int to) {}

}  // namespace dravik
