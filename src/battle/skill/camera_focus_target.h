#pragma once

#include "platform/scene/transform.h"
#include "util/math/easing.h"

namespace dravik {

/// Moves the camera on its object to a close-up of a target, and back.
class CameraFocusTarget : public Component {
 public:
  RECORD(CameraFocusTarget, Component);
  MEMBER(Weak<Transform>, target);
  MEMBER(float, duration, 0.5F);
  MEMBER(easing::EaseType, ease_type, easing::EaseType::Circ_Out);
  /// The camera aims this far above the target.
  MEMBER(float, offset_y, 1);
  MEMBER(float, angle_y, 90);
  MEMBER(float, angle_x, 12);
  MEMBER(float, distance, 17);

  /// These two alternate; a call out of turn throws `UsageError`.
  void StartFoucus();
  void StopFoucus();
  /// Ends a close-up at once.
  void CheckReseted();
  /// At rest in the normal pose.
  bool Reseted() const { return _reseted; }

 private:
  /// Relative to the camera's parent, so that a shake that is running does not become part of it.
  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };

  Pose CurrentPose() const { return {transform()->LocalPosition(), transform()->LocalRotation()}; }
  Pose CloseUpPose() const;
  void SetPose(const Pose& pose);
  Routine _StartAnim(Pose want);

  Pose _backup;
  bool _focus = false;
  bool _reseted = true;
};

}  // namespace dravik
