#pragma once

#include "ui/widgets/controls/button.h"

namespace dravik {

NAMED_ENUM(ButtonScaleStyle, small1 = 100, small2 = 102, bigger1 = 300, bigger2 = 301);

struct ButtonScaleInfo {
  float horizontalScale;
  float verticalScale;
  float scaleTime;
};

namespace ButtonScaleUtil {

/// Throws `KeyError` for a value that is no style.
ButtonScaleInfo GetScaleInfo(ButtonScaleStyle style);

}  // namespace ButtonScaleUtil

/// Shrinks the button of its object while that is pressed, and makes its click wait until it has grown back.
class ButtonScale : public UIBehaviour,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public ISelectHandler,
                    public IDeselectHandler {
 public:
  RECORD(ButtonScale, UIBehaviour);
  /// All that UI-tree files hold, as its lowest byte. The effect does not read it.
  MEMBER(ButtonScaleStyle, scaleStyle, ButtonScaleStyle::small1);
  MEMBER(float, horizontalScale, 0.9F);
  MEMBER(float, verticalScale, 0.9F);
  MEMBER(float, scaleTime, 0.1F);
  MEMBER(bool, useRealtime);

  static inline bool EnableDelay = true;

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override { _is_pointer_inside = true; }
  void OnPointerExit(PointerEventData& event) override { _is_pointer_inside = false; }
  void OnSelect(BaseEventData& event) override { _has_selection = true; }
  void OnDeselect(BaseEventData& event) override { _has_selection = false; }

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;

  Weak<Button> _button;
  bool _is_pointer_inside = false;
  bool _is_pointer_down = false;
  bool _has_selection = false;
  bool _is_shrunk = false;
  ValueAnim<float> _progress;
  Vector3 _rest_scale{1};
};

}  // namespace dravik
