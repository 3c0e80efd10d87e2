#include "battle/control/panels/scene_capture_panel.h"
#include "battle/director/battle.h"
#include "battle/skill/camera_focus_target.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "platform/animation/clip_player.h"
#include "platform/host/host.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "resource/managers/performance_manager.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/camera/camera_utils.h"
#include "util/graphics/render_texture_utils.h"

namespace dravik {

void CameraControl::GiveViewToFilm(bool film) {
  EnableCapture = !film;
  if (ShockNode) ShockNode->SetActive(!film);
}

Routine CameraControl::CheckCameraCapture() {
  Task::SetLeave({this, [this] { CaptureScreen(false); }});
  _is_capture = false;
  const Weak<ClipPlayer> main_anim = Main->GetOrAddComponent<ClipPlayer>();
  const Weak<ClipPlayer> shock_anim = ShockNode->GetOrAddComponent<ClipPlayer>();
  const Weak<ClipPlayer> root_anim = CameraRoot->GetOrAddComponent<ClipPlayer>();
  const Weak<CameraFocusTarget> focus = Main->GetOrAddComponent<CameraFocusTarget>();
  if (PluginMM::scene->InTrainScene()) co_return;

  while (focus) {
    // On a slower device a shake moves only the fighters, over the still picture.
    const bool follows_shakes = BaseMM::performance->QualityLevel() >= PerformanceManager::kHighQuality;
    const bool moves =
        root_anim->IsPlaying() || (follows_shakes && (main_anim->IsPlaying() || shock_anim->IsPlaying()));
    Main->SetActive(true);
    FollowTheScreensSize();
    CaptureScreen(!moves && focus->Reseted() && EnableCapture && !_render_rt);
    co_yield 0;
  }
}

Routine CameraControl::PrepareCapturePanel() {
  const Ref<SceneCapturePanel> panel = ShowOne<SceneCapturePanel>();
  while (panel->IsComing()) co_yield 0;
}

void CameraControl::ShowCapturePanel() {
  if (const Ref<SceneCapturePanel> panel = FindOne<SceneCapturePanel>()) panel->SetInFight(true);
  MakeCaptureTexture();
}

void CameraControl::MakeCaptureTexture() {
  const int width = TruncToInt(_main_camera_render_size.x);
  const int height = TruncToInt(_main_camera_render_size.y);
  // The next scene may have another viewport, and a resized screen another size.
  if (_screen_shoot_rt && _screen_shoot_rt->size() == Vector2(width, height)) return;
  DoCapture(false);
  _screen_shoot_rt = RenderTextureUtils::Create("Screenshot", width, height, true, 1, false);
}

void CameraControl::DeactiveCapturePanel() {
  if (const Ref<SceneCapturePanel> panel = FindOne<SceneCapturePanel>()) {
    panel->SetCapture(nullptr);
    panel->SetInFight(false);
  }
  if (_screen_shoot_rt) _screen_shoot_rt->Release();
}

void CameraControl::CaptureScreen(bool capture) {
  if (!fight::Battle::IsFightTesting) DoCapture(capture);
}

void CameraControl::DoCapture(bool capture) {
  if (!_main_camera || capture == _is_capture) return;
  // With nowhere to show the picture, the scene has to stay live.
  const Ref<SceneCapturePanel> panel = FindOne<SceneCapturePanel>();
  if (capture && (!_screen_shoot_rt || !panel)) return;
  // A picture taken while drawing is paused would still be blank when it resumes.
  if (capture && Host::HasGraphics() && !Graphics::IsRasterising()) return;

  const Ref<RenderTexture> picture = capture ? _screen_shoot_rt : nullptr;
  _main_camera->target_texture = picture;
  _main_camera->viewport = capture ? Rect{0, 0, 1, 1} : _scene_camera_rect_back;
  if (capture) {
    // The texture is blank, so the background has to be drawn too.
    CameraUtils::RenderOnce(_main_camera, picture, CameraClear::SolidColor, _main_camera->background_color,
                            ObjLayerMask::Camera_Scene);
  } else {
    _screen_shoot_rt->Release();
  }
  panel->SetCapture(picture);
  _main_camera->set_enabled(!capture);
  // The live scene gets back the fog it had: a scene without fog would otherwise gain it after its first picture.
  bool& fog = Scene::atmosphere().fog;
  if (capture) _scene_has_fog = fog;
  fog = !capture && _scene_has_fog;
  _is_capture = capture;
}

}  // namespace dravik
