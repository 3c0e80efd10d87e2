#pragma once

#include "core/module/module.h"
#include "platform/render/camera.h"
#include "ui/common/obj_layer.h"

namespace dravik {

class ParticalInstance;

/// Owns every camera that the game draws with (`PluginMM::camera`). The UI cameras last for the whole run, and a
/// battle's are built for its scene. While that scene stands still, one picture of it takes its camera's place.
class CameraControl : public Control {
 public:
  // A deeper camera draws later.
  static constexpr int CAMERA_MAIN_DEPTH = 0;
  static constexpr int UI_SCREEN_SHOOT_CAMERA_DEPHT = 2;
  static constexpr int CAMERA_OBJ_DEPTH = 4;
  static constexpr int CAMERA_ROOM_DEPTH = 6;
  static constexpr int UI_CAMERA_FIGHT_DEPTH = 10;
  static constexpr int CAMERA_HIGHLIGHT_DEPTH = 12;
  static constexpr int UI_CAMERA_DEPTH = 30;
  static constexpr int UI_3D_CAMERA_DEPTH = 32;
  static constexpr int UI_CAMERA_DEPTH_OVERLAYER = 34;
  static constexpr int UI_CAMERA_DEPTH_OVERLAYER_IN_MAINCITY = 35;

  void OnAppInit() override;
  void InitUICamera();
  /// Keeps the main camera of the town, which has just been loaded, and disables it.
  void InitMcityCamera();
  void SetMcityCameraEnable(bool enable) { _mcity_camera->set_enabled(enable); }
  /// After a scene has been activated.
  void InitCamera();
  /// For another battle in the scene that is loaded.
  void InitCameraForRefight();
  void CheckAudioListen();
  void OnLeaveScene();

  /// Only in the town, whose camera stays on while it loads.
  void EnableMainCamera(bool enable);
  /// Draws the highlighted fighters and their effects above the battle panel, and so above its black-out.
  void ShowHightCamera(bool show);
  void Shock(std::string name);

  /// Runs for the length of a battle, and captures the scene whenever the camera is at rest.
  Routine CheckCameraCapture();
  Routine PrepareCapturePanel();
  void ShowCapturePanel();
  void DeactiveCapturePanel();
  /// Does nothing during a balance test.
  void CaptureScreen(bool capture);
  void DoCapture(bool capture);
  /// A story's film camera takes the view, or gives it back: while it has it, the scene is not captured and the shake
  /// node is off.
  void GiveViewToFilm(bool film);

  void DEBUG_HIDE_CAMERA(std::string_view str, int index);

  /// Draws a battle's fighters and effects.
  const Weak<Camera>& ObjCamera() const { return _camera_obj; }
  const Weak<Camera>& UICamera() const { return _ui_camera; }
  const Weak<Camera>& UICameraHigh() const { return _ui_camera_high; }
  const Weak<Camera>& UICamera3D() const { return _ui_3d_camera; }
  const Weak<Camera>& UICameraScreenShoot() const { return _ui_camera_screenshoot; }
  const Weak<Camera>& UICameraFightPanel() const { return _ui_camera_fight_panel; }

  /// The main camera's object.
  static inline Weak<SceneObject> Main;
  /// What a battle's camera clips play on. The shake node hangs under it, and the main camera under that.
  Weak<SceneObject> CameraRoot;
  Weak<SceneObject> ShockNode;
  /// For the panels that follow the camera.
  Multicast<> CameraMoveEvent;
  bool EnableCapture = true;

 private:
  void UseMainCamera(const Weak<Camera>& camera);
  void SwitchUICameras(bool in_battle);
  void InitTownCamera();
  void InitBattleCamera();
  /// The battle scene's own, or else a stand-in.
  Weak<Camera> BattleSceneCamera();
  /// Fits the scene's own viewport to the screen, for the scene, the fighters' cameras and the capture.
  void FitViewport();
  void BuildFighterCameras();
  /// The fighters' cameras' viewport, field of view and height by the screen's shape.
  void FitFighterCameras();
  void BuildRig();
  /// The capture's texture, of the size of the scene's viewport.
  void MakeCaptureTexture();
  /// Lays the battle's cameras out again when the screen is no longer of the size that they were laid out for, as a
  /// window resized during a battle is: the scene and its picture would keep the old shape's height.
  void FollowTheScreensSize();

  Weak<Camera> _main_camera;
  Weak<Camera> _camera_obj;
  Weak<Camera> _camera_highlight;
  Weak<Camera> _mcity_camera;
  bool _shown_hight = false;
  Weak<ParticalInstance> _camera_effect;
  /// What stands in for a battle scene's camera while the scene is missing.
  Weak<SceneObject> _stand_in_rig;

  Weak<Camera> _ui_camera;
  Weak<Camera> _ui_camera_high;
  Weak<Camera> _ui_3d_camera;
  Weak<Camera> _ui_camera_screenshoot;
  Weak<Camera> _ui_camera_fight_panel;

  /// The scene has to be drawn live.
  bool _render_rt = true;
  bool _is_capture = false;
  bool _scene_has_fog = false;
  /// In pixels.
  Vector2 _main_camera_render_size;
  Rect _scene_camera_rect_back;
  /// The battle scene's viewport as the scene has it, before it was fitted to the screen.
  Rect _scene_viewport;
  /// The screen's size, in pixels, that the battle's cameras are laid out for.
  Vector2 _laid_out_for;
  Ref<RenderTexture> _screen_shoot_rt;
};

}  // namespace dravik
