/*
 * Covers the screen with black while one scene gives way to another. `StartShow` fades the image
 * in and then starts the looping animation; `StartHide` stops that animation, fades the image out
 * and calls `PlayHide` once the fade is done. In between, a download routine can poll a loader
 * each frame and show its progress. `OnShow` puts these parts back to their starting state, since
 * one kept instance serves repeated entries.
 */
#include "core/scene/default_loading_panel.h"

#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/clock.h"
#include "resource/web/cache_loader.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

constexpr float kFadeInSeconds = 0.5F;
constexpr float kFadeOutSeconds = 0.2F;
constexpr int kAnimPeriodMs = 2000;
constexpr float kMegabyte = 1024 * 1024;

}  // namespace

Ref<DefaultLoadingPanel> DefaultLoadingPanel::Instance() {
  // Kept unshown: a scene's entry takes it unshown, and shows and hides it itself.
  return KeptOne<DefaultLoadingPanel>();
}

DefaultLoadingPanel::DefaultLoadingPanel()
    : MyPanel2({.tree = "default_load_scene_panel", .depth = PanelDepth::BigLoading, .hide_when_leave_scene = false}) {}

void DefaultLoadingPanel::OnInit() {
  _img = FindChild<CanvasRenderer>("img");
  _img_root = FindChild("img_gruop");
  _progress = FindChild("progress_bar");
  _anim = _img_root->GetComponent<ClipPlayer>();
}

void DefaultLoadingPanel::OnShow() {
  SetText("info", "");
  FindChild<Image>("img")->set_color(Color::Black());
  _img->set_alpha(0);
  _img_root->SetActive(false);
  _progress->SetActive(false);
}

Routine DefaultLoadingPanel::StartShow() {
  Show();
  while (IsComing()) co_yield 0;
  // A tree that failed to build leaves nothing to fade in, and the entry goes on without it.
  if (!Visible()) co_return Hide();
  co_yield Task::Call(Fade(0, 1, kFadeInSeconds, false));
  _img_root->SetActive(true);
  StartTask("play_anim", PlayAnim());
}

void DefaultLoadingPanel::StartHide() {
  if (!Visible()) return Hide();
  StopTask("play_anim");
  _anim->Stop();
  _img_root->SetActive(false);
  _progress->SetActive(false);
  StartTask("hide", Fade(1, 0, kFadeOutSeconds, true));
}

void DefaultLoadingPanel::SetResLoadingStatuse(Ref<CacheLoader> loader, std::string text) {
  if (Visible()) StartTask("update_loading", ShowDownload(std::move(loader)));
}

Routine DefaultLoadingPanel::PlayAnim() {
  while (true) {
    _anim->Play("loading_img2");
    co_yield kAnimPeriodMs;
  }
}

// Progress follows the clock and not a frame count, so slow frames don't lengthen the fade. Going
// from 1 to 0 over 0.2 seconds, 0.05 seconds in gives a rate of 0.25 and an alpha of 0.75. The
// clamp makes the last step land on `end`. `duration` is a divisor, so it must be above zero.
Routine DefaultLoadingPanel::Fade(float start, float end, float duration, bool hide) {
  const float start_time = HostClock::Time();
  for (float rate = 0; rate < 1;) {
    rate = Clamp((HostClock::Time() - start_time) / duration, 0.0F, 1.0F);
    _img->set_alpha(std::lerp(start, end, rate));
    co_yield 0;
  }
  if (hide) PlayHide();
}

Routine DefaultLoadingPanel::ShowDownload(Ref<CacheLoader> loader) {
  const Weak<ClipSlider> slider = _progress->Find("img")->GetComponent<ClipSlider>();
  _progress->SetActive(true);
  slider->SetValue(0);
  Task::SetLeave({this, [this] {
    if (!_progress) return;
    SetText("info", "");
    _progress->SetActive(false);
  }});
  while (loader && !loader->IsDone) {
    const float loaded = loader->GetLoaded() / kMegabyte;
    const float total = loader->GetTotal() / kMegabyte;
    // While the total is still zero the bar stays empty, which avoids a division by zero. 3 MB of
    // 12 MB gives 0.25.
    slider->SetValue(total > 0 ? loaded / total : 0);
    SetText("info", Format("{0:N2}/{1:N2}M", loaded, total));
    co_yield 0;
  }
}

}  // namespace dravik
