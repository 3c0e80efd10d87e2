/*
 * Animates looks that follow a Toggle's value. ToggleAnim and ToggleChangeState listen to
 * onValueChanged, while ToggleSlider listens to OnPlayEffectEvent, which also brings a duration.
 * Each adds its handler in OnEnable and removes it in OnDisable. ToggleAnim and ToggleSlider keep
 * their progress in fields that OnUpdate advances until the run is over.
 */
#include "ui/widgets/controls/toggle_anims.h"

#include "platform/canvas/canvas_group.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/core/record_io.h"

namespace dravik {
namespace {

constexpr float kStateFadeSeconds = 0.1F;

}  // namespace

REGISTER_COMPONENT(ToggleAnimConfig);
REGISTER_COMPONENT(ToggleAnim);
REGISTER_COMPONENT(ToggleChangeState);
REGISTER_UI_COMPONENT(47, ToggleSlider);

// Requires a Toggle on the same object that already has its group, and a ToggleAnimConfig on that
// group's object. Rate 1 then shows the look of the current value without a run.
void ToggleAnim::OnEnable() {
  UIBehaviour::OnEnable();
  _time_start.reset();
  _toggle = GetComponent<Toggle>();
  _config = _toggle->group()->GetComponent<ToggleAnimConfig>();
  _toggle->onValueChanged.Add(this, &ToggleAnim::OnValueChanged);
  SetAnimation(1);
}

void ToggleAnim::OnDisable() {
  UIBehaviour::OnDisable();
  if (_toggle) _toggle->onValueChanged.Remove(this, &ToggleAnim::OnValueChanged);
}

void ToggleAnim::OnValueChanged(bool is_on) {
  // Every change restarts the clock, so a run begins at the look of the opposite value.
  _time_start = HostClock::Time();
  if (is_on && _config->move_to_last) transform()->SetAsLastSibling();
}

void ToggleAnim::OnUpdate() {
  if (!_time_start) return;
  const float passed = HostClock::Time() - *_time_start;
  // By the time, not the rate: some curves pass 1 on their way.
  if (passed >= _config->duration) _time_start.reset();
  SetAnimation(easing::EaseUtils::GetRate(passed, _config->duration, _config->ease_type));
}

void ToggleAnim::SetAnimation(float rate) {
  const ToggleAnimConfig& config = *_config;
  // The share of the on look. Turning off plays the curve backwards: at rate 0.25 it is 0.75,
  // which puts a scale between 1 and 1.2 at 1.15.
  const float on = _toggle->isOn() ? rate : 1 - rate;
  const Weak<CanvasGroup> group = GetComponent<CanvasGroup>();
  if (config.change_alpha && group) group->alpha = Lerp(config.alpha1, config.alpha2, on);
  if (config.change_scale) transform()->SetLocalScale({Vector2(Lerp(config.scale1, config.scale2, on)), 1});
  if (config.move_type == ToggleMoveAxis::None) return;
  // Read first because one axis is replaced and the other must keep its value.
  Vector2 position = OwnRect().AnchoredPosition();
  (config.move_type == ToggleMoveAxis::Horz ? position.x : position.y) = Lerp(config.pos1, config.pos2, on);
  OwnRect().SetAnchoredPosition(position);
}

void ToggleChangeState::OnEnable() {
  UIBehaviour::OnEnable();
  if (!toggle) return;
  toggle->onValueChanged.Add(this, &ToggleChangeState::ShowValue);
  ShowValue(toggle->isOn());
}

void ToggleChangeState::OnDisable() {
  if (toggle) toggle->onValueChanged.Remove(this, &ToggleChangeState::ShowValue);
  UIBehaviour::OnDisable();
}

void ToggleChangeState::ShowValue(bool is_on) {
  // The off look is captured once, before this component has changed anything. Captured again
  // later, it could pick up the on look, and the off look would be lost.
  if (!_graphic) {
    _graphic = graphic();
    _save_color = _graphic->color();
    _save_alpha = _graphic->canvasRenderer().alpha();
  }
  if (changType == ChangType::ChangAlpha) {
    _graphic->CrossFadeAlpha(is_on ? targetAlpha : _save_alpha, kStateFadeSeconds, true);
  } else {
    // The colour switches at once, unlike the alpha above, which fades.
    _graphic->set_color(is_on ? TextStyleUtils::GetColor(targetColorId) : _save_color);
  }
}

void ToggleSlider::OnEnable() {
  UIBehaviour::OnEnable();
  _toggle = GetComponent<Toggle>();
  _toggle->OnPlayEffectEvent.Add(this, &ToggleSlider::OnPlayEffect);
  _is_playing = false;
  _cur_rate = _toggle->isOn() ? 1 : 0;
  UpdateLook();
}

void ToggleSlider::OnDisable() {
  if (_toggle) _toggle->OnPlayEffectEvent.Remove(this, &ToggleSlider::OnPlayEffect);
  _toggle = nullptr;
  _is_playing = false;
  UIBehaviour::OnDisable();
}

void ToggleSlider::OnPlayEffect(bool is_on, float duration) {
  _is_playing = true;
  _target_rate = is_on ? 1 : 0;
  // Speed is in rate per second: a duration of 0.1 gives 10. A duration of 0 jumps to the target,
  // and the next OnUpdate draws it.
  _speed = duration > 0 ? 1 / duration : 0;
  if (duration <= 0) _cur_rate = _target_rate;
}

void ToggleSlider::OnUpdate() {
  if (!_is_playing) return;
  const float step = HostClock::DeltaTime() * _speed;
  // Moves towards the target by at most one step: from 0.3 to a target of 1 with a step of 0.16
  // gives 0.46. The last step lands exactly on the target, so the comparison below can end the
  // run. A change midway continues from the present rate.
  _cur_rate = Clamp(_target_rate, _cur_rate - step, _cur_rate + step);
  _is_playing = _cur_rate != _target_rate;
  UpdateLook();
}

void ToggleSlider::UpdateLook() {
  if (move_bar) {
    const float width = move_bar->Size().x;
    const float track = move_bar->sceneObject()->Parent()->rectTransform()->Size().x;
    // The knob travels the track less its own width: a track of 100, a knob of 30 and a rate of
    // 0.5 give an offset of 35. A knob wider than its track stays at 0.
    move_bar->DockToSide(0, false, _cur_rate * std::max(0.0F, track - width), width);
  }
  if (size_bar) size_bar->SetLocalScale({_cur_rate, 1, 1});
  if (alpha_bar) alpha_bar->set_alpha(_cur_rate);
}

void ToggleSlider::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  saver.WriteComponent(move_bar);
  saver.WriteComponent(size_bar);
  saver.WriteComponent(alpha_bar);
}

// The parts must be read in the order in which Save writes them.
void ToggleSlider::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  move_bar = loader.ReadComponentAs<RectTransform>();
  size_bar = loader.ReadComponentAs<RectTransform>();
  alpha_bar = loader.ReadComponentAs<CanvasRenderer>();
}

void ToggleSlider::Clear() {
  move_bar = size_bar = nullptr;
  alpha_bar = nullptr;
}

}  // namespace dravik
