#include "ui/widgets/controls/button.h"

#include "ui/framework/tree/ui_registry.h"

namespace dravik {

REGISTER_UI_COMPONENT(17, Button);

void Button::Press(Ref<PointerEventData> pointer) {
  if (!TakesInput()) return;
  if (DelayInvokeTime == 0) ClickInvoke(pointer);
  else StartRoutine(ClickAt(HostClock::UnscaledTime() + DelayInvokeTime, std::move(pointer)));
}

Routine Button::ClickAt(float time, Ref<PointerEventData> pointer) {
  while (HostClock::UnscaledTime() < time) co_yield 0;
  ClickInvoke(pointer);
}

void Button::ClickInvoke(const Ref<PointerEventData>& pointer) {
  const Ref<Button> pin = this;
  const Weak<Button> this_use = this;
  onClick.Invoke();
  // A handler may close the panel and open one that takes this very node from the pool: that one was not clicked.
  const bool is_reused = !this_use && IsActive();
  if (!is_reused) FireClick(pointer);
}

void Button::OnPointerClick(PointerEventData& event) {
  if (event.button == InputButton::Left) Press(&event);
}

void Button::OnPointerRepeat(PointerEventData& event) {
  if (!TakesInput(event)) return;
  const Weak<Button> this_use = this;
  onRepeat.Invoke();
  if (this_use) FireBroadcastEvent(UIEvent::Repeat);
}

void Button::OnSubmit(BaseEventData& event) {
  Press(nullptr);
  if (!TakesInput()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartRoutine(RefreshAt(HostClock::UnscaledTime() + fadeDuration));
}

Routine Button::RefreshAt(float time) {
  while (HostClock::UnscaledTime() < time) co_yield 0;
  DoStateTransition(currentSelectionState(), false);
}

void Button::Clear() {
  Selectable::Clear();
  onClick.Clear();
  onRepeat.Clear();
  DelayInvokeTime = 0;
}

}  // namespace dravik
