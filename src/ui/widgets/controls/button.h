#pragma once

#include "ui/widgets/controls/selectable.h"

namespace dravik {

/// The push button. Its own handlers run before the "Click" or "Repeat" event, and have no cool-down.
class Button : public Selectable, public IPointerClickHandler, public IPointerRepeatHandler, public ISubmitHandler {
 public:
  /// A click that waits for `DelayInvokeTime` is dropped if the object is deactivated meanwhile.
  void Press(Ref<PointerEventData> pointer);
  void MakeClick() override { Press(nullptr); }

  void OnPointerClick(PointerEventData& event) override;
  void OnPointerRepeat(PointerEventData& event) override;
  void OnSubmit(BaseEventData& event) override;
  void Clear() override;

  Multicast<> onClick;
  Multicast<> onRepeat;
  /// Unscaled seconds between a click and its handlers.
  float DelayInvokeTime = 0;

 private:
  void ClickInvoke(const Ref<PointerEventData>& pointer);
  Routine ClickAt(float time, Ref<PointerEventData> pointer);
  Routine RefreshAt(float time);
};

}  // namespace dravik
