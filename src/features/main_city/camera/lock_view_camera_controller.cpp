#include "features/main_city/camera/lock_view_camera_controller.h"

#include "platform/scene/transform.h"

namespace dravik {

// TODO(main_city): the town camera's drags, inertia, bounds, zoom and glides.
void LockViewCameraController::SetEndSpot(std::string_view name) {}
void LockViewCameraController::SetMovingTargetPostion(float x, float z) {}
void LockViewCameraController::OnBeginDrag(PointerEventData& event_data) {}
void LockViewCameraController::OnDrag(PointerEventData& event_data) {}
void LockViewCameraController::OnEndDrag() {}
void LockViewCameraController::OnScaleScreen(float _scale_distance) {}
void LockViewCameraController::OnStart() {}
void LockViewCameraController::OnUpdate() {}
void LockViewCameraController::OnLateUpdate() {}
void LockViewCameraController::OnDestroy() {}
void LockViewCameraController::InitParam() {}
void LockViewCameraController::InitTouchEvent() {}
void LockViewCameraController::UpdateTouch() {}
void LockViewCameraController::UpdateRightEnd() {}
Vector3 LockViewCameraController::CalculatePos(Vector3 pos1, Vector3 pos2, float speed, bool has_anim) const {
  return pos2;
}
void LockViewCameraController::MoveDirection(Vector3 direction, bool touching) {}

}  // namespace dravik
