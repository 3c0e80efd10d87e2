#pragma once

#include "ui/widgets/graphic/maskable_graphic.h"

namespace dravik {

// TODO(ui/text): the text widget.
class Text : public MaskableGraphic {
 public:
  /// Texts may shrink to fit. It depends on the language.
  static inline bool EnableBestFit = false;
  /// The scale factor of the canvas whose graphic is being rebuilt.
  static inline float defaultPixelsPerUnit = 1;

  int StyleId() const { return _style_id; }
  // TODO(ui/text): apply the style when it changes.
  void SetStyleId(int id) { _style_id = id; }
  float GetBestSize(int axis) override { return 0; }

 private:
  int _style_id = 0;
};

}  // namespace dravik
