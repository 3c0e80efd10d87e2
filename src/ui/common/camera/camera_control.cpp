#include "ui/common/camera/camera_control.h"

#include "battle/control/panels/scene_capture_panel.h"
#include "battle/director/battle.h"
#include "battle/scenery/camera_components.h"
#include "core/log/my_log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/defs/common_defs.h"
#include "data/entity/scene.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_components.h"
#include "platform/host/screen.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/camera/camera_utils.h"
#include "ui/framework/panel/ui_chain.h"

namespace dravik {
namespace {

constexpr std::string_view kShockNodeName = "shock_node";
/// The screen that battles are laid out for, in pixels.
const Vector2 kDesignSize(1080, 1920);
constexpr int32_t kWeatherScene = 520002;
constexpr int32_t kWeatherEffect = 409125;

Ref<entity::SceneBase> CurrentScene() { return PluginMM::scene->model->SceneBase; }

// With no current scene this is false, so callers that test it must not read false as proof of a
// battle.
bool InTown() {
  const Ref<entity::SceneBase> scene = CurrentScene();
  return scene && SceneDefs::IsTownSort(scene->scene_sort_id);
}

/// 0 on a screen of 9:16 or wider, and 1 on one of 9:19.5.
float ScreenNarrowness() {
  // The design ratio is 0.5625, so 1 is reached near a ratio of 0.4618. There is no upper limit:
  // 1080 × 2400 has a ratio of 0.45 and gives about 1.12.
  constexpr float kAspectRange = 0.10067734F;
  return std::max((kDesignSize.x / kDesignSize.y - Screen::Size().x / Screen::Size().y) / kAspectRange, 0.0F);
}

}  // namespace

void CameraControl::OnAppInit() {
  PluginMM::scene->LeaveSceneEvent.AddLisenter(this, &CameraControl::OnLeaveScene);
  InitUICamera();
}

void CameraControl::InitUICamera() {
  const Weak<SceneObject> root = SceneObject::Create("UiCamereRoot");
  root->KeepAcrossScenes();
  _ui_camera = UIChain::RootCamera();
  // Without a root camera the other UI cameras are not created either, and their fields stay
  // unset.
  if (!_ui_camera) return;
  _ui_camera->depth = UI_CAMERA_DEPTH;
  _ui_camera->sceneObject()->SetParent(root, Keep::kWorld);

  const auto add = [&](std::string_view name, int layer, int depth) {
    // The mask `1 << layer` makes a camera draw its own layer and nothing else. It is created
    // under the UI camera and then moved beside it, keeping its world position.
    const Weak<Camera> camera = CameraUtils::CreateChildCamera(_ui_camera, name, layer, depth, 1 << layer);
    camera->sceneObject()->SetParent(root, Keep::kWorld);
    return camera;
  };
  _ui_camera_fight_panel = add("UICameraFightPanel", ObjLayer::UI_Fight, UI_CAMERA_FIGHT_DEPTH);
  _ui_camera_high = add("UICameraOverLayer", ObjLayer::UI_OverLayer, UI_CAMERA_DEPTH_OVERLAYER);
  _ui_camera_screenshoot = add("UICameraScreenShoot", ObjLayer::UI_ScreenShoot, UI_SCREEN_SHOOT_CAMERA_DEPHT);
  _ui_3d_camera = add("ui_3d_camera", ObjLayer::UI_3D, UI_3D_CAMERA_DEPTH);
  // The 3D layer needs perspective, so this camera gets its own projection and clip range.
  _ui_3d_camera->orthographic = false;
  _ui_3d_camera->field_of_view = 80;
  _ui_3d_camera->near_clip = 0.3F;
  _ui_3d_camera->far_clip = 1000;
}

void CameraControl::InitMcityCamera() {
  // Takes whatever is the main camera at the time, so it must run while the city's camera is that
  // one, and before InitTownCamera uses it. The camera stays off until something enables it.
  _mcity_camera = Camera::Main();
  _mcity_camera->depth = CAMERA_MAIN_DEPTH;
  _mcity_camera->set_enabled(false);
}

void CameraControl::InitCamera() {
  // True is the default that the town keeps; InitBattleCamera replaces it with the scene table's
  // value.
  _render_rt = true;
  InTown() ? InitTownCamera() : InitBattleCamera();
}

void CameraControl::UseMainCamera(const Weak<Camera>& camera) {
  _main_camera = camera;
  Main = camera->sceneObject();
  camera->depth = CAMERA_MAIN_DEPTH;
}

void CameraControl::SwitchUICameras(bool in_battle) {
  // The overlay camera is used in both modes, but at a different depth. The fight and screenshot
  // cameras are on in battle, and the 3D one outside it.
  _ui_camera_high->depth = in_battle ? UI_CAMERA_DEPTH_OVERLAYER : UI_CAMERA_DEPTH_OVERLAYER_IN_MAINCITY;
  _ui_camera_high->set_enabled(true);
  _ui_camera_fight_panel->set_enabled(in_battle);
  _ui_camera_screenshoot->set_enabled(in_battle);
  _ui_3d_camera->set_enabled(!in_battle);
}

void CameraControl::InitTownCamera() {
  UseMainCamera(_mcity_camera);
  SwitchUICameras(false);
  // The town has no rig: root, shock node and camera are one object, so moving any of them moves
  // the camera.
  CameraRoot = ShockNode = Main;
  Main->transform()->SetLocalPosition({});
  Main->transform()->SetLocalRotation({});
}

Weak<Camera> CameraControl::BattleSceneCamera() {
  if (const Weak<Camera> camera = Camera::Main()) return camera;
  // A battle whose scene could not be loaded is fought before an empty one, under a camera that goes with the battle.
  _stand_in_rig = SceneObject::Create("stand_in_camera_root");
  const Weak<SceneObject> object = SceneObject::Create("Main Camera", _stand_in_rig);
  object->tag = "MainCamera";
  return object->AddComponent<Camera>();
}

void CameraControl::InitBattleCamera() {
  // The main camera must be set first, since all the steps below work on _main_camera or Main.
  UseMainCamera(BattleSceneCamera());
  SwitchUICameras(true);
  _render_rt = CurrentScene()->render_rt != 0;
  _main_camera->near_clip = 1;
  _main_camera->culling_mask = ObjLayerMask::Camera_Scene;
  // The scene's own viewport is kept untouched, so that each later fit starts from it and not from
  // an already shifted one.
  _scene_viewport = _main_camera->viewport;
  FitViewport();
  BuildRig();
  BuildFighterCameras();
  // Only now, or the fighter cameras would have copied it.
  Main->AddComponent<FixColorMask>();
  if (CurrentScene()->res_id == kWeatherScene) {
    // Kept in a field so that OnLeaveScene can release the looping effect.
    _camera_effect = BaseMM::partical->PlayLoopEffect(kWeatherEffect, _camera_obj->transform());
  }
  // BuildFighterCameras has just made the highlight camera inactive, and this flag has to agree,
  // or ShowHightCamera would take its next call for a repeat and return early.
  _shown_hight = false;
}

// The scene reaches from above the board to the top. On a tall screen the board moves up by half the extra height.
void CameraControl::FitViewport() {
  const Vector2 screen = Screen::Size();
  _laid_out_for = screen;
  // On 1080 × 2400 the design height is 1920. A viewport starting at 0.25 moves to (240 + 480) /
  // 2400 = 0.3 and becomes 0.7 high, so the render size is 1080 × 1680.
  const float design_height = screen.x * kDesignSize.y / kDesignSize.x;
  const bool is_tall = screen.y > design_height;
  Rect& viewport = _main_camera->viewport = _scene_viewport;
  if (is_tall) viewport.y = ((screen.y - design_height) / 2 + design_height * viewport.y) / screen.y;
  viewport.height = 1 - viewport.y;
  // On a screen that is not tall the width is that of a 9:16 picture of the same height: 1440 ×
  // 1920 renders 1080 wide.
  _main_camera_render_size = {is_tall ? screen.x : screen.y / kDesignSize.y * kDesignSize.x,
                              viewport.height * screen.y};
  if (is_tall) {
    MyLog::AddStatLog("screen width:{0},height:{1},rect_height:{2}, rect_y:{3}", screen.x, screen.y, viewport.height,
                      viewport.y);
  }
  // The fitted rectangle is shared with the capture panel and, through _scene_camera_rect_back,
  // with the fighter cameras, so all of them cover the same area.
  SceneCapturePanel::CameraRect = _scene_camera_rect_back = viewport;
}

void CameraControl::BuildRig() {
  const Weak<SceneObject> parent = Main->Parent();
  // If the camera already hangs under a shock node, that node is reused, so a second call does not
  // nest another one.
  if (parent->name == kShockNodeName) {
    ShockNode = parent;
  } else {
    ShockNode = SceneObject::Create(kShockNodeName, parent);
    ShockNode->AddComponent<ClipPlayer>();
    Main->SetParent(ShockNode, Keep::kLocal);
  }
  // The root is the node above the shock node, so a shake of the shock node moves the camera but
  // not the root.
  CameraRoot = ShockNode->Parent();
  ShockNode->transform()->ResetLocal();
  Main->transform()->ResetLocal();
}

void CameraControl::BuildFighterCameras() {
  _camera_obj = CameraUtils::CreateChildCamera(_main_camera, "obj_camera", ObjLayer::Default, CAMERA_OBJ_DEPTH,
                                               ObjLayerMask::Camera_Obj_Normal);
  _camera_obj->near_clip = 10;
  _camera_obj->far_clip = PluginMM::scene->InTrainScene() ? 1000 : 120;

  _camera_highlight = CameraUtils::CreateChildCamera(_camera_obj, "hight_light_camera", ObjLayer::Default,
                                                     CAMERA_HIGHLIGHT_DEPTH, ObjLayerMask::Camera_HightLight_FadeBlack);
  _camera_highlight->far_clip = 80;
  // Moved from the fighters' camera to Main, so that both cameras have the same parent and
  // FitFighterCameras can give them equal local positions.
  _camera_highlight->sceneObject()->SetParent(Main, Keep::kWorld);
  _camera_highlight->sceneObject()->SetActive(false);
  FitFighterCameras();
}

void CameraControl::FitFighterCameras() {
  const float narrowness = ScreenNarrowness();
  for (const Weak<Camera>& camera : {_camera_obj, _camera_highlight}) {
    camera->viewport = _scene_camera_rect_back;
    // At a narrowness of 0 the angle is 22 degrees with no shift; at 1 it is 25 degrees and the
    // camera stands 0.8 higher, which shows more on a narrow screen.
    camera->field_of_view = 22 + 3 * narrowness;
    camera->transform()->SetLocalPosition({0, 0.8F * narrowness, 0});
  }
}

void CameraControl::FollowTheScreensSize() {
  // Returns at once while the size matches the last fit, so it can be called often.
  if (!_main_camera || Screen::Size() == _laid_out_for) return;
  // Capture ends before the viewport changes, and the capture texture is made anew after
  // FitViewport has set the new render size.
  DoCapture(false);
  FitViewport();
  FitFighterCameras();
  MakeCaptureTexture();
}

void CameraControl::InitCameraForRefight() {
  DoCapture(false);
  _main_camera->set_enabled(true);
}

// In battle the listener sits on the root, above the shock node, so shakes do not move it. An
// existing listener is reused; Main serves until there is a root.
void CameraControl::CheckAudioListen() { (CameraRoot ? CameraRoot : Main)->GetOrAddComponent<SoundListener>(); }

void CameraControl::OnLeaveScene() {
  // Both fields are emptied before their objects go, so leaving twice, or leaving a scene that had
  // neither, does nothing.
  if (const Weak<ParticalInstance> effect = std::exchange(_camera_effect, nullptr)) effect->Release();
  if (const Weak<SceneObject> rig = std::exchange(_stand_in_rig, nullptr)) rig->DestroyNow();
}

void CameraControl::EnableMainCamera(bool enable) {
  // Works in town alone. A request to switch off is overruled while the scene is not loaded: the
  // camera is then turned on instead.
  if (_main_camera && InTown()) _main_camera->set_enabled(enable || !PluginMM::scene->IsSceneLoaded());
}

void CameraControl::ShowHightCamera(bool show) {
  // Does nothing before a battle has built both cameras, or when the state would not change.
  if (!_camera_obj || !_camera_highlight || show == _shown_hight) return;
  _shown_hight = show;
  // The fighters' camera changes its mask together with the highlight camera, so the layers are
  // divided between the two while the highlight is on.
  _camera_obj->culling_mask = show ? ObjLayerMask::Camera_Obj_FadeBlack : ObjLayerMask::Camera_Obj_Normal;
  _camera_highlight->sceneObject()->SetActive(show);
}

void CameraControl::Shock(std::string name) { fight::Battle::CameraShock(std::move(name)); }

// Outside a battle there is no fighters' camera to switch, and the switch does nothing to it.
void CameraControl::DEBUG_HIDE_CAMERA(std::string_view /*str*/, int index) {
  if (index == 1 && _camera_obj) _camera_obj->set_enabled(false);
  if (index == 2 && _ui_camera_screenshoot) _ui_camera_screenshoot->set_enabled(false);
  if (index == 3 && UIChain::RootCamera()) UIChain::RootCamera()->set_enabled(false);
  if (index == 4 && _camera_obj) {
    // Index 4 leaves the camera enabled over the full screen but with no layer to draw, whereas
    // index 1 turns it off.
    _camera_obj->culling_mask = ObjLayerMask::Nothing;
    _camera_obj->viewport = {0, 0, 1, 1};
  }
}

}  // namespace dravik
