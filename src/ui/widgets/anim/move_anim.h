#pragma once

#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

class CanvasGroup;

/// Once enabled, glides its object, or each of its children, from an offset to where it was laid out.
class MoveAnim : public UIBehaviour {
 public:
  RECORD(MoveAnim, UIBehaviour);
  MEMBER(float, wait);
  MEMBER(float, duration, 0.2F);
  MEMBER(Vector2, offset, 100, 100);
  /// Fades the object's canvas group in on the way.
  MEMBER(bool, change_alpha);
  MEMBER(bool, child_anim);
  /// Each child waits this much longer than the one before.
  MEMBER(float, child_wait);

  void PlayAnim();
  /// Puts the object at the end of its way.
  void StopAnim();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;
  void PlayChildren();
  void Show(float rate);

  bool _is_play = false;
  Vector2 _from;
  Vector2 _to;
  float _time_start = 0;
  Weak<CanvasGroup> _cg;
};

/// Spins its object, whatever the time scale.
class RotateAnim : public UIBehaviour {
 public:
  RECORD(RotateAnim, UIBehaviour);
  MEMBER(Vector3, axis, 0, 0, 1);
  /// Degrees a second.
  MEMBER(float, speed, -90);

 private:
  void OnLateUpdate() override;
};

}  // namespace dravik
