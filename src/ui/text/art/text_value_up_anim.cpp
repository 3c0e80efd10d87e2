/*
 * Counts a text up to the number it held. `PlayAnim` reads the target, `OnUpdate` writes the
 * steps, and `StopAnim` writes the exact target.
 */
#include "ui/text/art/text_value_up_anim.h"

#include "platform/host/clock.h"

namespace dravik {

REGISTER_COMPONENT(TextValueUpAnim);

void TextValueUpAnim::PlayAnim() {
  // A restart during a run would take a half-counted number as the target.
  if (_is_play) return;
  _text = GetComponent<ITextOwner>();
  _final_value = TryParse<int32_t>(_text->text()).value_or(0);
  _time_start = HostClock::Time();
  _is_play = true;
}

void TextValueUpAnim::StopAnim() {
  if (std::exchange(_is_play, false) && _text) _text->set_text(ToText(_final_value));
}

void TextValueUpAnim::OnEnable() {
  UIBehaviour::OnEnable();
  PlayAnim();
}

void TextValueUpAnim::OnDisable() {
  StopAnim();
  UIBehaviour::OnDisable();
}

void TextValueUpAnim::OnUpdate() {
  if (!_is_play) return;
  // A target of 200 over 2 seconds shows 50 after 0.5. A duration of 0 ends at once.
  const float rate = duration > 0 ? (HostClock::Time() - _time_start) / duration : 1;
  if (rate >= 1) StopAnim();
  else _text->set_text(ToText(_final_value * rate, format));
}

}  // namespace dravik
