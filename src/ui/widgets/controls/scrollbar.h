#pragma once

#include "ui/widgets/controls/track_control.h"

namespace dravik {

/// A scroll view's bar. A press beside the handle pages toward the pointer. UI-tree files hold none of its settings.
class Scrollbar : public TrackControl {
 public:
  RECORD(Scrollbar, TrackControl);
  MEMBER(float, value_, 1);
  /// The handle's share of the track.
  MEMBER(float, size_, 0.2F);
  /// With two or more, the value takes only that many evenly spaced positions.
  MEMBER(int32_t, numberOfSteps_);

  float value() const;
  void set_value(float value) { Set(value, true); }
  void Set(float input, bool send_callback);
  float size() const { return size_; }
  void set_size(float size);
  int numberOfSteps() const { return numberOfSteps_; }
  void set_numberOfSteps(int steps);
  float stepSize() const { return numberOfSteps_ > 1 ? 1.0F / static_cast<float>(numberOfSteps_ - 1) : 0.1F; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void Clear() override;

  Multicast<float> onValueChanged;

 protected:
  void OnEnable() override;
  void UpdateVisuals() override;

 private:
  Routine Page(Ref<PointerEventData> pointer);

  bool _is_paging = false;
};

}  // namespace dravik
