/*
 * Turns the events of widgets into calls of the view's hooks. `OnHandleEvent` filters an event and
 * keeps its sender and data in shared fields, which the hooks read, then `Dispatch` picks the hook
 * by type. A click goes further: its id may be translated, then `RunClick` tries the routes by
 * data, the routes by id, the default click and at last `OnClick`. The listeners of `RefreshOn`
 * share one owner, which lets them be heard only while the view is shown.
 */
#include "core/event/my_event.h"
#include "core/log/log.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/toggle.h"

namespace dravik {
namespace {

void RaiseInput(InputType type, const Weak<UIBehaviour>& sender) {
  Guarded([&] { UILogic::InputEvent.Invoke(type, sender); });
}

/// Lets the listeners it owns be heard only while its view is shown.
class ShownListenerOwner : public Object, public IMyEventHandler {
 public:
  explicit ShownListenerOwner(UILogicHooks* view) : _view(view) {}
  bool IsAlive() const override { return static_cast<bool>(_view); }
  bool CanReceive() const override { return _view && _view->Visible(); }

 private:
  // Weak, since the view itself holds this owner in `_shown_listeners`; a strong reference back
  // would keep both alive for good.
  Weak<UILogicHooks> _view;
};

}  // namespace

void UILogic::OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) {
  if (type == UIEvent::OnEnable || type == UIEvent::OnDisable || type == UIEvent::OnDestroy) return;
  if (!Visible() && type != UIEvent::InitComp) return;
  const ScopedValue current_sender(_cur_sender, &sender);
  const ScopedValue current_data(_cur_event_data, data);
  // A copy, since a hook may rename the widget or free it.
  Dispatch(type, std::string(sender.name()), data);
}

void UILogic::Dispatch(std::string_view type, const std::string& id, const Ref<UIEventData>& data) {
  if (type == UIEvent::Click) return DispatchClick(id);
  if (type == UIEvent::Repeat) return OnRepeat(id);
  // The one event type serves both ends of a hold: any `value1` other than `kHoldStart` reports
  // the end.
  if (type == UIEvent::Hold) return OnHold(id, data->value1 == UIEvent::kHoldStart);
  if (type == UIEvent::Down) return OnDown(id);
  // A release without pointer data reports false for `is_same_go`.
  if (type == UIEvent::Up)
    return OnUp(id, data->pointerEventData && rect_ext::EndsWhereItBegan(*data->pointerEventData));
  if (type == UIEvent::InitComp) return OnInitComp(id);
  if (type == UIEvent::PreChange) return OnPreChange(id);
  if (type == UIEvent::Change) {
    RaiseInput(InputType::Change, _cur_sender);
    return OnChange(id);
  }
  if (type == UIEvent::ScrollReachEdge) return OnScrollReachEdge(id, data->data.To<MoveDirection>());
  if (type == UIEvent::ScrollStart) return OnScrollStart(id);
  if (type == UIEvent::ScrollStop) return OnScrollStop(id);
  // Has no hook, and returns here so that it is not logged as unknown.
  if (type == UIEvent::ScrollMove) return;
  if (type == UIEvent::CountDownEnd) return OnCountDownEnd(id);
  if (type == UIEvent::BeginDrag) return OnBeginDrag(id);
  if (type == UIEvent::Drag) return OnDrag(id);
  if (type == UIEvent::EndDrag) return OnEndDrag(id);
  // The sender is the widget that was dropped on; the dragged object comes in `go1`.
  if (type == UIEvent::Drop) return OnDrop(data->go1, _cur_sender->sceneObject());
  if (type == UIEvent::GridLayout) return OnGridLayout(id, data->value1);
  if (type == UIEvent::OnRectChange) return OnRectChange();
  Log::LogError("Unknown event type:{0}, sender:{1}", type, _cur_sender);
}

void UILogic::DispatchClick(const std::string& id) {
  // Kept from the start, because the click's hook may free the widget, and the tips are looked up
  // after it.
  const Weak<SceneObject> clicked = _cur_sender->sceneObject();
  RaiseInput(InputType::ClickStart, _cur_sender);
  const std::string click_id = TranslateClickId(id);
  // Runs before the hook, so a mark that the hook adds to the same object stays. Only the shown
  // mark goes; its registration remains until `RemoveFlag`.
  DestroyFlags([&](const Flag& flag) { return flag.info->click_hide && flag.target_go == clicked; });
  RunClick(click_id);
  if (const Value tips = mygui_ext::FindTips(clicked); !tips.IsNone()) ShowTips(tips);
  RaiseInput(InputType::ClickEnd, _cur_sender);
}

// A click on the root loses the root's own name: it becomes BACKGROUND inside the root's rectangle
// and OUTSIDE beyond it. The same holds for a widget named BACKGROUND. Without pointer data the
// click counts as inside.
std::string UILogic::TranslateClickId(const std::string& id) const {
  const bool on_root = _cur_sender && _cur_sender->sceneObject() == _go2;
  if (!on_root && id != CompId::BACKGROUND) return id;
  const Ref<PointerEventData> pointer = _cur_event_data ? _cur_event_data->pointerEventData : nullptr;
  const bool inside = !pointer || rect_ext::IsInRect(*pointer, *cachedRectTransform());
  return std::string(inside ? CompId::BACKGROUND : CompId::OUTSIDE);
}

const Ref<Object>& UILogicHooks::ShownListeners() {
  if (!_shown_listeners) _shown_listeners = New<ShownListenerOwner>(this);
  return _shown_listeners;
}

void UILogicHooks::AttachShownListeners() {
  // Listeners come first, then one draw, which makes up for the events missed while hidden.
  for (const ShownHook& hook : _shown_hooks.span()) hook.attach();
  OnRefresh();
}

void UILogicHooks::DetachShownListeners() {
  for (const ShownHook& hook : _shown_hooks.span()) hook.detach();
}

void UILogicHooks::RunClick(const std::string& id) {
  // The call holds its own target, so a route added meanwhile does not pull it away.
  for (const Callback<bool()>& by_data : _data_clicks) {
    if (by_data()) return;
  }
  // Reached only when no route by data found its data. An id with a route never gets to
  // `ProcessDefaultClick`.
  if (const int route = _clicks.FindIndex([&](const ClickRoute& each) { return each.id == id; }); route >= 0) {
    // A copy, since the method may add a route.
    const Action<> method = _clicks[route].method;
    method();
  } else if (!ProcessDefaultClick(id)) {
    OnClick(id);
  }
}

// The event's item goes before the sender, as a group sends under its own name. With "tab_2" as
// item, the result is "tab_2" when it is on and empty when it is off; with no toggle at all, `id`
// comes back unchanged.
std::string UILogicHooks::OnChange_TurnedOnTab(const std::string& id) const {
  Weak<Toggle> toggle = _cur_event_data ? As<Toggle>(_cur_event_data->item) : nullptr;
  if (!toggle) toggle = As<Toggle>(_cur_sender);
  if (!toggle) return id;
  return toggle->isOn() ? toggle->sceneObject()->name : std::string();
}

Value UILogicHooks::OnChange_GetToggleData() const {
  const Weak<Toggle> toggle = _cur_event_data ? As<Toggle>(_cur_event_data->item) : nullptr;
  return toggle ? toggle->data() : Value();
}

}  // namespace dravik
