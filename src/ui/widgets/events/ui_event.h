#pragma once

#include "ui/widgets/events/event_data.h"

namespace dravik {

class UIBehaviour;

/// The names of the events by which widgets report what the player did.
namespace UIEvent {

inline constexpr std::string_view OnEnable = "OnEnable";
inline constexpr std::string_view OnDisable = "OnDisable";
inline constexpr std::string_view OnDestroy = "OnDestroy";
inline constexpr std::string_view OnRectChange = "OnRectChange";
inline constexpr std::string_view Click = "Click";
inline constexpr std::string_view Repeat = "Repeat";
inline constexpr std::string_view InitComp = "InitComp";
inline constexpr std::string_view PreChange = "PreChange";
inline constexpr std::string_view Change = "Change";
inline constexpr std::string_view ScrollStart = "ScrollStart";
inline constexpr std::string_view ScrollMove = "ScrollMove";
inline constexpr std::string_view ScrollStop = "ScrollStop";
inline constexpr std::string_view ScrollReachEdge = "ScrollReachEdge";
inline constexpr std::string_view Down = "Down";
inline constexpr std::string_view Up = "Up";
inline constexpr std::string_view Hold = "Hold";
inline constexpr std::string_view CountDownEnd = "CountDownEnd";
inline constexpr std::string_view BeginDrag = "BeginDrag";
inline constexpr std::string_view Drag = "Drag";
inline constexpr std::string_view EndDrag = "EndDrag";
inline constexpr std::string_view Drop = "Drop";
inline constexpr std::string_view GridLayout = "GridLayout";
inline constexpr std::string_view LoadDynView = "LoadView";

/// The `value1` of a "Hold".
inline constexpr int kHoldStart = 1;
inline constexpr int kHoldEnd = 2;

}  // namespace UIEvent

/// One drag of a `DragEventHandler`. A rate of 1 is half the widget's size.
struct DragEventData : Object {
  Vector2 GetDragRate(Vector2 offset) const { return size.x > 0 && size.y > 0 ? offset / (size / 2.0F) : Vector2(0); }
  Vector2 GetTotalDragRate() const { return GetDragRate(cur_pos - start_pos); }
  Vector2 GetDeltaDragRate() const { return GetDragRate(delta); }

  Vector2 size;
  Vector2 start_pos;
  Vector2 cur_pos;
  Vector2 delta;
};

/// The arguments of a widget event. All widgets share one, so a receiver copies what it needs before the next event.
struct UIEventData : BaseEventData {
  /// `drag_data`, `data` and `value1` keep their values.
  void Reset() {
    item = nullptr;
    canceled = false;
    pointerEventData = nullptr;
    str1.clear();
    go1 = nullptr;
  }

  /// The toggle or list item that changes.
  Weak<UIBehaviour> item;
  /// Set by a receiver of "PreChange" to refuse the change.
  bool canceled = false;
  Ref<PointerEventData> pointerEventData;
  std::string str1;
  Weak<SceneObject> go1;
  Ref<DragEventData> drag_data;
  Value data;
  int value1 = 0;
};

/// A component that takes the widget events of its subtree. `data` is null for events that have none.
struct IUIEventListener {
  virtual void HandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) = 0;
};

struct IUIEventHandler {
  virtual void HandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) = 0;
  virtual void HandleUpdate() = 0;
};

}  // namespace dravik
