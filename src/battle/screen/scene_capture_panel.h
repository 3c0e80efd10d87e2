#pragma once

#include "platform/render/render_texture.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(battle/screen): show the still picture of the scene.
class SceneCapturePanel : public MyPanel2 {
 public:
  SceneCapturePanel() : MyPanel2("") {}

  void SetInFight(bool in_fight) {}
  void SetCapture(const Ref<RenderTexture>& rt) {}

  /// The scene camera's viewport.
  static inline Rect CameraRect;
};

}  // namespace dravik
