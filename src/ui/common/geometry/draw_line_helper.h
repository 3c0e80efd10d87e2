#pragma once

#include "platform/scene/rect_transform.h"

namespace dravik {

/// Stretches and turns its image, whose pivot is at its left end, so that it joins two points of the UI.
class DrawLineHelper final : public Component {
 public:
  RECORD(DrawLineHelper, Component);
  MEMBER(Weak<RectTransform>, pa);
  MEMBER(Weak<RectTransform>, pb);
  /// The length and the thickness that were applied last.
  MEMBER(float, oldWidth);
  MEMBER(float, oldheight);

  Action<Weak<DrawLineHelper>> OnChange;

 private:
  void OnUpdate() override;
};

}  // namespace dravik
