/*
 * Handles presses on buttons that exist only while the template is being built. Pointer down
 * therefore just stores the position and asks for a rebuild, during which the builder finds the
 * button and fills in its id and bounds; the repeat and up events work with those. Clicks
 * elsewhere toggle the graphic through `Set`, which an item passes on to its list.
 */
#include "ui/widgets/light/light_button.h"

#include "platform/host/clock.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/light/light_list.h"

namespace dravik {
namespace {

constexpr float kClickSpacingSeconds = 0.2F;

}  // namespace

REGISTER_COMPONENT(LightButton);

void LightButton::SetDirect(bool value) {
  if (SetProperty(_is_on, value)) SetGraphicDirty();
}

void LightButton::FireClick(const Ref<PointerEventData>& pointer, std::string click_id) {
  // A click within the cool-down is dropped, not delayed.
  if (HostClock::Time() < _time_next_click) return;
  _time_next_click = HostClock::Time() + kClickSpacingSeconds;
  const Ref<UIEventData>& event = GetUIEventData();
  event->pointerEventData = pointer;
  event->str1 = std::move(click_id);
  FireBroadcastEvent(UIEvent::Click, event);
}

void LightButton::OnPointerDown(PointerEventData& event) {
  const Optional<Vector2> point = rect_ext::GetLocalPos(event, OwnRect());
  if (!has_button() || !point) return;
  event.fastRepeat = true;
  _press_info = PressInfo{.state = PressState::Start, .start_pos = *point};
  SetGraphicDirty();
}

void LightButton::OnPointerRepeat(PointerEventData& event) {
  // Until a build has found a button there are no bounds to test.
  if (!_press_info || _press_info->state != PressState::Keep) return;
  const Optional<Vector2> point = rect_ext::GetLocalPos(event, OwnRect());
  // Sliding off the button releases it and sliding back presses it again; a rebuild is requested
  // only on such a change.
  if (SetProperty(_press_info->is_press, point && _press_info->keep_bd.Contains(Vector3(*point, 0)))) SetGraphicDirty();
}

void LightButton::OnPointerUp(PointerEventData& event) {
  // The id has to be read before the press is reset.
  const std::string button_id = _press_info ? _press_info->press_id() : "";
  _press_info.reset();
  if (button_id.empty()) return;
  SetGraphicDirty();
  // Keeps the release from also counting as a click on the graphic, which would toggle it.
  event.eligibleForClick = false;
  FireClick(&event, button_id);
}

void LightButton::OnPointerClick(PointerEventData& event) {
  if (event.button != InputButton::Left || !has_init()) return;
  // The selection is settled first, so that receivers of the click see the new state.
  Set(!_is_on, true);
  FireClick(&event, "");
}

void LightButton::Clear() {
  LightGraphic::Clear();
  _is_on = false;
  _press_info.reset();
}

void LightItem::Init(Weak<LightList> list) {
  SetDirect(false);
  _list = std::move(list);
}

void LightItem::OnInitState() {
  LightButton::OnInitState();
  OwnState().set_useContentSize(UseContentSize::Both);
}

void LightItem::Set(bool value, bool is_click) {
  if (value == isOn()) return;
  // The item leaves its own state alone here, since the list may refuse the change.
  if (_list) _list->SelectItem(this, value, is_click);
  else SetDirect(value);
}

void LightItem::Clear() {
  LightButton::Clear();
  _list = nullptr;
  set_data({});
  // What a fly-in leaves behind.
  OwnRect().SetLocalScale(Vector3(1));
  OwnState().set_keepSide(KeepSide::None);
}

}  // namespace dravik
