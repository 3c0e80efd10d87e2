/*
 * Fades a full-screen image by setting the alpha of its renderer at each frame. A cover stores the
 * values of its fade first; whether it is already visible or has to be shown, it then passes
 * through UpdateUI and ends in Finish. The flash instead runs fade, hold and fade back as one
 * task, whose leave action closes the panel.
 */
#include "ui/common/fade/screen_fades.h"

#include "platform/canvas/canvas_renderer.h"
#include "ui/widgets/graphic/graphic.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

constexpr char kTree[] = "fade_in_black_panel";
constexpr std::string_view kFadeTask = "_fade_in";

Routine FadeImage(Weak<Graphic> image, float from, float to, float duration) {
  for (TweenUtils::Progress progress(duration, false, nullptr); !progress.Done();) {
    image->canvasRenderer().set_alpha(progress.Step(from, to));
    co_yield 0;
  }
}

// A panel that has not been created yet is null and needs no hiding.
void PlayHideIfShown(const Ref<MyPanel2>& panel) {
  if (panel && panel->IsShow()) panel->PlayHide();
}

}  // namespace

ScreenCoverPanel::ScreenCoverPanel(Color color, int depth)
    : MyPanel2({.tree = kTree, .depth = depth, .mode = ShowMode::Effect, .ignore_hide_ui = true}), _color(color) {}

void ScreenCoverPanel::Start(float begin, float end, float duration, Action<> call_back) {
  _begin = begin;
  _end = end;
  _duration = duration;
  _call_back = std::move(call_back);
  if (Visible()) UpdateUI();
  else Show();
}

void ScreenCoverPanel::OnShow() {
  // The black and white covers share one layout, so the colour has to come from here.
  _img->set_color(_color);
  UpdateUI();
}

void ScreenCoverPanel::UpdateUI() {
  if (_duration > 0) {
    StartTask(kFadeTask, _FadeIn());
  } else {
    // A fade still running would go on overwriting the alpha that Finish sets.
    StopTask(kFadeTask);
    Finish();
  }
}

Routine ScreenCoverPanel::_FadeIn() {
  co_yield Task::Call(FadeImage(_img, _begin, _end, _duration));
  Finish();
}

void ScreenCoverPanel::Finish() {
  _img->canvasRenderer().set_alpha(_end);
  // Taken out of the field before it runs, so that a fade started by the callback can store its
  // own there.
  const Action<> call_back = std::exchange(_call_back, nullptr);
  // The callback may start the next fade, which must not find the cover gone afterwards.
  if (_end <= 0) PlayHide();
  call_back();
}

void BlackScreenPanel::HidePanel(bool is_top) { PlayHideIfShown(is_top ? _top_panel : _panel); }

void WhiteScreenPanel::HideAllPanel() {
  PlayHideIfShown(_panel);
  PlayHideIfShown(_top_panel);
}

FileScenePanel::FileScenePanel()
    : MyPanel2({.tree = kTree, .depth = PanelDepth::BlackScreen, .mode = ShowMode::Effect}) {}

Ref<FileScenePanel> FileScenePanel::ShowPanel(float showtime, float hidetime, float waittime, float hidealpha,
                                              float showalpha, Action<> call_back, float callback_waittime) {
  // A flash that is cut off ends with its own callback, not with the new one.
  if (const Ref<FileScenePanel> shown = FindOne<FileScenePanel>(); shown && shown->IsShow()) shown->Hide();
  return ShowOne<FileScenePanel>(showtime, hidetime, waittime, hidealpha, showalpha, std::move(call_back),
                                 callback_waittime);
}

void FileScenePanel::OpenWith(float showtime, float hidetime, float waittime, float hidealpha, float showalpha,
                              Action<> call_back, float callback_waittime) {
  _showtime = showtime;
  _hidetime = hidetime;
  _waittime = waittime;
  _hideAlpha = hidealpha;
  _showAlpha = showalpha;
  _callback = std::move(call_back);
  _callback_waittime = callback_waittime;
}

void FileScenePanel::OnShow() {
  StartTask(kFadeTask, _showAndHide());
  if (_callback && _callback_waittime > 0) DelayCall(RoundToInt(_callback_waittime * 1000), "callback", _callback);
}

Routine FileScenePanel::_showAndHide() {
  Task::SetLeave({this, [this] {
    if (_callback_waittime == 0) Guarded(_callback);
    // The flash ends at hidealpha, which may be above 0, so only hiding the panel removes the
    // remaining dimness.
    PlayHide();
  }});
  const Weak<Graphic> image = _img;
  co_yield Task::Call(FadeImage(image, _hideAlpha, _showAlpha, _showtime));
  // With a showtime of 0.2, a waittime of 0.5 and a hidetime of 0.3, the hold is 500 ms and the
  // whole flash about 1 s.
  co_yield RoundToInt(_waittime * 1000);
  co_yield Task::Call(FadeImage(image, _showAlpha, _hideAlpha, _hidetime));
}

}  // namespace dravik
