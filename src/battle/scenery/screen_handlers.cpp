#include "battle/scenery/screen_handlers.h"

#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "ui/framework/rect_ext.h"

namespace dravik {
namespace {

constexpr float kZoomPerScreenWidth = 5;

bool IsPlainPress(const PointerEventData& event) {
  return !event.dragging && (event.button == InputButton::Left || !Host::IsEditor());
}

}  // namespace

REGISTER_COMPONENT(TouchScreenHandler);
REGISTER_COMPONENT(ScaleScreenHandler);

void TouchScreenHandler::OnPointerClick(PointerEventData& event) {
  if (IsPlainPress(event) && !event.isHold) EventOnScreenTouch.Invoke(rect_ext::GetPositionYDown(event));
}

void TouchScreenHandler::OnPointerHold(PointerEventData& event) {
  if (IsPlainPress(event)) EventOnHoldTouch.Invoke(event);
}

void TouchScreenHandler::OnBeginDrag(PointerEventData& event) {
  if (Input::TouchCount() == 1) EventOnBeginDrag.Invoke(event);
}

void TouchScreenHandler::OnDrag(PointerEventData& event) {
  if (Input::TouchCount() == 1) EventOnScreenDrag.Invoke(event);
}

// At any count: a drag that a second finger joined must still end.
void TouchScreenHandler::OnEndDrag(PointerEventData& /*event*/) { EventOnScreenEndDrag.Invoke(); }

void ScaleScreenHandler::OnUpdate() {
  const Array<Touch>& touches = Input::Touches();
  if (touches.size() < 2) return _last_distance.reset();
  // Measured from the fingers' landing, so that the first spread counts: a wheel's one notch is nothing else.
  const float distance = glm::distance(touches[0].position, touches[1].position);
  const float change = distance - std::exchange(_last_distance, distance).value_or(distance);
  if (touches[0].phase != TouchPhase::kMoved && touches[1].phase != TouchPhase::kMoved) return;
  EventScaleScreen.Invoke(change * kZoomPerScreenWidth / Screen::Size().x);
}

}  // namespace dravik
