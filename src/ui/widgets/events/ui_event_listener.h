#pragma once

#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/events/event_handlers.h"

namespace dravik {

/// Sits on the root of a panel or sub-view, and passes the widget events from below, and its own comings and goings,
/// to one handler. A handler always sees enable before disable, and destroy last.
class UIEventListener : public UIBehaviour, public IUIEventListener {
 public:
  /// The listener keeps its handler alive.
  void SetHandler(Ref<IUIEventHandler> handler);
  const Ref<IUIEventHandler>& GetHandler() const { return _handler; }
  void HandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override { HandleEvent(*this, UIEvent::OnRectChange, nullptr); }

 private:
  void OnUpdate() override;

  Ref<IUIEventHandler> _handler;
  bool _has_enable = false;
};

/// Raises "Down" and "Up" for an object that is no control.
class PointerEventHandler : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(PointerEventData& event) override { FirePointerEvent(UIEvent::Down, &event); }
  void OnPointerUp(PointerEventData& event) override { FirePointerEvent(UIEvent::Up, &event); }
};

/// Raises "BeginDrag", "Drag" and "EndDrag", in any direction.
class DragEventHandler : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  /// A drag of more pixels than this no longer ends in a click.
  static constexpr float cancel_click_dist = 10;

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void Clear() override { _drag_data = nullptr; }

 private:
  void Report(std::string_view type, PointerEventData& event, Ref<DragEventData> drag);

  /// Of the running drag.
  Ref<DragEventData> _drag_data;
};

}  // namespace dravik
