#pragma once

#include "base/base.h"
#include "util/math/easing.h"

namespace dravik {

class CanvasGroup;
class CanvasRenderer;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;

using easing::EaseFunc;

/// Routines that move one property over `duration` seconds, on the scaled or the real clock. A null ease is linear.
/// Values never pass their ends: an ease that overshoots ends the tween early. A tween ends without writing when its
/// target is gone. One that "lands" writes its end value also when its task is stopped. Where a scale is given in two
/// dimensions, z becomes 0.
namespace TweenUtils {

/// True to keep going.
using CheckHandler = Callback<bool()>;

/// A pair of equal values leaves its property as it is.
struct SameEffectClass {
  float start_alpha = 1;
  float dest_alpha = 1;
  Vector2 start_scale{1};
  Vector2 dest_scale{1};
  Vector2 start_pos;
  Vector2 dest_pos;
};

float GetTimeNow(bool use_real_time);
/// The eased progress since `time_start`; 1 for a duration of 0 or less.
float GetRate(float time_start, bool use_real_time, float duration, EaseFunc func);

/// The clock of one tween, started when it is made.
class Progress {
 public:
  Progress(float duration, bool use_real_time, EaseFunc func)
      : _start(GetTimeNow(use_real_time)), _duration(duration), _use_real_time(use_real_time), _func(func) {}

  /// Reads the clock and returns the eased rate.
  float Step() { return _rate = GetRate(_start, _use_real_time, _duration, _func); }
  /// Reads the clock and returns the value for now: exactly `to` at the end.
  template <class T>
  T Step(const T& from, const std::type_identity_t<T>& to) {
    Step();
    return At(from, to);
  }
  /// The value as of the last `Step`.
  template <class T>
  T At(const T& from, const std::type_identity_t<T>& to) const {
    return Done() ? to : Lerp(from, to, _rate);
  }
  bool Done() const { return _rate >= 1; }

 private:
  float _start;
  float _duration;
  bool _use_real_time;
  EaseFunc _func;
  float _rate = 0;
};

// These step a value toward a bound, and say whether it has arrived.
bool AddRate(float& rate, bool add, float speed);
bool AddRate(float& rate, float speed);
bool NearValue(float& value, float dst_value, float delta_time, float speed);

/// Blinks with the given period until it is stopped.
Routine FlashCanvasRender(Weak<CanvasRenderer> renderer, float duration);
Routine ChangeAlpha(Weak<CanvasRenderer> renderer, float alpha1, float alpha2, float duration, bool use_real_time,
                    EaseFunc func);
Routine ChangeAlpha(Weak<Image> image, float alpha1, float alpha2, float duration, bool use_real_time, EaseFunc func);
/// Through the object's canvas group, which is added if it has none.
Routine ChangeAlpha(Weak<SceneObject> object, float alpha1, float alpha2, float duration, bool use_real_time,
                    EaseFunc func);

/// The anchored position, and the world position. Both land, and end early when the object is inactive.
Routine MovePos(Weak<RectTransform> rect, Vector2 dst_pos, float duration, bool use_real_time, EaseFunc func);
Routine MovePos(Weak<Transform> transform, Vector3 dst_pos, float duration, bool use_real_time, EaseFunc func);
/// z is that of `dst_pos` throughout.
Routine EffectMovePos(Weak<Transform> transform, Vector3 start_pos, Vector3 dst_pos, float duration, bool use_real_time,
                      EaseFunc func, bool is_local_postion = false);
Routine MoveOffset(Weak<Transform> transform, Vector3 offset, float duration, EaseFunc func, bool use_real_time);

/// Rocks about z, one swing per `duration`, while `check` agrees; lands upright.
Routine Shake(Weak<Transform> transform, float angle, float duration, CheckHandler check, bool use_real_time,
              EaseFunc func);
/// Keeps the other two angles, whereas `RotateX` and `RotateZ` clear them.
Routine RotateY(Weak<Transform> transform, float to, float duration, bool use_real_time, EaseFunc func);
Routine RotateX(Weak<Transform> transform, float start, float to, float duration, bool use_real_time, EaseFunc func);
Routine RotateZ(Weak<Transform> transform, float start, float to, float duration, bool use_real_time, EaseFunc func);

/// A uniform scale that lands; without `to`, on 1.
Routine PlayScale(Weak<Transform> transform, float from, float to, float duration, EaseFunc func);
Routine PlayScale(Weak<Transform> transform, float from, float duration, EaseFunc func);
/// One pulse from 1 to `value` and back; lands.
Routine PlaySin(Weak<Transform> transform, float value, float duration);
Routine Scale(Weak<Transform> transform, Vector2 from, Vector2 to, float duration, bool use_real_time, EaseFunc func);
Routine Scale(Weak<Transform> transform, Vector3 dst, float duration, EaseFunc func, bool use_real_time);
/// `speed` is signed, per scaled second.
Routine ScaleY(Weak<Transform> transform, float dst, float speed);

/// Flies in from the offset to where it stands, while growing to its normal size.
Routine ScaleAndMoveby(Weak<RectTransform> rect, Vector2 offset, Vector2 scale_from, float duration, bool use_real_time,
                       EaseFunc func);
/// Takes on the target's position, scale and size.
Routine ChangeAsTarget(Weak<SceneObject> object, Weak<SceneObject> target, float duration, bool use_real_time);
Routine EffectInSameTime(Weak<Transform> transform, SameEffectClass effect, float duration, bool use_real_time,
                         EaseFunc func);
/// Counts behind the prefix; lands, and ends early when the text is inactive.
Routine ChangeTextNumber(Weak<Text> text, int from, int to, std::string prefix, float duration, bool use_real_time,
                         EaseFunc func);

}  // namespace TweenUtils

/// The panel framework's set: mostly the same tweens, but its moves neither land nor mind inactive objects.
namespace TweenUtils0 {

using TweenUtils::AddRate, TweenUtils::FlashCanvasRender, TweenUtils::GetRate, TweenUtils::GetTimeNow,
    TweenUtils::NearValue, TweenUtils::ChangeAlpha, TweenUtils::EffectMovePos, TweenUtils::MoveOffset,
    TweenUtils::PlaySin, TweenUtils::RotateX, TweenUtils::RotateY, TweenUtils::RotateZ, TweenUtils::Scale,
    TweenUtils::ScaleAndMoveby, TweenUtils::ScaleY;

inline float GetRate(float time_start, float duration) { return GetRate(time_start, false, duration, nullptr); }

Routine ChangeAlpha2(Weak<CanvasGroup> group, float alpha1, float alpha2, float duration, bool use_real_time,
                     EaseFunc func);
Routine MovePos(Weak<RectTransform> rect, Vector2 dst_pos, float duration, bool use_real_time, EaseFunc func);
Routine PlayScale(Weak<Transform> transform, float from, float duration, EaseFunc func);
/// Falls from rest for `duration` scaled seconds.
Routine PlayDrop(Weak<Transform> transform, float acceleration, float duration);
/// Eases the global time scale, on the real clock.
Routine ChangeTimeScale(float to, float duration, EaseFunc func);

}  // namespace TweenUtils0
}  // namespace dravik
