/*
 * Fades a lot's cloud by lowering the alpha of its materials a step each frame, then switches the
 * cloud's object off. PlayOpenEffect starts the routine, which gathers the materials into a list,
 * and Destroy destroys and forgets them.
 */
#include "features/main_city/empty/empty_cloud_effect.h"

#include "platform/render/renderers/mesh_renderer.h"
#include "util/tween/tween_utils.h"

namespace dravik {

REGISTER_COMPONENT(EmptyCloudEffect);

void EmptyCloudEffect::PlayOpenEffect() {
  // The field itself is overwritten: 0.05 becomes 0.5, while the default 0.3 stays.
  if (wait_time < 0.1F) wait_time = 0.5F;
  StartRoutine(PlayAlphaChange(wait_time));
}

void EmptyCloudEffect::Destroy() {
  for (const Ref<Material>& material : _mats) material->DestroyNow();
  _mats.clear();
}

Routine EmptyCloudEffect::PlayAlphaChange(float time) {
  for (const Weak<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
    if (renderer->enabled()) _mats.push_back(renderer->material());
  }
  const float start = TweenUtils::GetTimeNow(false);
  const Color from = Color::White();
  const Color to = Color::White().WithAlpha(0);
  while (true) {
    const float rate = TweenUtils::GetRate(start, false, time, nullptr);
    for (const Ref<Material>& material : _mats) material->SetColor(kColorProperty, Lerp(from, to, rate));
    // Tested after the colours are set, so the clouds reach alpha 0 before the loop ends.
    if (rate >= 1) break;
    co_yield 0;
  }
  sceneObject()->SetActive(false);
}

}  // namespace dravik
