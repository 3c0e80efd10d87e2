/*
 * Moves a focus point over the ground by touch and places the camera at a pitch, turn and distance
 * from it. Drag and zoom handlers change the focus, the pitch, the distance and a stored velocity;
 * the update then carries on a coast or a glide, and the late update turns the result into a
 * camera pose within the same frame. The three kinds of motion exclude each other: a held drag
 * suspends the other two, a coast runs before a glide, and a drag movement cancels the glide.
 * OnStart must have run first, since it makes the helper transform and reads the bounds.
 */
#include "features/main_city/camera/lock_view_camera_controller.h"

#include "battle/scenery/screen_handlers.h"
#include "platform/host/clock.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "ui/widgets/events/event_data.h"

namespace dravik {
namespace {

constexpr float kGlideSpeed = 200;
// World units per second. With StopSpeedParam at 30, a coast that starts at 20 ends after about
// (20 - 1) / 30 = 0.63 seconds.
constexpr float kMaxCoastSpeed = 20;
// A coast ends below this speed instead of at zero: at 60 frames a second braking takes 0.5 per
// frame, which would step over an exact zero and turn the velocity round.
constexpr float kCoastEnd = 1;
constexpr float kQuickRelease = 0.1F;
constexpr float kBounceRate = 20;

// Compares squared lengths, so 0.0001 means a distance of 0.01 units.
bool NearBy(Vector3 a, Vector3 b) { return glm::dot(a - b, a - b) <= 0.0001F; }

Vector3 Normalised(Vector3 v) {
  const float length = glm::length(v);
  return length > 0 ? v / length : Vector3(0);
}

/// The rig's own camera, which is the main one while the town shows and is found also while it is switched off.
Weak<Camera> ViewOf(const Weak<Transform>& rig) {
  if (const Weak<Camera> own = rig ? rig->sceneObject()->GetComponentInChildren<Camera>(true) : nullptr) return own;
  return Camera::Main();
}

}  // namespace

REGISTER_COMPONENT(LockViewCameraController);

void LockViewCameraController::OnStart() {
  const Weak<SceneObject> want = SceneObject::Create("CameraWantPos");
  // Kept across scenes, the helper does not go away with the town's scene, so OnDestroy destroys
  // it explicitly.
  want->KeepAcrossScenes();
  _want_t = want->transform();
  _cur_t = transform();
  if (const Weak<Camera> camera = ViewOf(_cur_t)) camera->field_of_view = fieldOfView;
  _last_target = nullptr;
  // While this is false CalculatePos returns its goal, so the first late update jumps to the pose
  // instead of easing towards it.
  _has_anim = false;
  InitTouchEvent();
}

void LockViewCameraController::InitTouchEvent() {
  if (left_top) {
    MinXPostion = left_top->Position().x;
    MaxZPostion = left_top->Position().z;
  }
  UpdateRightEnd();
  TouchScreenHandler::EventOnBeginDrag.Add(this, &LockViewCameraController::OnBeginDrag);
  TouchScreenHandler::EventOnScreenDrag.Add(this, &LockViewCameraController::OnDrag);
  TouchScreenHandler::EventOnScreenEndDrag.Add(this, &LockViewCameraController::OnEndDrag);
  ScaleScreenHandler::EventScaleScreen.Add(this, &LockViewCameraController::OnScaleScreen);
}

// Mirrors the additions in InitTouchEvent; a listener added there needs its removal here, or the
// event would keep calling a destroyed component.
void LockViewCameraController::OnDestroy() {
  TouchScreenHandler::EventOnBeginDrag.Remove(this, &LockViewCameraController::OnBeginDrag);
  TouchScreenHandler::EventOnScreenDrag.Remove(this, &LockViewCameraController::OnDrag);
  TouchScreenHandler::EventOnScreenEndDrag.Remove(this, &LockViewCameraController::OnEndDrag);
  ScaleScreenHandler::EventScaleScreen.Remove(this, &LockViewCameraController::OnScaleScreen);
  if (_want_t) _want_t->sceneObject()->DestroyNow();
}

void LockViewCameraController::SetEndSpot(std::string_view name) {
  const Weak<SceneObject> spot = Scene::FindObject(name);
  // An unknown name leaves the former bounds in place. Calling this before OnStart also works,
  // since InitTouchEvent reads right_end again.
  if (!spot) return;
  right_end = spot->transform();
  UpdateRightEnd();
}

void LockViewCameraController::UpdateRightEnd() {
  if (!right_end) return;
  MaxXPostion = right_end->Position().x;
  MinZPostion = right_end->Position().z;
}

void LockViewCameraController::SetMovingTargetPostion(float x, float z) {
  if (!target) return;
  // The goal takes the focus's present height, so the glide stays level. It waits while a drag or
  // a coast is under way.
  _moveing_target_postion = Vector3(x, target->Position().y, z);
}

// Moves at a constant speed, not by a constant share: over 10 units at speed 100 and a frame of
// 0.02 seconds the share is 0.02 / (10 / 100) = 0.2, or 2 units. The clamp stops it at the goal,
// which the default speed of 99999 reaches in one ordinary frame.
Vector3 LockViewCameraController::CalculatePos(Vector3 pos1, Vector3 pos2, float speed, bool has_anim) const {
  if (!has_anim) return pos2;
  const float dt = HostClock::DeltaTime();
  const float distance = glm::distance(pos1, pos2);
  if (dt > 0 && distance > 0.00001F) return glm::mix(pos1, pos2, glm::clamp(dt / (distance / speed), 0.0F, 1.0F));
  return pos1;
}

void LockViewCameraController::OnLateUpdate() {
  if (!target || !_cur_t || !_want_t) return;
  const Vector3 focus = target->Position();
  // A new target counts as not having moved, so the gap between the old and the new one is not
  // added to the camera as a shift.
  if (_last_target != target) _last_target_pos = focus;
  const Vector3 moved = focus - _last_target_pos;
  // The camera first takes over the focus's own shift; the smoothing then only has to work off
  // changes of angle, distance or target.
  const Vector3 carried = _cur_t->Position() + moved;
  const Vector3 look = focus + Vector3(0, offset_y, 0);
  // The point straight ahead at the focus's distance, which makes the aim comparable with the
  // wanted look point.
  const Vector3 now_looking = carried + _cur_t->Forward() * glm::distance(look, carried);
  const Vector3 smoothed = CalculatePos(now_looking, look, look_at_speed, _has_anim);

  // Pitched about the world's x axis first, then turned about its y axis, both in world space.
  const Quaternion pose =
      glm::angleAxis(glm::radians(angle_y), Vector3(0, 1, 0)) * glm::angleAxis(glm::radians(angle_x), Vector3(1, 0, 0));
  _want_t->SetRotation(pose);
  // Steps back from the look point along the view. At 45 degrees and a distance of 190 that is
  // about 134 units along the ground and 134 in height.
  _want_t->SetPosition(look - _want_t->Forward() * distance);
  const Vector3 wanted = _want_t->Position();
  const Vector3 placed = CalculatePos(carried, wanted, move_speed, _has_anim);
  _has_anim = true;

  // The shift is tested too, because carried already includes it: a camera in perfect pose behind
  // a moving focus would otherwise count as settled and never be moved.
  const bool settled = NearBy(carried, wanted) && NearBy(now_looking, look) && NearBy(moved, Vector3(0));
  if (!settled) {
    _cur_t->SetPosition(placed);
    _cur_t->LookAt(smoothed);
  }
  _last_target = target;
  _last_target_pos = focus;
}

void LockViewCameraController::OnUpdate() { UpdateTouch(); }

void LockViewCameraController::UpdateTouch() {
  if (!target) return;
  // A drag whose end never came, because a second finger was down when it was let go, ends with the last finger.
  if (_draging && Input::TouchCount() == 0) OnEndDrag();
  if (_draging) return;
  const float dt = HostClock::DeltaTime();
  if (_last_move_direction) {
    Vector3& velocity = *_last_move_direction;
    velocity -= Normalised(velocity) * StopSpeedParam * dt;
    Vector3 step = velocity * dt;
    Vector3 focus = target->Position();
    const Vector3 next = focus + step;
    // The direction is tested along with the bound, so a focus that a drag left outside and that
    // is now heading back in is not reflected outwards again.
    if ((step.x > 0 && next.x > MaxXPostion) || (step.x < 0 && next.x < MinXPostion)) {
      velocity.x = -velocity.x;
      step.x = -step.x;
    }
    if (step.z > 0 && next.z > MaxZPostion) {
      velocity.z = -velocity.z;
      step.z = -step.z;
    } else if (step.z < 0 && next.z <= MinZPostion) {
      if (!change_angle_x) {
        velocity.z = -velocity.z;
        step.z = -step.z;
      } else {
        focus.z = MinZPostion;
        // At the low z edge the coast tilts the view instead of bouncing. The velocity is negative
        // here: -10 over 0.02 seconds changes the angle by -10 * 0.2 * 0.02 = -0.04 degrees, down
        // to MinAngleX at most.
        angle_x = std::max(angle_x + velocity.z * AngleSpeed * dt, MinAngleX);
      }
    }
    target->SetPosition(focus + step);
    if (glm::length(velocity) < kCoastEnd) _last_move_direction.reset();
    return;
  }
  if (_moveing_target_postion) {
    const Vector3 goal = *_moveing_target_postion;
    const Vector3 step = Normalised(goal - target->Position()) * kGlideSpeed * dt;
    target->SetPosition(target->Position() + step);
    // Snaps once less than one step remains, 4 units at 0.02 seconds a frame. The equality covers
    // a focus already on the goal, where the step is zero and the first test cannot hold.
    if (glm::distance(goal, target->Position()) < glm::length(step) || target->Position() == goal) {
      target->SetPosition(goal);
      // Cleared before the event, so that a listener may set the next goal without losing it.
      _moveing_target_postion.reset();
      OnMoveTargetEnd.Invoke();
    }
  }
}

void LockViewCameraController::InitParam() {
  const Weak<Camera> camera = ViewOf(_cur_t);
  if (!camera || !target) return;
  const Vector3 focus = target->Position();
  // One step along both x and z yields both scales: the screen's x difference serves the world's
  // x, its y difference the world's z.
  const Vector3 moved = camera->WorldToScreenPoint(focus + Vector3(CalMoveParam, 0, CalMoveParam));
  const Vector3 at = camera->WorldToScreenPoint(focus);
  _screen_2_world_param = Vector2(moved.x - at.x, moved.y - at.y);
}

void LockViewCameraController::OnBeginDrag(PointerEventData& event_data) {
  if (!sceneObject()->IsActiveInHierarchy() || !target) return;
  // Measured at the first drag and again after a zoom, since OnScaleScreen clears the flag when
  // the distance changes the scale.
  if (!_inited_param) {
    InitParam();
    _inited_param = true;
  }
  _last_drag_time = 0;
  _draging = true;
  // Touching down stops a coast. A touch that never moves leaves no velocity, so OnEndDrag then
  // has nothing to carry on.
  _last_move_direction.reset();
}

void LockViewCameraController::OnDrag(PointerEventData& event_data) {
  if (!_draging || !sceneObject()->IsActiveInHierarchy() || !target) return;
  _last_drag_time = HostClock::Time();
  _moveing_target_postion.reset();
  // A screen that does not move with the ground, as at a zero axis, moves nothing.
  const auto share = [&](float delta, float axis) {
    // Negative because the focus moves against the finger, which makes the ground follow it. If 20
    // world units span 400 pixels, a drag of 40 gives -(40 / 400 * 20) = -2, and -1.4 after
    // DragSpeed.
    return std::abs(axis) > 0.0001F ? -(delta / axis * CalMoveParam) : 0.0F;
  };
  const Vector3 direction = Vector3(share(event_data.delta.x, _screen_2_world_param.x), 0,
                                    share(event_data.delta.y, _screen_2_world_param.y)) *
                            DragSpeed;
  MoveDirection(direction, true);
  const float dt = HostClock::DeltaTime();
  // A paused clock gives no speed to keep.
  if (dt > 0) {
    _last_move_direction = direction / dt;
  } else {
    _last_move_direction.reset();
  }
}

void LockViewCameraController::MoveDirection(Vector3 direction, bool touching) {
  Vector3 focus = target->Position();
  if (change_angle_x) {
    // Below the largest angle a drag only tilts, and the focus stays put in x as well: at 40
    // degrees a z movement of 2 gives 40.4. The ground moves again once MaxAngleX is reached.
    if (angle_x < MaxAngleX) {
      if (direction.z > 0) {
        angle_x = std::min(angle_x + AngleSpeed * direction.z, MaxAngleX);
      } else if (angle_x > MinAngleX) {
        angle_x = std::max(angle_x + AngleSpeed * direction.z, MinAngleX);
      }
      return;
    }
    if (direction.z < 0 && focus.z <= MinZPostion) {
      focus.z = MinZPostion;
      target->SetPosition(focus);
      angle_x = std::max(angle_x + AngleSpeed * direction.z, MinAngleX);
      return;
    }
  }
  const float more = touching ? MoreDistance : 0;
  const Vector3 next = focus + direction;
  // With tilting on there is no slack at this edge, because a further pull there lowers the angle
  // instead.
  const float low_z = MinZPostion - (touching && !change_angle_x ? MoreDistance : 0);
  target->SetPosition({glm::clamp(next.x, MinXPostion - more, MaxXPostion + more), next.y,
                       glm::clamp(next.z, low_z, MaxZPostion + more)});
}

void LockViewCameraController::OnEndDrag() {
  _draging = false;
  if (!_last_move_direction || !target) return;
  const Vector3 focus = target->Position();
  const Vector3 clamped(glm::clamp(focus.x, MinXPostion, MaxXPostion), focus.y,
                        glm::clamp(focus.z, MinZPostion, MaxZPostion));
  if (clamped != focus) {
    // Let go in the overshoot, the focus heads back faster the further out it is: 5 units out
    // gives 5 / 10 * 20 = 10 units per second.
    _last_move_direction = Normalised(clamped - focus) * (glm::distance(clamped, focus) / MoreDistance) * kBounceRate;
  } else if (HostClock::Time() - _last_drag_time < kQuickRelease) {
    Vector3& velocity = *_last_move_direction;
    if (glm::length(velocity) > kMaxCoastSpeed) velocity = Normalised(velocity) * kMaxCoastSpeed;
  } else {
    // The finger rested before it was lifted, so the last speed no longer reflects the gesture and
    // the focus stays.
    _last_move_direction.reset();
  }
}

void LockViewCameraController::OnScaleScreen(float _scale_distance) {
  if (!sceneObject()->IsActiveInHierarchy()) return;
  _inited_param = false;
  // A positive scale brings the camera closer: 0.5 takes a distance of 190 to 175. The result
  // stays within MinDistance and MaxDistance.
  distance = glm::clamp(distance - ScaleSpeed * _scale_distance, MinDistance, MaxDistance);
}

}  // namespace dravik
