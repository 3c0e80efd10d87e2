/*
 * Fades, moves, scales and counts on canvas objects, one step for each advance of a routine. The
 * timed loops build a Progress on the first advance, then check the weak target, write the value
 * for now and test Done before yielding. Writing first sets the end value in the last step without
 * waiting another frame. FlashCanvasRender keeps its own clock and ends by itself only when its
 * target is gone.
 */
#include "core/task/task.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "ui/text/text.h"
#include "ui/widgets/image/image.h"
#include "util/tween/tween_utils.h"

namespace dravik {

using TweenUtils::Progress;

Routine TweenUtils::FlashCanvasRender(Weak<CanvasRenderer> renderer, float duration) {
  for (const float start = HostClock::Time(); renderer; co_yield 0) {
    const float phase = duration > 0 ? std::fmod(HostClock::Time() - start, duration) / duration : 0.5F;
    // A triangle wave: with a duration of 2, half a second in gives phase 0.25 and alpha 0.5, and
    // one second gives 1. A duration of 0 or less fixes the phase at 0.5, so alpha stays 1.
    renderer->set_alpha(2 * std::min(phase, 1 - phase));
  }
}

Routine TweenUtils::ChangeAlpha(Weak<CanvasRenderer> renderer, float alpha1, float alpha2, float duration,
                                bool use_real_time, EaseFunc func) {
  for (Progress progress(duration, use_real_time, func); renderer; co_yield 0) {
    renderer->set_alpha(progress.Step(alpha1, alpha2));
    if (progress.Done()) break;
  }
}

Routine TweenUtils::ChangeAlpha(Weak<Image> image, float alpha1, float alpha2, float duration, bool use_real_time,
                                EaseFunc func) {
  // Read once, so each step writes back the red, green and blue found here, over any change made
  // meanwhile. The check is needed because a dead reference throws.
  const Color color = image ? image->color() : Color();
  for (Progress progress(duration, use_real_time, func); image; co_yield 0) {
    image->set_color(color.WithAlpha(progress.Step(alpha1, alpha2)));
    if (progress.Done()) break;
  }
}

Routine TweenUtils::ChangeAlpha(Weak<SceneObject> object, float alpha1, float alpha2, float duration,
                                bool use_real_time, EaseFunc func) {
  if (!object) co_return;
  Routine fade = TweenUtils0::ChangeAlpha2(object->GetOrAddComponent<CanvasGroup>(), alpha1, alpha2, duration,
                                           use_real_time, func);
  while (fade.Advance()) co_yield 0;
}

Routine TweenUtils0::ChangeAlpha2(Weak<CanvasGroup> group, float alpha1, float alpha2, float duration,
                                  bool use_real_time, EaseFunc func) {
  for (Progress progress(duration, use_real_time, func); group; co_yield 0) {
    group->alpha = progress.Step(alpha1, alpha2);
    if (progress.Done()) break;
  }
}

Routine TweenUtils::EffectInSameTime(Weak<Transform> transform, SameEffectClass effect, float duration,
                                     bool use_real_time, EaseFunc func) {
  if (!transform) co_return;
  const Weak<RectTransform> rect = transform->rectTransform();
  const auto group = effect.start_alpha == effect.dest_alpha ? nullptr : rect->GetOrAddComponent<CanvasGroup>();
  // An equal pair takes the current value, so the loop can write it regardless: two scales of 1 on
  // an object scaled to 2 hold it at 2.
  if (effect.start_scale == effect.dest_scale) effect.start_scale = effect.dest_scale = Vector2(rect->LocalScale());
  if (effect.start_pos == effect.dest_pos) effect.start_pos = effect.dest_pos = rect->AnchoredPosition();
  for (Progress progress(duration, use_real_time, func); rect; co_yield 0) {
    rect->SetAnchoredPosition(progress.Step(effect.start_pos, effect.dest_pos));
    // Uses the rate that Step stored just above, so position, scale and alpha agree.
    rect->SetLocalScale({progress.At(effect.start_scale, effect.dest_scale), 0});
    if (group) group->alpha = progress.At(effect.start_alpha, effect.dest_alpha);
    if (progress.Done()) break;
  }
}

Routine TweenUtils::ChangeTextNumber(Weak<Text> text, int from, int to, std::string prefix, float duration,
                                     bool use_real_time, EaseFunc func) {
  // Set before the loop, so that stopping the task midway still writes the end text.
  Task::SetLeave([text, last = prefix + ToText(to)] {
    if (text) text->SetText(last);
  });
  for (Progress progress(duration, use_real_time, func); text && text->OwningObject().IsActiveInHierarchy();
       co_yield 0) {
    // Rounds up: 0 to 10 at rate 0.25 gives 2.5 and shows 3, while 10 to 0 gives -2.5, rounds to
    // -2 and shows 8.
    text->SetText(prefix + ToText(from + CeilToInt(progress.Step() * static_cast<float>(to - from))));
    if (progress.Done()) break;
  }
}

}  // namespace dravik
