/*
 * Carries component callbacks and widget events to a handler. The listener forwards to the one
 * handler it owns, and tells old and new handlers of a change, so that one bound late still learns
 * that the listener is enabled. The pointer and drag components are sources of such events. A drag
 * keeps one data object from begin to end, which ties its three events together.
 */
#include "ui/widgets/events/ui_event_listener.h"

#include "ui/framework/tree/ui_registry.h"

namespace dravik {

REGISTER_COMPONENT(UIEventListener);
REGISTER_COMPONENT(PointerEventHandler);
REGISTER_UI_COMPONENT(56, DragEventHandler);

void UIEventListener::SetHandler(Ref<IUIEventHandler> handler) {
  if (handler == _handler) return;
  // Taken out first: it may unbind itself, or free the object, while it is told.
  if (const Ref<IUIEventHandler> old = std::exchange(_handler, nullptr)) {
    if (_has_enable) old->HandleEvent(*this, UIEvent::OnDisable, nullptr);
    old->HandleEvent(*this, UIEvent::OnDestroy, nullptr);
  }
  _handler = std::move(handler);
  if (_has_enable) HandleEvent(*this, UIEvent::OnEnable, nullptr);
}

void UIEventListener::HandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) {
  // The local reference keeps the handler alive until the call returns, even if it unbinds itself.
  if (const Ref<IUIEventHandler> handler = _handler) handler->HandleEvent(sender, type, data);
}

void UIEventListener::OnEnable() {
  UIBehaviour::OnEnable();
  _has_enable = true;
  HandleEvent(*this, UIEvent::OnEnable, nullptr);
}

void UIEventListener::OnDisable() {
  // Lowered before the handler is told: if it unbinds itself in reply, `SetHandler` sends destroy
  // without a second disable.
  _has_enable = false;
  HandleEvent(*this, UIEvent::OnDisable, nullptr);
  UIBehaviour::OnDisable();
}

void UIEventListener::OnDestroy() { SetHandler(nullptr); }

void UIEventListener::OnUpdate() {
  if (const Ref<IUIEventHandler> handler = _handler) handler->HandleUpdate();
}

void DragEventHandler::OnBeginDrag(PointerEventData& event) {
  _drag_data = New<DragEventData>();
  _drag_data->size = OwnRect().Size();
  _drag_data->start_pos = event.position;
  Report(UIEvent::BeginDrag, event, _drag_data);
}

void DragEventHandler::OnDrag(PointerEventData& event) {
  if (!_drag_data) return;
  _drag_data->delta = event.delta;
  // From (0, 0), a move to (6, 8) is exactly 10 away and can still click; (9, 9), about 12.7 away,
  // cannot. Moving back does not restore the click.
  if (glm::distance(event.position, _drag_data->start_pos) > cancel_click_dist) event.eligibleForClick = false;
  Report(UIEvent::Drag, event, _drag_data);
}

void DragEventHandler::OnEndDrag(PointerEventData& event) {
  if (!_drag_data) return;
  _drag_data->delta = event.delta;
  Report(UIEvent::EndDrag, event, std::exchange(_drag_data, nullptr));
}

void DragEventHandler::Report(std::string_view type, PointerEventData& event, Ref<DragEventData> drag) {
  drag->cur_pos = event.position;
  const Ref<UIEventData>& data = GetUIEventData();
  // Points at the caller's event, so receivers must not keep it past the call.
  data->pointerEventData = &event;
  data->drag_data = std::move(drag);
  FireBroadcastEvent(type, data);
}

}  // namespace dravik
