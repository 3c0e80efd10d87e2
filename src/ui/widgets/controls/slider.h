#pragma once

#include "ui/widgets/controls/track_control.h"

namespace dravik {

/// A value that the player drags between a minimum and a maximum, with a fill and a handle.
class Slider : public TrackControl {
 public:
  RECORD(Slider, TrackControl);
  MEMBER(Weak<RectTransform>, fillRect_);
  MEMBER(float, minValue_);
  MEMBER(float, maxValue_, 1);
  MEMBER(bool, wholeNumbers_);
  MEMBER(float, value_, 1);

  float value() const { return wholeNumbers_ ? RoundHalfEven(value_) : value_; }
  void set_value(float value) { Set(value, false); }
  float normalizedValue() const;
  void set_normalizedValue(float rate) { Set(Lerp(minValue_, maxValue_, rate), false); }
  /// A change runs the handlers, and with `fire_event` raises "Change" as a drag does.
  void Set(float input, bool fire_event);
  /// Narrows the values that can be set within those that are shown. A limit counts only above 0.
  void SetInputLimit(float min, float max);
  void ClearInputLimit() { SetInputLimit(0, 0); }

  float minValue() const { return minValue_; }
  void set_minValue(float min);
  float maxValue() const { return maxValue_; }
  void set_maxValue(float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void set_wholeNumbers(bool whole);
  const Weak<RectTransform>& fillRect() const { return fillRect_; }
  void set_fillRect(Weak<RectTransform> fill);
  float stepSize() const { return wholeNumbers_ ? 1 : (maxValue_ - minValue_) * 0.1F; }

  void OnPointerDown(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;
  void OnAnimated() override;

  Multicast<float> onValueChanged;

 protected:
  void OnEnable() override;
  void UpdateVisuals() override;

 private:
  void ReapplyValue();
  void UpdateDrag(const PointerEventData& event);

  float _min_input = 0;
  float _max_input = 0;
};

}  // namespace dravik
