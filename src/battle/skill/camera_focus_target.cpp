/*
 * Blends a camera between its resting pose and a close-up computed from the target. The resting
 * pose is saved only when the camera is at rest, so a close-up begun during the return still leads
 * back to the right place. Each new move stops the one before it, since two would write the same
 * transform.
 */
#include "battle/skill/camera_focus_target.h"

#include "util/tween/tween_utils.h"

namespace dravik {

REGISTER_COMPONENT(CameraFocusTarget);

void CameraFocusTarget::StartFoucus() {
  if (_focus) throw UsageError("先恢复相机才能再次拉近");
  // Checked before any state changes, so a missing target leaves the camera out of focus.
  if (!target) return HostLog::Error("target is null");
  // On its way back the camera is not where it belongs.
  if (std::exchange(_reseted, false)) _backup = CurrentPose();
  _focus = true;
  StopRoutines();
  StartRoutine(_StartAnim(CloseUpPose()));
}

void CameraFocusTarget::StopFoucus() {
  if (!std::exchange(_focus, false)) throw UsageError("There is no close-up to return from");
  StopRoutines();
  StartRoutine(_StartAnim(_backup));
}

void CameraFocusTarget::CheckReseted() {
  if (!std::exchange(_focus, false)) return;
  // A move left running would carry the camera off again after it was put back.
  StopRoutines();
  SetPose(_backup);
  _reseted = true;
}

// Steps back from the aim point along the view direction, 17 units by default, then converts the
// world pose to the parent's space, which `SetPose` expects.
CameraFocusTarget::Pose CameraFocusTarget::CloseUpPose() const {
  const Quaternion rotation = RotationFromEuler({angle_x, angle_y, 0});
  const Vector3 position = target->Position() + kUp * offset_y - rotation * kForward * distance;
  const Weak<Transform> parent = transform()->Parent();
  if (!parent) return {position, rotation};
  return {parent->PointToLocal(position), glm::inverse(parent->Rotation()) * rotation};
}

void CameraFocusTarget::SetPose(const Pose& pose) {
  transform()->SetLocalPosition(pose.position);
  transform()->SetLocalRotation(pose.rotation);
}

Routine CameraFocusTarget::_StartAnim(Pose want) {
  const Pose start = CurrentPose();
  TweenUtils::Progress progress(duration, false, easing::EaseUtils::GetEaseFunc(ease_type));
  for (progress.Step(); !progress.Done(); progress.Step()) {
    SetPose({progress.At(start.position, want.position),
             LookRotation(progress.At(start.rotation * kForward, want.rotation * kForward),
                          progress.At(start.rotation * kUp, want.rotation * kUp))});
    co_yield 0;
  }
  // Lands exactly on the wanted pose, whatever the blend gave last.
  SetPose(want);
  // Only a finished return counts as rest; a finished close-up does not.
  _reseted = !_focus;
}

}  // namespace dravik
