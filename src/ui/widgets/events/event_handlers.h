/*
 * Gives each event an interface of its own with a single method, so that `ExecuteEvents` can find
 * the receivers by a `dynamic_cast` and call them through a member pointer. Pointer, drag and
 * scroll events carry `PointerEventData`; the selection, submit and cancel events carry the
 * plainer `BaseEventData`.
 */
#pragma once

#include "ui/widgets/events/event_data.h"

/// A component receives an event by implementing its interface.
namespace dravik {

// clang-format off
struct IPointerEnterHandler { virtual void OnPointerEnter(PointerEventData& event) = 0; };
struct IPointerExitHandler { virtual void OnPointerExit(PointerEventData& event) = 0; };
struct IPointerDownHandler { virtual void OnPointerDown(PointerEventData& event) = 0; };
// Sent when a hold starts, with `isHold` true, and again at the release that ends it, with
// `isHold` already false.
struct IPointerHoldHandler { virtual void OnPointerHold(PointerEventData& event) = 0; };
struct IPointerUpHandler { virtual void OnPointerUp(PointerEventData& event) = 0; };
struct IPointerClickHandler { virtual void OnPointerClick(PointerEventData& event) = 0; };
struct IPointerRepeatHandler { virtual void OnPointerRepeat(PointerEventData& event) = 0; };
struct IInitializePotentialDragHandler { virtual void OnInitializePotentialDrag(PointerEventData& event) = 0; };
// A handler declines the drag by setting `drag_flags` to 0; `BeginDrag` then offers it to the next
// drag handler above.
struct IBeginDragHandler { virtual void OnBeginDrag(PointerEventData& event) = 0; };
struct IDragHandler { virtual void OnDrag(PointerEventData& event) = 0; };
struct IEndDragHandler { virtual void OnEndDrag(PointerEventData& event) = 0; };
struct IDropHandler { virtual void OnDrop(PointerEventData& event) = 0; };
struct IScrollHandler { virtual void OnScroll(PointerEventData& event) = 0; };
struct IUpdateSelectedHandler { virtual void OnUpdateSelected(BaseEventData& event) = 0; };
struct ISelectHandler { virtual void OnSelect(BaseEventData& event) = 0; };
struct IDeselectHandler { virtual void OnDeselect(BaseEventData& event) = 0; };
struct ISubmitHandler { virtual void OnSubmit(BaseEventData& event) = 0; };
struct ICancelHandler { virtual void OnCancel(BaseEventData& event) = 0; };
// clang-format on

}  // namespace dravik
