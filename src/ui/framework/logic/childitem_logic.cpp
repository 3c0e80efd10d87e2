/*
 * Turns the events that a listener on one object receives into hook calls. `Bind` makes the logic
 * the listener's handler; events then arrive in `OnHandleEvent`, which filters them and notes the
 * sender and data, and `Dispatch` picks the hook by type. Showing and hiding raise a flag shared
 * by all items, which `LateUpdate` turns into a single event.
 */
#include "ui/framework/logic/childitem_logic.h"

#include "base/system/scope_exit.h"
#include "platform/scene/scene_object.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/events/event_data.h"
#include "ui/widgets/events/ui_event_listener.h"

namespace dravik {

void ChilditemLogic::Bind(const Weak<SceneObject>& go) {
  // Bound elsewhere, it moves: the old object's events would still reach it, and its hiding hide the logic.
  if (_go2 && _go2 != go) {
    if (const Weak<UIEventListener> old = _go2->GetComponent<UIEventListener>();
        old && old->GetHandler().get() == this) {
      // Only a listener that still points here is cleared: another logic may have been bound to
      // the old object since, and has to keep its events.
      old->SetHandler(nullptr);
    }
  }
  // Set before the handler, because an active object shows the logic at once and its hooks may ask
  // for `sceneObject()`.
  _go2 = go;
  Weak<UIEventListener> listener = go->GetComponent<UIEventListener>();
  if (!listener) listener = go->AddComponent<UIEventListener>();
  listener->SetHandler(Ref<ChilditemLogic>(this));
}

void ChilditemLogic::LateUpdate() {
  if (!_visible_changed) return;
  // Cleared before the event goes out, so that an item shown or hidden by one of its listeners is
  // told by the next `LateUpdate` rather than lost.
  _visible_changed = false;
  VisibleChangeEvent.InvokeGuarded();
}

void ChilditemLogic::PostShow() {
  _visible_changed = true;
  AttachShownListeners();
}

void ChilditemLogic::PostHide() {
  _visible_changed = true;
  DetachShownListeners();
}

void ChilditemLogic::OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) {
  if (type == UIEvent::OnEnable || type == UIEvent::OnDisable || type == UIEvent::OnDestroy ||
      type == UIEvent::InitComp) {
    return;
  }
  // Events of a hidden item are dropped, so hooks for input run only while it is visible.
  if (!Visible()) return;
  const ScopedValue current_sender(_cur_sender, &sender);
  const ScopedValue current_data(_cur_event_data, data);
  // The name is copied, so the id stays valid even if a hook destroys the sender.
  Dispatch(type, std::string(sender.name()), data);
}

void ChilditemLogic::Dispatch(std::string_view type, const std::string& id, const Ref<UIEventData>& data) {
  if (type == UIEvent::Click) {
    // Listeners hear both sides of a click; by `ClickEnd` the hook may already have hidden the
    // item. A change is told once, before its hook.
    InputEvent.InvokeGuarded(ChilditemInputType::ClickStart, _cur_sender);
    RunClick(id);
    InputEvent.InvokeGuarded(ChilditemInputType::ClickEnd, _cur_sender);
  } else if (type == UIEvent::Repeat) {
    OnRepeat(id);
  } else if (type == UIEvent::Hold) {
    // Both ends of a hold come as the same type, and `value1` tells them apart.
    OnHold(id, data->value1 == UIEvent::kHoldStart);
  } else if (type == UIEvent::Down) {
    OnDown(id);
  } else if (type == UIEvent::Up) {
    // True if the pointer was released where it was pressed; without pointer data it is false.
    OnUp(id, data->pointerEventData && rect_ext::EndsWhereItBegan(*data->pointerEventData));
  } else if (type == UIEvent::PreChange) {
    OnPreChange(id);
  } else if (type == UIEvent::Change) {
    InputEvent.InvokeGuarded(ChilditemInputType::Change, _cur_sender);
    OnChange(id);
  } else if (type == UIEvent::ScrollReachEdge) {
    OnScrollReachEdge(id, data->data.To<MoveDirection>());
  } else if (type == UIEvent::ScrollStart) {
    OnScrollStart(id);
  } else if (type == UIEvent::ScrollStop) {
    OnScrollStop(id);
  } else if (type == UIEvent::CountDownEnd) {
    OnCountDownEnd(id);
  } else if (type == UIEvent::BeginDrag) {
    OnBeginDrag(id);
  } else if (type == UIEvent::Drag) {
    OnDrag(id);
  } else if (type == UIEvent::EndDrag) {
    OnEndDrag(id);
  } else if (type == UIEvent::Drop) {
    OnDrop(data->go1, _cur_sender->sceneObject());
  } else if (type == UIEvent::OnRectChange) {
    OnRectChange();
  }
}

}  // namespace dravik
