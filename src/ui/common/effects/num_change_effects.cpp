/*
 * Animates experience bars and counters from the value they show to a new one, timing each slide
 * by real time. Each component owns a task that its per-frame update advances; new values are
 * recorded in fields first, and the task then draws the steps between old and new. The settled
 * state is drawn by the task's leave action, so a run that is cut short also ends on a whole state
 * and not on a middle step.
 */
#include "ui/common/effects/num_change_effects.h"

#include "core/time/app_time.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/effects/clip_slider.h"

namespace dravik {

REGISTER_COMPONENT(ExpChangeEffect);
REGISTER_COMPONENT(NumChangeEffect);
REGISTER_COMPONENT(NumChangeEffect2);

namespace {

constexpr float kSlideSeconds = 0.3F;

/// Of real time, not slowed or sped up with the game.
float RateSince(float start, float seconds) {
  // A duration of zero counts as finished, which avoids the division and ends the callers' loops
  // on their first pass. Those loops draw before they test the rate, so the step at exactly 1 is
  // drawn too.
  return seconds > 0 ? std::clamp((AppTime::realtimeSinceStartup - start) / seconds, 0.0F, 1.0F) : 1.0F;
}

/// A full bar stays just below the next level. A level that needs nothing, past the last row of its table, slides as
/// its start, though it shows full.
double ExpValue(const LevelExpInfo& info) {
  // Level and progress become one number that can be interpolated: level 3 with 50 of 200 gives
  // 3.25. A full 200 of 200 gives 3.9999, since 4.0 would read as an empty level 4.
  const double fraction = info.need_value > 0 ? static_cast<double>(info.cur_value) / info.need_value : 0;
  return info.cur_level + std::min(fraction, 0.9999);
}

float FillOf(const LevelExpInfo& info) {
  return info.need_value > 0 ? static_cast<float>(info.cur_value) / static_cast<float>(info.need_value) : 1.0F;
}

std::string ExpText(const LevelExpInfo& info) {
  // Both conditions are needed: at the top level, a bar that is only partly filled still shows its
  // numbers.
  if (FillOf(info) >= 1 && info.cur_level >= info.max_level) return "MAX";
  return Format("{0}/{1}", info.cur_value, info.need_value);
}

}  // namespace

void ExpChangeEffect::init() {
  // The task doubles as the mark that the parts have been looked up, so further calls change
  // nothing.
  if (m_task) return;
  m_task = New<Task>(false);
  beforeexpgo = mygui_ext::FindChild(sceneObject(), "now_slider");
  afterexpgo = mygui_ext::FindChild(sceneObject(), "after_slider");
  percentgo = mygui_ext::FindChild(sceneObject(), "percent");
}

void ExpChangeEffect::ShowBar(const Weak<SceneObject>& bar, const Ref<LevelExpInfo>& info) const {
  if (!bar) return;
  bar->SetActive(true);
  if (const Weak<ClipSlider> slider = bar->GetComponent<ClipSlider>()) slider->SetValue(FillOf(*info));
}

void ExpChangeEffect::updateview(const Ref<LevelExpInfo>& beforegoInfo, const Ref<LevelExpInfo>& aftergoInfo) {
  for (const auto& bar : {beforeexpgo, afterexpgo}) {
    if (bar) bar->SetActive(false);
  }
  // The states are kept on the bar objects as a record of what was last drawn. The next slide
  // starts from them, and getoldAfterInfo reads the same record.
  if (beforeexpgo) mygui_ext::SetData(beforeexpgo, beforegoInfo);
  if (afterexpgo) mygui_ext::SetData(afterexpgo, aftergoInfo);
  // A state not given is not drawn: the planned bar waits for its state, and a missing state of now leaves both off.
  if (m_afterInfo && aftergoInfo) {
    ShowBar(beforeexpgo, beforegoInfo);
    ShowBar(afterexpgo, aftergoInfo);
    if (percentgo) mygui_ext::SetText(percentgo, ExpText(*aftergoInfo));
  } else if (beforegoInfo) {
    ShowBar(beforeexpgo, beforegoInfo);
    if (percentgo) mygui_ext::SetText(percentgo, ExpText(*beforegoInfo));
  }
}

void ExpChangeEffect::playEffect(const Ref<LevelExpInfo>& beforegoInfo, const Ref<LevelExpInfo>& aftergoInfo) {
  init();
  // Stop before the new states are stored: the leave action draws m_beforeInfo and m_afterInfo,
  // and with the new ones already in place it would record them as drawn, leaving nothing to
  // slide.
  if (m_task->IsRunning()) m_task->Stop();
  m_beforeInfo = beforegoInfo;
  m_afterInfo = aftergoInfo;
  m_task->Start(anieffect());
}

Ref<LevelExpInfo> ExpChangeEffect::getoldAfterInfo() const {
  return afterexpgo ? mygui_ext::GetData(afterexpgo).As<LevelExpInfo>() : nullptr;
}

Routine ExpChangeEffect::anieffect() {
  Task::SetLeave({this, [this] { updateview(m_beforeInfo, m_afterInfo); }});
  // A bar with no state shown, or given none, does not slide.
  const Ref<LevelExpInfo> old_before = beforeexpgo ? mygui_ext::GetData(beforeexpgo).As<LevelExpInfo>() : nullptr;
  // Read before the first slide, because each of its frames records m_afterInfo on this bar; read
  // later, the old state would be lost and the second slide skipped.
  const Ref<LevelExpInfo> old_after = afterexpgo ? mygui_ext::GetData(afterexpgo).As<LevelExpInfo>() : nullptr;
  // Each frame shows the state that the slide has reached: the target's need on the target's level.
  const auto slide = [](const LevelExpInfo& from, const LevelExpInfo& to, double v) {
    const auto level = static_cast<int32_t>(std::floor(v));
    // Levels other than the target's use the need of the start. From level 3 with 50/200 to level
    // 5 with 30/300, the value runs from 3.25 to 5.1: at 4.5 it shows level 4 with 100/200, and
    // from 5.0 on the need is 300.
    const int32_t need = level == to.cur_level ? to.need_value : from.need_value;
    const auto value = RoundToInt((v - level) * need);
    return New<LevelExpInfo>(value, need, level, to.max_level);
  };
  if (old_before && m_beforeInfo && !old_before->is_same(m_beforeInfo)) {
    const double from = ExpValue(*old_before);
    const double to = ExpValue(*m_beforeInfo);
    for (const float start = AppTime::realtimeSinceStartup;; co_yield 0) {
      const float rate = RateSince(start, kSlideSeconds);
      updateview(slide(*old_before, *m_beforeInfo, from + (to - from) * rate), m_afterInfo);
      if (rate >= 1) break;
    }
  }
  // Returning here still draws the final states, through the leave action.
  if (!old_after || !m_afterInfo || old_after->is_same(m_afterInfo)) co_return;
  const double from = ExpValue(*old_after);
  const double to = ExpValue(*m_afterInfo);
  for (const float start = AppTime::realtimeSinceStartup;; co_yield 0) {
    const float rate = RateSince(start, kSlideSeconds);
    updateview(m_beforeInfo, slide(*old_after, *m_afterInfo, from + (to - from) * rate));
    if (rate >= 1) break;
  }
}

void NumChangeEffect::FindParts() {
  // set_Value may come before OnStart, so both call this. Without the flag, the later call would
  // hide the markers of a roll already under way.
  if (m_found) return;
  m_found = true;
  m_curtext = mygui_ext::FindChild(sceneObject(), "Text");
  m_upGo = mygui_ext::FindChild(sceneObject(), "up");
  m_downGO = mygui_ext::FindChild(sceneObject(), "down");
  for (const auto& marker : {m_upGo, m_downGO}) {
    if (marker) marker->SetActive(false);
  }
}

void NumChangeEffect::set_Value(int32_t value) {
  FindParts();
  if (!CanChange && m_curtext) mygui_ext::SetText(m_curtext, value);
  // Stopping comes before the fields change, since the leave action settles them on the old target
  // and clears CanChange. If a roll from 10 to 20 is interrupted by 35, the counter settles on 20,
  // and the next update starts a roll from 20 to 35.
  if (m_task->IsRunning()) m_task->Stop();
  m_before = m_num;
  m_num = value;
  CanChange = true;
}

void NumChangeEffect::OnUpdate() {
  m_task->Update();
  if (CanChange && !m_task->IsRunning() && m_num != m_before) m_task->Start(Roll(m_num));
}

Routine NumChangeEffect::Roll(int32_t target) {
  Task::SetLeave({this, [this, target] {
    CanChange = false;
    if (m_curtext) mygui_ext::SetText(m_curtext, target);
    // With both fields equal, OnUpdate finds no difference and starts no further roll.
    m_before = m_num = target;
    for (const auto& marker : {m_upGo, m_downGO}) {
      if (marker) marker->SetActive(false);
    }
  }});
  if (m_upGo) m_upGo->SetActive(m_before < target);
  if (m_downGO) m_downGO->SetActive(m_before >= target);
  const int32_t from = m_before;
  for (const float start = AppTime::realtimeSinceStartup;; co_yield 0) {
    const float rate = RateSince(start, 1);
    // The product is computed in double, so the last step lands exactly on the target even above
    // 16,777,216, where float no longer holds every whole number.
    if (m_curtext) mygui_ext::SetText(m_curtext, from + TruncToInt(rate * (static_cast<double>(target) - from)));
    if (rate >= 1) break;
  }
}

void NumChangeEffect2::set_Value(int32_t value) {
  m_before = m_num;
  m_num = value;
  if (value != m_before && CanChange) {
    m_task->Start(ShowGain());
    return;
  }
  // Moving m_before along leaves no difference behind, so OnUpdate does not play this jump as a
  // gain once CanChange is set.
  m_before = value;
  mygui_ext::SetText(sceneObject(), value);
}

void NumChangeEffect2::OnUpdate() {
  m_task->Update();
  if (CanChange && !m_task->IsRunning() && m_num != m_before) m_task->Start(ShowGain());
}

Routine NumChangeEffect2::ShowGain() {
  Task::SetLeave({this, [this] {
    CanChange = false;
    m_before = m_num;
    mygui_ext::SetText(sceneObject(), m_num);
  }});
  // If CanChange has been cleared by the time the task gets here, there is no gain to play, but
  // the leave action, set above, still writes the number.
  if (!CanChange) co_return;
  const int32_t gain = m_num - m_before;
  const auto show = [this](int32_t number, int32_t shown_gain) {
    mygui_ext::SetText(sceneObject(), Format("{0} <color={1}>+{2}</color>", number, colorstr, shown_gain));
  };
  if (add_change_time >= 1) {
    for (const float start = AppTime::realtimeSinceStartup;; co_yield 0) {
      const float rate = RateSince(start, add_change_time / 1000.0F);
      show(m_before, TruncToInt(gain * static_cast<double>(rate)));
      if (rate >= 1) break;
    }
  }
  // Draws the full gain also when add_change_time is 0 and the growing phase was skipped.
  show(m_before, gain);
  co_yield wait_time;
  for (const float start = AppTime::realtimeSinceStartup;; co_yield 0) {
    const float rate = RateSince(start, add_hide_time / 1000.0F);
    // What leaves the plus enters the number, so their sum stays constant: going from 100 to 130,
    // the halfway frame shows 115 and +15, the last one 130 and +0.
    const int32_t drained = TruncToInt(gain * static_cast<double>(rate));
    show(m_before + drained, gain - drained);
    if (rate >= 1) break;
  }
}

}  // namespace dravik
