/*
 * Runs fades as coroutines that write one alpha per step and yield in between. The value comes
 * from the time passed, so the frame rate does not change a fade's length.
 */
#include "ui/framework/anim/utween.h"

#include "core/task/task_behaviours.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"

namespace dravik::UTween {

void Tween(const AnyNode& node, std::string_view name, Routine routine) {
  node->GetOrAddComponent<MultipTaskBehaviour>()->AddTask(name, std::move(routine));
}

Routine ChangeAlpha(Weak<CanvasGroup> group, float to, float duration, bool use_real_time) {
  const float from = group->alpha;
  const Progress progress(duration, use_real_time);
  while (group) {
    group->alpha = Lerp(from, to, progress.Rate());
    // Tested after the write, so a duration of 0 still sets the end value once.
    if (progress.Rate() >= 1) break;
    co_yield 0;
  }
}

Routine ChangeAlpha(Weak<CanvasGroup> group, bool visible, float duration) {
  group->alpha = visible ? 0 : 1;
  group->SetInteractable(!visible);
  for (Routine fade = ChangeAlpha(group, visible ? 1 : 0, duration, false); fade.Advance();) co_yield 0;
  // The group may have been destroyed during the yields, so it is tested again.
  if (group) group->SetInteractable(visible);
}

Routine ChangeAlpha(Weak<CanvasRenderer> renderer, float from, float to, float duration, bool use_real_time) {
  const Progress progress(duration, use_real_time);
  while (renderer) {
    renderer->set_alpha(Lerp(from, to, progress.Rate()));
    if (progress.Rate() >= 1) break;
    co_yield 0;
  }
}

}  // namespace dravik::UTween
