#include "battle/control/panels/scene_capture_panel.h"

#include "platform/host/screen.h"
#include "platform/render/textures/texture.h"
#include "ui/common/ui_utils.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

/// In design units, which grow beyond 1920 on a screen that is taller than 16:9.
float ScreenHeight() { return std::max(1920.0F, 1080 * Screen::Size().y / Screen::Size().x); }

}  // namespace

SceneCapturePanel::SceneCapturePanel()
    : MyPanel2({.tree = "scene_capture_panel",
                .mode = ShowMode::Effect,
                .ignore_hide_ui = true,
                .hide_when_leave_scene = false}) {}

void SceneCapturePanel::OnInit() {
  _img = FindChild<RawImage>("capture");
  _img->sceneObject()->SetActive(false);
  UIUtils::SetPanelOnUIScreenShootLayer(this);
}

void SceneCapturePanel::SetInFight(bool in_fight) {
  if (sceneObject()) sceneObject()->SetActive(in_fight);
}

void SceneCapturePanel::SetCapture(const Ref<Texture>& rt) {
  // The camera sets the picture of the kept panel whether it is shown or not.
  if (!Visible()) return;
  const Weak<RectTransform> rect = _img->rectTransform();
  if (rt) rect->SetSize({rect->Size().x, CameraRect.height * ScreenHeight()});
  _img->sceneObject()->SetActive(rt != nullptr);
  _img->set_texture(rt);
}

}  // namespace dravik
