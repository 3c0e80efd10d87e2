/*
 * Draws what lies behind and over a summon reveal: backgrounds that hold one looping effect, and a
 * skip layer that fades to black, runs a callback under cover and fades back. The effect is
 * released on hiding, and the skip layer hides itself when its fade ends.
 */
#include "features/summon/reveal/summon_bg_panels.h"

#include "core/module/base_mm.h"
#include "platform/canvas/canvas_renderer.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/ui_utils.h"
#include "ui/framework/panel/back_key.h"
#include "util/tween/tween_utils.h"

namespace dravik {

HeroSummonBgPanel::HeroSummonBgPanel() : MyPanel2({.tree = "hero_summon_bg_panel"}) {}

// The old effect goes first, so two never loop together, and an id of 0 only stops it. `OnShow`
// resets the id, so an effect asked for before it runs does not survive.
void HeroSummonBgPanel::PlayBgEffect(int32_t effect_id) {
  BaseMM::partical->ReleaseAndForget(_partical_bg);
  _effect_id = effect_id;
  if (Visible()) UpdateUI();
}

int32_t HeroSummonBgPanel::PlayingEffect() const { return _partical_bg ? _effect_id : 0; }

void HeroSummonBgPanel::UpdateUI() {
  if (_effect_id > 0 && effect_node) {
    _partical_bg = BaseMM::partical->PlayLoopEffect(_effect_id, effect_node->transform());
  }
}

void HeroSummonBgPanel::OnShow() { _effect_id = 0; }

void HeroSummonBgPanel::OnHide() {
  _effect_id = 0;
  BaseMM::partical->ReleaseAndForget(_partical_bg);
}

EquipSummonBgPanel::EquipSummonBgPanel() { set_res_name("equip_summon_bg_panel"); }

void EquipSummonBgPanel::OnShow() { UpdateUI(); }

void EquipSummonBgPanel::OnHide() { BaseMM::partical->ReleaseAndForget(_partical_bg); }

HeroSummonSkipPanel::HeroSummonSkipPanel() : HeroSummonSkipPanel("hero_summon_skip_panel") {}

HeroSummonSkipPanel::HeroSummonSkipPanel(std::string tree)
    : MyPanel2({.tree = std::move(tree), .background = BackgroundMode::None}) {
  // Over the cards the key skips, and must not reach the summon screen below.
  BackKey::TakeWhileShown(this);
  ClickOn("btn_skip", &HeroSummonSkipPanel::Skip);
}

Ref<HeroSummonSkipPanel> HeroSummonSkipPanel::ShowSkip(Action<> skip_call_back, Action<> speedup_call_back) {
  return ShowOne<HeroSummonSkipPanel>(std::move(skip_call_back), std::move(speedup_call_back));
}

void HeroSummonSkipPanel::OnInit() {
  UIUtils::SetPanelOnUIOverLayer(this);
  const auto black = FindChild("black");
  _black = black ? black->transform()->GetOrAddComponent<CanvasRenderer>() : nullptr;
}

void HeroSummonSkipPanel::OnShow() {
  _btn_skip->SetActive(true);
  SetActive("black", false);
  _is_skip = false;
}

// Hiding the button also disarms `Skip`, so the back key cannot start a second fade during this
// one.
void HeroSummonSkipPanel::ShowFadeBlackEffect(Action<> action, float speed) {
  if (_btn_skip) _btn_skip->SetActive(false);
  StartTask("Skip", _Skip(std::move(action), speed));
}

void HeroSummonSkipPanel::OnClick(const std::string& id) {
  if (!_is_skip && _speedup_call_back) _speedup_call_back();
}

void HeroSummonSkipPanel::Skip() {
  // The button's own state is the guard: a second press finds it inactive, and the callback is not
  // started twice.
  if (!_btn_skip || !_btn_skip->IsActiveSelf()) return;
  StartTask("Skip", _Skip(_skip_call_back, 0.5F));
  _btn_skip->SetActive(false);
}

bool HeroSummonSkipPanel::OnPressBack() {
  Skip();
  return true;
}

// `speed` is the length of each fade, so a larger value is slower: with 0.5, the black is half
// opaque after 0.25. Zero or less counts as finished at once and avoids the division.
Routine HeroSummonSkipPanel::_Skip(Action<> call_back, float speed) {
  _is_skip = true;
  SetActive("black", true);
  const auto rate = [speed](float start) {
    return speed <= 0 ? 1.0F : std::clamp((TweenUtils::GetTimeNow(false) - start) / speed, 0.0F, 1.0F);
  };
  float start = TweenUtils::GetTimeNow(false);
  for (float t = 0; t < 1; t = rate(start)) {
    if (_black) _black->set_alpha(t);
    co_yield 0;
  }
  // The loop ends before drawing a rate of 1, so full black is set here, ahead of the callback's
  // changes.
  if (_black) _black->set_alpha(1);
  if (call_back) call_back();
  // Taken again so that time spent in the callback does not shorten the fade back.
  start = TweenUtils::GetTimeNow(false);
  for (float t = 0; t < 1; t = rate(start)) {
    if (_black) _black->set_alpha(1 - t);
    co_yield 0;
  }
  PlayHide();
}

EquipSummonSkipPanel::EquipSummonSkipPanel() : HeroSummonSkipPanel("equip_summon_skip_panel") {}

Ref<EquipSummonSkipPanel> EquipSummonSkipPanel::ShowSkip(Action<> skip_call_back, Action<> speedup_call_back) {
  return ShowOne<EquipSummonSkipPanel>(std::move(skip_call_back), std::move(speedup_call_back));
}

}  // namespace dravik
