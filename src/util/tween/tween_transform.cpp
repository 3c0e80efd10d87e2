/*
 * Animates transforms, and the time scale, with coroutines that take one step per frame. In most
 * of them a Progress turns elapsed time into a value between start and end; the loop writes it,
 * leaves if Progress is done, and otherwise yields until the next frame. Writing before the test
 * puts the last value in place without an extra frame. Targets are held weakly and tested again
 * after each yield, so a tween ends when its object goes away. Some routines also give their task
 * a leave action that sets a final state.
 */
#include "core/task/task.h"
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

using TweenUtils::Progress;

// Used by the two TweenUtils::MovePos tweens, which also stop when the object is hidden. The other
// loops test only that the object still exists.
bool IsActive(const Weak<Transform>& transform) { return transform && transform->OwningObject().IsActiveInHierarchy(); }

void LandOnScale(const Weak<Transform>& transform, float scale) {
  // The action captures copies, because it is used after this function and its reference parameter
  // are gone.
  Task::SetLeave({transform, [transform, scale] { transform->SetLocalScale(Vector3(scale)); }});
}

// Replaces the whole local rotation, so any turn about the other axes is lost. The parameters are
// taken by value because the coroutine outlives the call that made it.
Routine RotateAbout(Weak<Transform> transform, Vector3 axis, float start, float to, float duration, bool use_real_time,
                    EaseFunc func) {
  for (Progress progress(duration, use_real_time, func); transform; co_yield 0) {
    transform->SetLocalRotation(RotationAbout(axis, progress.Step(start, to)));
    if (progress.Done()) break;
  }
}

}  // namespace

float TweenUtils::GetTimeNow(bool use_real_time) {
  // A start time must come from the same clock it is later compared with.
  return use_real_time ? static_cast<float>(HostClock::RealTime()) : HostClock::Time();
}

float TweenUtils::GetRate(float time_start, bool use_real_time, float duration, EaseFunc func) {
  // Not left to the ease: one that rounds to just below 1 at its end would keep its tween running for ever.
  const float passed = GetTimeNow(use_real_time) - time_start;
  // A duration of 0 or less gives 1 at once, so the ease is never asked to work with it.
  return passed >= duration ? 1 : easing::EaseUtils::GetRate(passed, duration, func);
}

// Moves the rate towards 1 or 0 and returns true once it is there. With 0.95 and a step of 0.1 the
// rate stops at 1. The speed is expected not to be negative, as the direction comes from `add`.
bool TweenUtils::AddRate(float& rate, bool add, float speed) {
  const float step = HostClock::DeltaTime() * speed;
  rate = add ? std::min(rate + step, 1.0F) : std::max(rate - step, 0.0F);
  return add ? rate >= 1 : rate <= 0;
}

// The sign of the speed gives the direction; 0 counts as downwards and leaves a rate within 0 to 1
// unchanged.
bool TweenUtils::AddRate(float& rate, float speed) { return AddRate(rate, speed > 0, std::abs(speed)); }

bool TweenUtils::NearValue(float& value, float dst_value, float delta_time, float speed) {
  const float step = delta_time * speed;
  if (value < dst_value) {
    value = std::min(value + step, dst_value);
  } else if (value > dst_value) {
    value = std::max(value - step, dst_value);
  }
  // The exact comparison works because min and max land on dst_value itself: 0.9 with a step of
  // 0.3 becomes 1, not 1.2. This needs a step that is not negative.
  return value == dst_value;
}

Routine TweenUtils::MovePos(Weak<RectTransform> rect, Vector2 dst_pos, float duration, bool use_real_time,
                            EaseFunc func) {
  if (!rect) co_return;
  // Registered before the first step, so the end position is known to the task however far the
  // loop gets.
  Task::SetLeave({rect, [rect, dst_pos] { rect->SetAnchoredPosition(dst_pos); }});
  // Read when the routine runs, and only after the check above, since it goes through the weak
  // pointer.
  const Vector2 start = rect->AnchoredPosition();
  for (Progress progress(duration, use_real_time, func); IsActive(rect); co_yield 0) {
    rect->SetAnchoredPosition(progress.Step(start, dst_pos));
    if (progress.Done()) break;
  }
}

// The same pattern as the RectTransform overload, but in world position instead of anchored
// position.
Routine TweenUtils::MovePos(Weak<Transform> transform, Vector3 dst_pos, float duration, bool use_real_time,
                            EaseFunc func) {
  if (!transform) co_return;
  Task::SetLeave({transform, [transform, dst_pos] { transform->SetPosition(dst_pos); }});
  const Vector3 start = transform->Position();
  for (Progress progress(duration, use_real_time, func); IsActive(transform); co_yield 0) {
    transform->SetPosition(progress.Step(start, dst_pos));
    if (progress.Done()) break;
  }
}

Routine TweenUtils::EffectMovePos(Weak<Transform> transform, Vector3 start_pos, Vector3 dst_pos, float duration,
                                  bool use_real_time, EaseFunc func, bool is_local_postion) {
  // Takes the depth of the destination from the first frame, so the movement stays in one plane.
  start_pos.z = dst_pos.z;
  for (Progress progress(duration, use_real_time, func); transform; co_yield 0) {
    const Vector3 position = progress.Step(start_pos, dst_pos);
    is_local_postion ? transform->SetLocalPosition(position) : transform->SetPosition(position);
    if (progress.Done()) break;
  }
}

Routine TweenUtils::MoveOffset(Weak<Transform> transform, Vector3 offset, float duration, EaseFunc func,
                               bool use_real_time) {
  if (!transform) co_return;
  const Vector3 start = transform->LocalPosition();
  for (Progress progress(duration, use_real_time, func); transform; co_yield 0) {
    // Measured from the stored start and not from the current position, so the steps don't add up:
    // the tween ends at start + offset.
    transform->SetLocalPosition(progress.Step(start, start + offset));
    if (progress.Done()) break;
  }
}

Routine TweenUtils::Shake(Weak<Transform> transform, float angle, float duration, CheckHandler check,
                          bool use_real_time, EaseFunc func) {
  // The shake ends level, with all three angles at 0, and not at the angles the transform had
  // before.
  Task::SetLeave({transform, [transform] { transform->SetLocalEulerAngles({}); }});
  // Without a check the shaking goes on as long as the transform exists. One swing can end and the
  // next begin in the same frame, so the check may be called more than once in a frame. The
  // references stay valid across yields because the locals live in the coroutine's frame.
  const auto goes_on = [&] { return transform && (!check || check()); };
  do {
    // With an angle of 10 the first swing goes from -10 to 10 and the second from 10 back to -10.
    // Each takes the full duration, so a round takes twice that.
    for (const float from : {-angle, angle}) {
      for (Progress progress(duration, use_real_time, func); goes_on(); co_yield 0) {
        transform->SetLocalEulerAngles({0, 0, progress.Step(from, -from)});
        if (progress.Done()) break;
      }
    }
    // Swings that take no time would otherwise never give the frame back.
    if (duration <= 0) co_yield 0;
  } while (goes_on());
}

Routine TweenUtils::RotateY(Weak<Transform> transform, float to, float duration, bool use_real_time, EaseFunc func) {
  if (!transform) co_return;
  const float start = transform->LocalEulerAngles().y;
  for (Progress progress(duration, use_real_time, func); transform; co_yield 0) {
    // Read afresh in every frame, so other code may turn x and z while this tween drives y.
    const Vector3 angles = transform->LocalEulerAngles();
    transform->SetLocalEulerAngles({angles.x, progress.Step(start, to), angles.z});
    if (progress.Done()) break;
  }
}

Routine TweenUtils::RotateX(Weak<Transform> transform, float start, float to, float duration, bool use_real_time,
                            EaseFunc func) {
  // Not a coroutine itself: it passes on the routine that RotateAbout makes, so no extra layer
  // runs.
  return RotateAbout(std::move(transform), kRight, start, to, duration, use_real_time, func);
}

Routine TweenUtils::RotateZ(Weak<Transform> transform, float start, float to, float duration, bool use_real_time,
                            EaseFunc func) {
  return RotateAbout(std::move(transform), kForward, start, to, duration, use_real_time, func);
}

// Scales all axes alike on scaled time. The final scale is also left with the task through
// LandOnScale.
Routine TweenUtils::PlayScale(Weak<Transform> transform, float from, float to, float duration, EaseFunc func) {
  LandOnScale(transform, to);
  for (Progress progress(duration, false, func); transform; co_yield 0) {
    transform->SetLocalScale(Vector3(progress.Step(from, to)));
    if (progress.Done()) break;
  }
}

Routine TweenUtils::PlayScale(Weak<Transform> transform, float from, float duration, EaseFunc func) {
  // Ends at scale 1, run as a nested call to the overload that takes both ends.
  co_yield Task::Call(PlayScale(transform, from, 1, duration, func));
}

Routine TweenUtils::PlaySin(Weak<Transform> transform, float value, float duration) {
  LandOnScale(transform, 1);
  for (Progress progress(duration, false, nullptr); transform; co_yield 0) {
    // The sine rises from 0 to 1 at half time and falls back, so the scale goes from 1 to `value`
    // and returns. With a value of 1.2 it is 1.1 at a sixth of the time and 1.2 at half.
    transform->SetLocalScale(Vector3(Lerp(1.0F, value, std::sin(kPi * progress.Step()))));
    if (progress.Done()) break;
  }
}

Routine TweenUtils::Scale(Weak<Transform> transform, Vector2 from, Vector2 to, float duration, bool use_real_time,
                          EaseFunc func) {
  for (Progress progress(duration, use_real_time, func); transform; co_yield 0) {
    // Only x and y are animated; z is set to 0.
    transform->SetLocalScale({progress.Step(from, to), 0});
    if (progress.Done()) break;
  }
}

Routine TweenUtils::Scale(Weak<Transform> transform, Vector3 dst, float duration, EaseFunc func, bool use_real_time) {
  if (!transform) co_return;
  // Starts from the scale at hand, while the Vector2 overload is told where to begin.
  const Vector3 start = transform->LocalScale();
  for (Progress progress(duration, use_real_time, func); transform; co_yield 0) {
    transform->SetLocalScale(progress.Step(start, dst));
    if (progress.Done()) break;
  }
}

Routine TweenUtils::ScaleY(Weak<Transform> transform, float dst, float speed) {
  if (!transform) co_return;
  // The scale is copied once and then counted on in the copy, so changes other code makes to it
  // during the tween are overwritten.
  for (Vector3 scale = transform->LocalScale(); transform; co_yield 0) {
    scale.y += HostClock::DeltaTime() * speed;
    // The sign of the speed decides which side counts as arrived, so it must point from the
    // current scale to dst. With y at 1, dst 2 and a speed of -1, the first step already counts as
    // arrived and jumps to 2.
    const bool arrived = speed > 0 ? scale.y >= dst : scale.y <= dst;
    transform->SetLocalScale({scale.x, arrived ? dst : scale.y, scale.z});
    if (arrived) break;
  }
}

Routine TweenUtils::ScaleAndMoveby(Weak<RectTransform> rect, Vector2 offset, Vector2 scale_from, float duration,
                                   bool use_real_time, EaseFunc func) {
  if (!rect) co_return;
  // The place where the element stands now is the end of the movement, not its start: it comes in
  // from home + offset.
  const Vector2 home = rect->AnchoredPosition();
  for (Progress progress(duration, use_real_time, func); rect; co_yield 0) {
    rect->SetLocalScale({progress.Step(scale_from, Vector2(1)), 0});
    // With no offset the position is not touched at all, leaving it free for others to set.
    if (offset != Vector2()) rect->SetAnchoredPosition(progress.At(home + offset, home));
    if (progress.Done()) break;
  }
}

Routine TweenUtils::ChangeAsTarget(Weak<SceneObject> object, Weak<SceneObject> target, float duration,
                                   bool use_real_time) {
  if (!object || !target) co_return;
  // A copy of the three values, so the tween doesn't depend on the target after the start: it may
  // move or vanish without effect. Both objects need a RectTransform, as both are read through it.
  struct Placement {
    explicit Placement(const RectTransform& rect)
        : position(rect.Position()), scale(rect.LocalScale()), size(rect.Size()) {}
    Vector3 position;
    Vector3 scale;
    Vector2 size;
  };
  const Weak<RectTransform> rect = object->rectTransform();
  const Placement from(*rect);
  const Placement to(*target->rectTransform());
  for (Progress progress(duration, use_real_time, nullptr); rect; co_yield 0) {
    // Step is called once per frame and At supplies the other two values, so all three belong to
    // the same moment.
    rect->SetPosition(progress.Step(from.position, to.position));
    rect->SetLocalScale(progress.At(from.scale, to.scale));
    rect->SetSize(progress.At(from.size, to.size));
    if (progress.Done()) break;
  }
}

// Unlike TweenUtils::MovePos, this one sets no leave action and keeps running while the object is
// hidden.
Routine TweenUtils0::MovePos(Weak<RectTransform> rect, Vector2 dst_pos, float duration, bool use_real_time,
                             EaseFunc func) {
  if (!rect) co_return;
  const Vector2 start = rect->AnchoredPosition();
  for (Progress progress(duration, use_real_time, func); rect; co_yield 0) {
    rect->SetAnchoredPosition(progress.Step(start, dst_pos));
    if (progress.Done()) break;
  }
}

Routine TweenUtils0::PlayScale(Weak<Transform> transform, float from, float duration, EaseFunc func) {
  return TweenUtils::PlayScale(std::move(transform), from, 1, duration, func);
}

Routine TweenUtils0::PlayDrop(Weak<Transform> transform, float acceleration, float duration) {
  for (float speed = 0; transform; co_yield 0) {
    const float delta = HostClock::DeltaTime();
    // Moves by the old speed before raising it, so the first frame doesn't move at all. With
    // frames of 0.1 s and an acceleration of 10 the steps down are 0, 0.1 and 0.2.
    transform->SetPosition(transform->Position() - kUp * (delta * speed));
    speed += delta * acceleration;
    duration -= delta;
    // Tested after the movement, so even a duration of 0 runs one step.
    if (duration <= 0) break;
  }
}

Routine TweenUtils0::ChangeTimeScale(float to, float duration, EaseFunc func) {
  const float start = HostClock::TimeScale();
  // Runs on real time, because scaled time is what it changes: starting from a scale of 0, a
  // scaled clock would stand still and the tween would not end. There is no object to watch, so
  // Done is the loop's only way out.
  for (Progress progress(duration, true, func);; co_yield 0) {
    HostClock::SetTimeScale(progress.Step(start, to));
    if (progress.Done()) break;
  }
}

}  // namespace dravik
