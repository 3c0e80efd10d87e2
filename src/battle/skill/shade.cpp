/*
 * Controls a shade through its image's alpha and its object's active flag, keeping the image's
 * other colour channels as they are.
 */
#include "battle/skill/shade.h"

#include "ui/widgets/image/image.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

constexpr float kShortestFade = 0.1F;
constexpr float kClearAlpha = 0.001F;

void SetAlpha(const Weak<SceneObject>& shade, float alpha) {
  const Weak<Image> image = shade->GetComponent<Image>();
  image->set_color(image->color().WithAlpha(alpha));
}

}  // namespace

void Shade::Show(const Weak<SceneObject>& shade, float alpha) {
  shade->SetActive(true);
  SetAlpha(shade, alpha);
}

void Shade::Hide(const Weak<SceneObject>& shade) {
  if (!shade) return;
  // `IsClear` looks only at the alpha, so switching the object off would not be enough.
  SetAlpha(shade, 0);
  shade->SetActive(false);
}

bool Shade::IsClear(const Weak<SceneObject>& shade) { return shade->GetComponent<Image>()->color().a <= kClearAlpha; }

Routine Shade::Fade(Weak<SceneObject> shade, float begin, float end, float seconds) {
  shade->SetActive(true);
  // A fade of 0.05 seconds becomes 0, while one of 0.1 keeps its length. The alpha is set before
  // the test, so the end value is reached.
  for (TweenUtils::Progress progress(seconds < kShortestFade ? 0 : seconds, false, nullptr);; co_yield 0) {
    SetAlpha(shade, progress.Step(begin, end));
    if (progress.Done()) break;
  }
}

}  // namespace dravik::fight
