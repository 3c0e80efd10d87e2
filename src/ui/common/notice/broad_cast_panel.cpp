/*
 * Queues announcements on two banners and plays them one after another in a single task.
 * `AddBroadCast` files the text and starts `showBroadcast` if it is not running; that picks a
 * banner each round, and `PlayBanner` fades it in, slides its texts through and fades it out.
 */
#include "ui/common/notice/broad_cast_panel.h"

#include "platform/canvas/canvas_group.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

// Places of a text in its banner: while it is laid out, at rest, and after a stop.
const Vector2 show_start{10000, 0};
const Vector2 show_stop{0, 0};
const Vector2 hide_shop{-600, 0};
constexpr float kHalfBannerWidth = 400;

constexpr float kFadeSeconds = 0.5F;
constexpr float kEnterSeconds = 2;
constexpr float kLeaveSeconds = 0.8F;
constexpr bool kRealTime = true;

Routine SlideAcross(Weak<RectTransform> label, std::string text, int hold_ms) {
  mygui_ext::SetText(label, text);
  // The text spends one frame far off to the side, so that its layout can settle before its width
  // is read.
  label->SetAnchoredPosition(show_start);
  co_yield 0;
  // Just past the banner's edge: a label 300 wide starts at 150 + 400 = 550, rests at 0 and leaves
  // to -550.
  const Vector2 outside{label->Size().x / 2 + kHalfBannerWidth, 0};
  label->SetAnchoredPosition(outside);
  co_yield Task::Call(TweenUtils::MovePos(label, show_stop, kEnterSeconds, kRealTime, nullptr));
  co_yield hold_ms;
  co_yield Task::Call(TweenUtils::MovePos(label, -outside, kLeaveSeconds, kRealTime, nullptr));
}

}  // namespace

BroadCastPanel::BroadCastPanel()
    : MyPanel2({.tree = "broad_panel",
                .depth = PanelDepth::Notice,
                .mode = ShowMode::Effect,
                .hide_when_leave_scene = false}) {}

void BroadCastPanel::OnShow() {
  for (const Banner* banner : {&_normal, &_active}) {
    banner->back->SetActive(true);
    Blank(*banner);
  }
}

void BroadCastPanel::Blank(const Banner& banner) const {
  const Weak<SceneObject> back = banner.back;
  if (!back) return;
  const Weak<SceneObject> label = mygui_ext::FindChild(back, "info");
  back->GetOrAddComponent<CanvasGroup>()->alpha = 0;
  label->rectTransform()->SetAnchoredPosition(hide_shop);
  mygui_ext::SetText(label, "");
}

// Any type but `NOMAR_NOTICE` goes to the priority banner.
void BroadCastPanel::AddBroadCast(std::string tip, int32_t messagetype) {
  (messagetype == NOMAR_NOTICE ? _normal : _active).waiting.push_back(std::move(tip));
  if (!IsTaskRuning("ShowBroadCast")) StartTask("ShowBroadCast", showBroadcast());
}

Routine BroadCastPanel::showBroadcast() {
  while (!_active.waiting.empty() || !_normal.waiting.empty())
    co_yield Task::Call(PlayBanner(!_active.waiting.empty()));
}

Routine BroadCastPanel::PlayBanner(bool has_priority) {
  Banner& banner = has_priority ? _active : _normal;
  const Weak<SceneObject> back = banner.back;
  const Weak<RectTransform> label = mygui_ext::FindChild<RectTransform>(back, "info");
  // Registered before the first fade, so that leaving the task midway also blanks the banner.
  Task::SetLeave({this, [this, &banner] { Blank(banner); }});

  co_yield Task::Call(TweenUtils::ChangeAlpha(back, 0, 1, kFadeSeconds, kRealTime, nullptr));
  // `showBroadcast` comes here only with a text waiting, so the first removal has one to take. The
  // normal banner gives way after its current text once a priority one arrives; its remaining
  // texts wait for a later round.
  do {
    co_yield Task::Call(SlideAcross(label, banner.waiting.RemoveAt(0), banner.hold_ms));
  } while (!banner.waiting.empty() && (has_priority || _active.waiting.empty()));
  co_yield Task::Call(TweenUtils::ChangeAlpha(back, 1, 0, kFadeSeconds, kRealTime, nullptr));
}

}  // namespace dravik
