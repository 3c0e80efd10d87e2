#pragma once

#include "core/components/my_behaviour.h"

namespace dravik {

class PointerEventData;
class Transform;

/// Drives the town's camera from the rig that is its parent: it keeps a focus point, `target`, that one finger
/// drags over the ground with inertia and bounce, two fingers zoom, and the town glides to its buildings.
class LockViewCameraController : public MyBehaviour {
 public:
  RECORD(LockViewCameraController, MyBehaviour);

  /// Bounds the ground by the large-x, small-z corner of that name.
  void SetEndSpot(std::string_view name);
  void SetMovingTargetPostion(float x, float z);

  void OnBeginDrag(PointerEventData& event_data);
  void OnDrag(PointerEventData& event_data);
  void OnEndDrag();
  void OnScaleScreen(float _scale_distance);

  /// Once, when a glide arrives.
  static inline Multicast<> OnMoveTargetEnd;

  // What the scene may set.
  MEMBER(Weak<Transform>, target);
  MEMBER(float, move_speed, 99999);
  MEMBER(float, look_at_speed, 99999);
  MEMBER(float, offset_y, 1.5F);
  MEMBER(float, angle_y, 0);  ///< Degrees about the world y axis.
  MEMBER(float, angle_x, 45);
  MEMBER(float, distance, 190);
  MEMBER(float, MinDistance, 160);
  MEMBER(float, MaxDistance, 300);
  MEMBER(float, fieldOfView, 50);
  MEMBER(bool, change_angle_x, false);
  /// Its x is the smallest and its z the largest of the focus point.
  MEMBER(Weak<Transform>, left_top);
  MEMBER(Weak<Transform>, right_end);

  float MinXPostion = 0;
  float MaxXPostion = 0;
  float MinZPostion = 0;
  float MaxZPostion = 0;
  float MinAngleX = 25;
  float MaxAngleX = 45;
  float CalMoveParam = 20;  ///< World step that measures the screen's scale.
  float DragSpeed = 0.7F;
  float StopSpeedParam = 30;  ///< World units per second squared.
  float MoreDistance = 10;    ///< Overshoot while the finger is down.
  float AngleSpeed = 0.2F;
  float ScaleSpeed = 30;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void InitParam();
  void InitTouchEvent();
  void UpdateTouch();
  void UpdateRightEnd();
  Vector3 CalculatePos(Vector3 pos1, Vector3 pos2, float speed, bool has_anim) const;
  void MoveDirection(Vector3 direction, bool touching);

  Weak<Transform> _last_target;
  Vector3 _last_target_pos;
  Weak<Transform> _want_t;  ///< "CameraWantPos".
  Weak<Transform> _cur_t;
  bool _has_anim = false;
  Optional<Vector3> _last_move_direction;  ///< World units per second.
  bool _draging = false;
  bool _inited_param = false;
  Vector2 _screen_2_world_param;
  Optional<Vector3> _moveing_target_postion;
  float _last_drag_time = 0;
};

}  // namespace dravik
