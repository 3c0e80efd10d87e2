/*
 * Runs a panel's coming and going as coroutines, either its own hide animation or a mix of fades
 * and slides. PlayEffects starts a sub-task for each effect bit, waits frame by frame until they
 * are done and then raises the end event. On the way out, Hide is registered as the task's leave
 * step and not called directly.
 */
#include "platform/host/screen.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/framework/anim/utween.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {
namespace {

/// A panel slides by this part of the screen.
constexpr int kSlideDivisor = 6;

// Whole division comes first: 1000 pixels give 166, not 166.67.
float SlideDistance(int screen_size) { return static_cast<float>(screen_size / kSlideDivisor); }

}  // namespace

Routine MyPanel2::PlayHideAnims() {
  Task::SetLeave({this, &MyPanel2::Hide});
  co_yield Task::Call(UIAnim::PlayHide(_ui_anim));
}

void MyPanel2::PlayShowEffect(bool is_show, ShowEffect effect) {
  StartTask("_PlayShowEffect", PlayEffects(is_show, effect));
}

Routine MyPanel2::PlayEffects(bool is_show, ShowEffect effect) {
  if (!_show) co_return;
  if (Includes(effect, ShowEffect::Alpha)) {
    Task::RunSubTask(ChangeAlpha(is_show ? 0 : 1, is_show ? 1 : 0, _settings.effect_duration,
                                 _settings.effect_use_real_time, true, true));
  }
  const float sideways = SlideDistance(Screen::Width());
  if (Includes(effect, ShowEffect::Slide)) Task::RunSubTask(MoveRoot(is_show, {0, -SlideDistance(Screen::Height())}));
  if (Includes(effect, ShowEffect::Landscape_Left)) Task::RunSubTask(MoveRoot(is_show, {-sideways, 0}));
  if (Includes(effect, ShowEffect::Landscape_Right)) Task::RunSubTask(MoveRoot(is_show, {sideways, 0}));
  if (!is_show) Task::SetLeave({this, &MyPanel2::Hide});

  while (Task::IsSubTaskRuning()) co_yield 0;
  OnEffectEndEvent.InvokeGuarded();
}

Routine MyPanel2::ChangeAlpha(float from, float to, float duration, bool use_real_time, bool self_alpha,
                              bool hide_alpha) {
  const UTween::Progress progress(duration, use_real_time);
  while (true) {
    const float rate = progress.Rate();
    // Values are set before the end check, so that the pass which reaches rate 1 still writes the
    // final opacity.
    if (self_alpha) set_selfAlpha(Lerp(from, to, rate));
    if (hide_alpha) set_hideAlpha(Lerp(from, to, rate));
    if (rate >= 1) co_return;
    co_yield 0;
  }
}

Routine MyPanel2::MoveRoot(bool is_show, Vector2 offset) {
  const Weak<RectTransform> rect = _go ? _go->rectTransform() : nullptr;
  if (!rect) co_return;
  const Vector2 home = rect->AnchoredPosition();
  const UTween::Progress progress(_settings.effect_duration, _settings.effect_use_real_time);
  // The tree may be destroyed between two frames, which empties the weak reference and ends the
  // loop.
  while (rect) {
    const float rate = progress.Rate();
    // Showing starts at the full offset and ends at home; hiding runs the other way. With an
    // offset of -180, a quarter of the way in leaves -135.
    rect->SetAnchoredPosition(home + offset * (is_show ? 1 - rate : rate));
    if (rate >= 1) co_return;
    co_yield 0;
  }
}

}  // namespace dravik
