/*
 * Measures a task runner's step over many live tweens. Each step moves the host clock and then
 * updates the runner, with no host frame run, so drawing stays out of the figure.
 */
#include "bench/support/allocations.h"
#include "core/task/task.h"
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

/// So long that no tween ends while it is measured.
constexpr float kSeconds = 1e6F;

// The kind follows from the number's remainder by 4, so 1000 tweens are 250 each of move, scale,
// rotation and fade.
Routine SomeTween(int number, const Weak<SceneObject>& target) {
  const Weak<RectTransform> rect = target->rectTransform();
  const EaseFunc ease = easing::Quad::easeOut;
  switch (number % 4) {
    case 0: return TweenUtils::MovePos(rect, Vector2(500, 300), kSeconds, false, ease);
    case 1: return TweenUtils::Scale(rect, Vector2(1), Vector2(2), kSeconds, false, ease);
    case 2: return TweenUtils::RotateZ(rect, 0, 90, kSeconds, false, ease);
    default: return TweenUtils::ChangeAlpha(target, 1, 0, kSeconds, false, ease);
  }
}

void StepLiveTweens(benchmark::State& state) {
  const auto root = SceneObject::CreateRect("root");
  TaskRunner runner;
  for (int i = 0; i < state.range(0); ++i) runner.Run(SomeTween(i, SceneObject::CreateRect("target", root)));
  const auto step = [&] {
    HostClock::Advance(0.02);
    runner.Update();
  };
  for (int warm_up = 0; warm_up < 3; ++warm_up) step();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) step();
  }
  // The runner stops before the targets go, as its tweens hold them only weakly.
  runner.Stop();
  root->DestroyNow();
}
BENCHMARK(StepLiveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
