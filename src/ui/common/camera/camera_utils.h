#pragma once

#include "platform/render/camera.h"

namespace dravik {

/// The settings of a camera that follows a figure.
struct CameraParams {
  float move_speed = 12;
  float look_at_speed = 5;
  float distance = 21;
  float offset_y = 1.5F;
  float angle_x = 40;
  float angle_y = 45;
  float fov = 25;
};

/// Makes, aims and reads cameras. What works on `main` gives zero or false while there is none.
namespace CameraUtils {

// The children that a model may have to say where a camera should stand.
inline constexpr std::string_view CAMERA_WHOLE_BODY = "Camera Whole Body";
inline constexpr std::string_view CAMERA_UPPER_BODY = "Camera Upper Body";
inline constexpr float CAMERA_FOV = 30;

Weak<Camera> main();
void SetMainCamera(Weak<Camera> camera);

/// A copy of the parent's object, under it, whose camera clears only depth.
Weak<Camera> CreateChildCamera(const Weak<Camera>& parent, std::string_view name, int layer, int depth,
                               int32_t cullmask);
/// Makes `sub_camera` under `main` if it is null, and gives it the field of view of `main`.
bool CheckSubCameraWithMain(Weak<Camera>& sub_camera, std::string_view name, CameraClear clear, int layer, int depth);
/// Destroys the cameras on the object and its active descendants.
void DisableCamera(const Weak<SceneObject>& go);
void DisableAudioListener();

// Both leave the camera as they found it.
void RenderOnce(const Weak<Camera>& camera, const Ref<RenderTexture>& rt, CameraClear clear, Color bg_color,
                int32_t culling_mask);
/// Only the scenery.
void CaptureScreenshot(const Ref<RenderTexture>& rt, const Weak<Camera>& camera);

Weak<Transform> GetLookCamera(const Weak<SceneObject>& go, std::string_view name, bool deep_find);
bool Align2LookCamera(const Weak<Transform>& src, const Weak<SceneObject>& go, std::string_view name, bool deep_find);
// These two frame a model by its named child, else by its collider.
void ViewObject(const Weak<Camera>& camera, const Weak<SceneObject>& go);
void ViewUpHalfObject(const Weak<Camera>& camera, const Weak<SceneObject>& go);
void CameraLookAt(const Weak<Camera>& camera, Vector3 center, Vector3 size);

/// How far away each layer is still worth drawing.
std::array<float, 32> GetDefaultLayerDistances();
Vector3 Screen2WorldPos(Vector3 spos);
/// On a screen of 960 x 640.
Vector2 World2ScreenPos(Vector3 wpos);
Vector2 World2RectPos(Vector3 wpos, const Rect& rc);
/// Asks the camera that is drawing now.
bool IsCameraRenderObject(const Weak<SceneObject>& go);

/// What `main` sees, in a texture that every call reuses.
Ref<RenderTexture> GetCameraScreenShot();
/// Both tell the player and return the file's path, which is empty when it could not be saved.
std::string SaveCameraScreenShot(ByteView jpeg);
std::string SaveCameraScreenShot(const Ref<RenderTexture>& rt);

}  // namespace CameraUtils
}  // namespace dravik
