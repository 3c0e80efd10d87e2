#pragma once

#include "core/pool/pool.h"
#include "ui/widgets/events/event_handlers.h"
#include "ui/widgets/light/light_graphic.h"

namespace dravik {

class LightList;

/// A light graphic that takes clicks. One on a button of its template raises "Click" with that button's id in
/// `str1`; any other toggles it and raises "Click" without an id.
class LightButton : public LightGraphic,
                    public IPointerDownHandler,
                    public IPointerRepeatHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
 public:
  bool isOn() const { return _is_on; }
  void set_isOn(bool on) { Set(on, false); }
  virtual void Set(bool value, bool is_click) { SetDirect(value); }
  /// Without asking anyone.
  void SetDirect(bool value);
  /// All light buttons share one cool-down.
  void FireClick(const Ref<PointerEventData>& pointer, std::string click_id);
  /// The game time before which no light button raises "Click".
  static inline float _time_next_click = 0;

  bool IsSelected() const override { return _is_on; }
  PressInfo* press_info() override { return _press_info ? &*_press_info : nullptr; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerRepeat(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void Clear() override;

 private:
  bool _is_on = false;
  Optional<PressInfo> _press_info;
};

/// An item of a `LightList`, which decides on its selection. It takes the size of its template.
class LightItem : public LightButton, public IClear {
 public:
  void Init(Weak<LightList> list);
  void Set(bool value, bool is_click) override;
  void Clear() override;

 protected:
  void OnInitState() override;

 private:
  Weak<LightList> _list;
};

}  // namespace dravik
