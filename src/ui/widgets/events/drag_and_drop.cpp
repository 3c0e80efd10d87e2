/*
 * Passes drags on to static events, so one subscription hears of every object. Moves and ends are
 * reported only between a begin and its end.
 */
#include "ui/widgets/events/drag_and_drop.h"

#include "ui/framework/tree/ui_registry.h"

namespace dravik {

REGISTER_UI_COMPONENT(41, Dragable);
REGISTER_UI_COMPONENT(42, Dropable);
/// Files name the class by either id.
[[maybe_unused]] static const bool g_second_id = UIRegistry::AddCustomType<Dragable>(57);

void Dragable::OnBeginDrag(PointerEventData& event) {
  _is_drag = true;
  OnBeginDragEvent.Invoke(*this, event);
}

void Dragable::OnDrag(PointerEventData& event) {
  if (_is_drag) OnDragEvent.Invoke(*this, event);
}

void Dragable::OnEndDrag(PointerEventData& event) {
  // The flag is cleared before the listeners run, so a nested or repeated end is not reported
  // twice.
  if (std::exchange(_is_drag, false)) OnEndDragEvent.Invoke(*this, event);
}

}  // namespace dravik
