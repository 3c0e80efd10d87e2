#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class RawImage;
class Texture;

/// Shows a still of the battle's scenery while the camera that draws it is switched off.
class SceneCapturePanel : public MyPanel2 {
 public:
  SceneCapturePanel();

  void SetInFight(bool in_fight);
  /// Null takes the picture away.
  void SetCapture(const Ref<Texture>& rt);

  /// The scenery camera's viewport, in fractions of the screen.
  static inline Rect CameraRect;

 private:
  void OnInit() override;

  Weak<RawImage> _img;
};

}  // namespace dravik
