#pragma once

#include "core/scene/scene_loading_panel.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class CanvasRenderer;
class ClipPlayer;

/// Fades the screen to black between two scenes, and shows the download of what the next one lacks.
class DefaultLoadingPanel : public MyPanel2, public ISceneLoadingPanel {
 public:
  static Ref<DefaultLoadingPanel> Instance();
  DefaultLoadingPanel();

  Routine StartShow() override;
  void StartHide() override;
  void SetStatus(std::string_view text) override {}
  void SetResLoadingStatuse(Ref<CacheLoader> loader, std::string text) override;
  void SetLoadingHandle(Ref<SceneRequest> op, std::string prefix) override {}

 private:
  void OnInit() override;
  void OnShow() override;
  Routine PlayAnim();
  Routine Fade(float start, float end, float duration, bool hide);
  Routine ShowDownload(Ref<CacheLoader> loader);

  Weak<CanvasRenderer> _img;
  Weak<SceneObject> _img_root;
  Weak<SceneObject> _progress;
  Weak<ClipPlayer> _anim;
};

}  // namespace dravik
