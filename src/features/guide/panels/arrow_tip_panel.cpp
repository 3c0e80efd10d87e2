/*
 * Shows two kinds of guide tips: an arrow with a text box that follows a control, and a dialog
 * that a click takes through its lines. For the arrow, SetInfo stores what to show, OnShow
 * prepares the box, and UpdatePos places it, first at once and then from OnUpdate as the target
 * moves. MoveArrow glides the box there and remembers where it stopped for the next glide. The
 * dialog switches the arrow tips off through a flag they share, then drops a line from its list
 * with each click until it hides.
 */
#include "features/guide/panels/arrow_tip_panel.h"

#include "core/module/base_mm.h"
#include "core/time/app_time.h"
#include "features/guide/guide_manager.h"
#include "platform/scene/rect_transform.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"
#include "ui/framework/anim/node_anims.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "util/time/time_utils.h"

namespace dravik::task_guide {

namespace {

struct ArrowLook {
  std::string_view arrow;
  Vector2 pivot;
  Vector2 wobble;
};

/// By `ArrowType`: the arrow node, the box's pivot, which also puts it beside the target's edge, and the wobble.
constexpr std::array<ArrowLook, 4> kLooks = {{
    {"hbox/arrow_left", {0, 0.5F}, {1, 0}},
    {"hbox/arrow_right", {1, 0.5F}, {-1, 0}},
    {"arrow_up", {0.5F, 1}, {0, -1}},
    {"arrow_down", {0.5F, 0}, {0, 1}},
}};

constexpr std::string_view kFollowKey = "ArrowTipPanel.OnUpdate";

}  // namespace

ArrowTipPanel::ArrowTipPanel()
    : MyPanel2({.tree = "arrow_tip_panel",
                .depth = PanelDepth::Guide,
                .mode = ShowMode::Effect,
                .uncheck_show_hide_time = true}) {}

// Everything is stored before Show, because OnShow reads it. With bShow false the values only wait
// for a later showing. An empty message means no text box at all.
void ArrowTipPanel::SetInfo(Weak<RectTransform> target, ArrowType type, std::string msg, Weak<SceneObject> lock_input,
                            bool bShow, bool check_input, bool show_eft, bool show_arrow) {
  _target = std::move(target);
  _type = type;
  _msg = std::move(msg);
  _lock_input = std::move(lock_input);
  _check_input = check_input;
  _show_eft = show_eft;
  _show_arrow = show_arrow;
  _show_text = !_msg.empty();
  if (bShow) Show();
}

// Setting the same value again returns early, so the guides are asked to update only on a real
// change.
void ArrowTipPanel::SetShowArrow(bool value) {
  if (value == _show_arrow2) return;
  _show_arrow2 = value;
  GuideManager::DelayUpdateGuide(0);
}

void ArrowTipPanel::SetAsNormal() {
  _mode = ShowMode::Normal;
  set_mouseEnabled(true);
}

void ArrowTipPanel::SetMsgContent(const std::string& msg) {
  if (Visible() && FindChild("box/hbox/content/text", true, false)) SetText("box/hbox/content/text", msg);
}

// The tip draws nothing from a model: a showing lays out the box that its caller gave and glides it to the target,
// which each update then follows.
void ArrowTipPanel::OnShow() {
  _root = sceneObject();
  const Weak<SceneObject>& box = _box.get();
  // The type is used directly as an index, so ArrowType must stay within 0 to 3 and in the order
  // of the table.
  const ArrowLook& look = kLooks[ToInt(_type)];
  if (_show_text) {
    box->SetActive(true);
    _box_rt = box->rectTransform();
    _anim = box->GetComponent<PosShakeAnim>();
    for (const ArrowLook& each : kLooks) {
      // Switches each of the four arrows, so one left on by an earlier showing with another type
      // goes off.
      mygui_ext::SetActive(box, each.arrow, _show_arrow && each.arrow == look.arrow);
    }
    // Has to be set before UpdatePos, which reads the pivot back to choose the edge of the target.
    _box_rt->SetPivot(look.pivot);
    if (_anim) {
      _anim->offset = _show_arrow ? Vector3{look.wobble * kWobble, 0} : Vector3{};
      _anim->use_real_time = true;
    }
    mygui_ext::SetText(box, "hbox/content/text", _msg);
  } else {
    box->SetActive(false);
  }
  // Forced, because the target may stand exactly where the last showing left it and the box would
  // then not be placed.
  UpdatePos(true);
}

void ArrowTipPanel::OnHide() {
  _arrow_visible = false;
  _root = nullptr;
}

void ArrowTipPanel::OnUpdate() {
  // With a lock object the tip follows on each update; otherwise the frequency check limits how
  // often.
  if (_lock_input || TimeUtils::CheckFreq(kFollowKey, kFollowMs)) UpdatePos(false);
}

void ArrowTipPanel::UpdatePos(bool force_update) {
  // A target that is gone, blocked input when that is checked, or the shared switch each hide the
  // tip. They are tested again on each call, so it can come back by itself.
  const bool visible = _target && (!_check_input || UIManager::IsCanInput(_target->sceneObject())) && _show_arrow2;
  _arrow_visible = visible;
  if (_show_text) SetActive("box", visible);
  if (_show_eft && _eft_t) _eft_t->SetActive(visible);
  if (_move_rt) _move_rt->SetActive(false);
  if (_bg) _bg->SetActive(false);
  if (!visible) return;
  const Vector3 position = _target->Position();
  if (force_update || position != _last_pos) {
    _last_pos = position;
    const Bounds box = rect_ext::CalculateRelativeRectTransformBounds(*_root->transform(), *_target);
    if (_show_text && _box_rt) {
      const Vector2 pivot = _box_rt->Pivot();
      const Vector2 size{box.size.x, box.size.y};
      // The pivot is mirrored to find the target's edge. For a target with minimum (100, 50) and
      // size (80, 40), the left arrow's pivot (0, 0.5) gives (180, 70), the middle of the right
      // edge, and the box extends to the right from there.
      const Vector2 place{box.min().x + (1 - pivot.x) * size.x, box.min().y + (1 - pivot.y) * size.y};
      _box_rt->SetAnchoredPosition(place);
      StartTask("MoveArrow", MoveArrow(_box_rt, place));
      if (_anim) _anim->Reset();
    }
    if (_show_eft && _eft_t) _eft_t->transform()->SetLocalPosition({box.center.x, box.center.y, 0});
  }
  // The effect is created once, when the tip is first visible with a place for it, and afterwards
  // only switched on and off with its parent.
  if (_show_eft && _eft_t && !_eft) {
    _eft = BaseMM::partical->PlayLoopEffect(ParticalDef::ID_TASK_GUIDE_ARROW, _eft_t->transform());
  }
}

Routine ArrowTipPanel::MoveArrow(Weak<RectTransform> box, Vector2 destination) {
  const Weak<PosShakeAnim> anim = _anim;
  // Keeps the place the box had reached, so the next glide continues from there. It also turns the
  // shake back on, which is off during the glide because both move the box.
  Task::SetLeave([box, anim] {
    if (box) _last_arrow_pos = box->AnchoredPosition();
    if (anim) anim->set_enabled(true);
  });
  const float start_time = AppTime::realtimeSinceStartup;
  if (anim) anim->set_enabled(false);
  // A zero vector stands for no earlier place. The caller has already put the box at its
  // destination, so the first glide has no distance to cover.
  const Vector2 start = _last_arrow_pos != Vector2{} ? _last_arrow_pos : box->AnchoredPosition();
  const float duration = glm::distance(start, destination) / kSpeed;
  for (;;) {
    const float rate = std::clamp((AppTime::realtimeSinceStartup - start_time) / duration, 0.0F, 1.0F);
    const Vector2 position = start + (destination - start) * rate;
    // With start and destination equal the duration is 0, and 0 / 0 on the first pass is not a
    // number, which clamp lets through. The box then goes straight to its destination.
    if (std::isnan(position.x) || std::isnan(position.y)) {
      box->SetAnchoredPosition(destination);
      co_return;
    }
    box->SetAnchoredPosition(position);
    if (rate >= 1) co_return;
    co_yield 0;
  }
}

// The girl tip.

GirlTipPanel::GirlTipPanel()
    : MyPanel2({.tree = "guide_dialog",
                .depth = PanelDepth::Delay,
                .mode = ShowMode::Modal,
                .effect = ShowEffect::GirlTipPanel,
                .effect_use_real_time = true,
                .uncheck_show_hide_time = true}) {}

void GirlTipPanel::ShowTip(std::string text) {
  _msg = std::move(text);
  Show();
}

void GirlTipPanel::SetAsMainUI() { set_depth(PanelDepth::MainUI_Float); }

void GirlTipPanel::SetAsEffect() {
  // Its background is none already.
  _mode = ShowMode::Effect;
  set_mouseEnabled(false);
}

// The message draws nothing from a model: a showing switches the arrow tips off and starts its lines from the first.
void GirlTipPanel::OnShow() {
  ArrowTipPanel::SetShowArrow(false);
  _infos.clear();
  for (std::string& line : Split(_msg, '|')) _infos.push_back(std::move(line));
  ShowFirstLine();
}

void GirlTipPanel::ShowFirstLine() {
  // Reached when the last line has been clicked away; this is how the dialog closes.
  if (_infos.empty()) return PlayHide();
  std::string line = _infos[0];
  // A line reads "name:text", and anything after a second colon is dropped. "Amy:Hello {0}:x"
  // shows "Hello " with the picture name ending in "amy". A line without a colon is shown whole
  // and keeps the current picture.
  if (const size_t colon = line.find(':'); colon != std::string::npos) {
    const std::string name = line.substr(0, colon);
    const size_t end = line.find(':', colon + 1);
    std::string text = line.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    SetRawImage("npc", std::string(kPicturePrefix) + (name.empty() ? "a" : ToLower(name)));
    // A designer's line is no format: only the placeholder is replaced, so a stray brace shows as it is.
    line = Replace(text, "{0}", "");
  }
  if (_text) _text->set_text(line);
}

bool GirlTipPanel::ProcessDefaultClick(const std::string& /*id*/) {
  // A click that arrives after the last line is still accepted, but there is nothing left to
  // remove.
  if (_infos.empty()) return true;
  _infos.RemoveAt(0);
  ShowFirstLine();
  return true;
}

}  // namespace dravik::task_guide
