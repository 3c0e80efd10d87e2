/*
 * Builds, aims and renders cameras, and converts between world and screen positions through one
 * shared main camera, which SetMainCamera has to supply first. Framing a model tries a camera spot
 * named inside the model, and falls back on CameraLookAt with the bounds of its collider.
 * Rendering into a texture changes the camera's settings for that one draw. Both ways of saving a
 * picture end in SavePicture, which writes the file and tells the player.
 */
#include "ui/common/camera/camera_utils.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_components.h"
#include "platform/host/folders.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/render/graphics.h"
#include "resource/lang/lang.h"
#include "startup/sdk/default_sdk.h"
#include "ui/common/notice_control.h"
#include "ui/common/obj_layer.h"
#include "util/graphics/render_texture_utils.h"
#include "util/scene/scene_object_utils.h"
#include "util/time/time_utils.h"

namespace dravik::CameraUtils {
namespace {

// A weak reference does not keep the camera alive, so main() has to be tested before use even
// after it has once been set.
Weak<Camera> g_main_camera;
Ref<RenderTexture> g_screenshot;

template <class T>
void DisableComponent(const Weak<SceneObject>& object) {
  if (const Weak<T> component = object->GetComponent<T>()) component->set_enabled(false);
}

// The field of view is set even when the view is not found. That does no harm, as the callers then
// go on to CameraLookAt, which sets the same one.
bool AlignToNamedView(const Weak<Camera>& camera, const Weak<SceneObject>& go, std::string_view view) {
  camera->field_of_view = CAMERA_FOV;
  return Align2LookCamera(camera->transform(), go, view, true);
}

// The name is built from the server's time, to the second. The album call comes after the write
// because it is given the path of the finished file. A failed write shows the error's own text and
// gives an empty path.
std::string SavePicture(ByteView bytes, std::string_view extension) {
  const std::string path = Format("{0}/screenshot/{1:yyyy-MM-dd_HH-mm-ss}_shot.{2}", Folders::Data().string(),
                                  TimeUtils::GetServerTimeAsDateTime(), extension);
  try {
    Files::Write(path, bytes);
  } catch (const std::exception& error) {
    BaseMM::notice->ShowTip(error.what());
    return {};
  }
  if (BuilderConfig::os_name == "ios") App::sdk->Call("SaveToAlbum", {path});
  BaseMM::notice->ShowTip(Lang::GetString("photo_save_tip"));
  return path;
}

}  // namespace

Weak<Camera> main() { return g_main_camera; }

void SetMainCamera(Weak<Camera> camera) { g_main_camera = std::move(camera); }

Weak<Camera> CreateChildCamera(const Weak<Camera>& parent, std::string_view name, int layer, int depth,
                               int32_t cullmask) {
  // The copy starts with all of the parent camera's settings, so only what has to differ is set
  // below.
  const Weak<SceneObject> object = parent->sceneObject()->Clone();
  // What hangs on the parent, such as its canvases or other cameras, must not exist twice.
  while (object->ChildCount() > 0) object->Child(0)->DestroyNow();
  object->name = name;
  object->tag = "Untagged";
  object->layer = layer;
  SceneObjectUtils::SetParent(object, parent->sceneObject(), true);
  // The copy already moves with its parent. Playing the parent's clips itself as well would add
  // their motion a second time, and a second listener would compete with the parent's.
  DisableComponent<ClipPlayer>(object);
  DisableComponent<SoundListener>(object);

  const Weak<Camera> camera = object->GetComponent<Camera>();
  camera->clear_mode = CameraClear::Depth;
  camera->depth = static_cast<float>(depth);
  camera->culling_mask = cullmask;
  return camera;
}

// `clear`, `layer` and `depth` count only when the camera is made; a later call with other values
// does not change it. The mask holds the one layer: layer 5 gives 1 << 5 = 32.
bool CheckSubCameraWithMain(Weak<Camera>& sub_camera, std::string_view name, CameraClear clear, int layer, int depth) {
  if (!main()) return false;
  if (!sub_camera) {
    sub_camera = SceneObject::Create(name, main()->sceneObject())->AddComponent<Camera>();
    sub_camera->clear_mode = clear;
    sub_camera->culling_mask = 1 << layer;
    sub_camera->depth = static_cast<float>(depth);
  }
  // Outside the test for a new camera, so that repeated calls keep following a main camera that
  // zooms.
  sub_camera->field_of_view = main()->field_of_view;
  return true;
}

void DisableCamera(const Weak<SceneObject>& go) {
  for (const Weak<Camera>& camera : go->GetComponentsInChildren<Camera>()) camera->DestroyLater();
}

void DisableAudioListener() {
  if (main()) DisableComponent<SoundListener>(main()->sceneObject());
}

void RenderOnce(const Weak<Camera>& camera, const Ref<RenderTexture>& rt, CameraClear clear, Color bg_color,
                int32_t culling_mask) {
  if (!camera) return;
  // Each ScopedValue puts the old setting back when the function ends, so all four must be named
  // locals that live past Render().
  const ScopedValue target(camera->target_texture, rt);
  const ScopedValue clear_mode(camera->clear_mode, clear);
  const ScopedValue background(camera->background_color, bg_color);
  const ScopedValue mask(camera->culling_mask, culling_mask);
  camera->Render();
}

void CaptureScreenshot(const Ref<RenderTexture>& rt, const Weak<Camera>& camera) {
  // Clearing only depth keeps the colours already in the texture beneath the scenery, so the empty
  // background colour plays no part.
  RenderOnce(camera, rt, CameraClear::Depth, {}, ObjLayerMask::Camera_Scene);
}

Weak<Transform> GetLookCamera(const Weak<SceneObject>& go, std::string_view name, bool deep_find) {
  const Weak<SceneObject> child = deep_find ? SceneObjectUtils::FindChildRecursively(go, name) : go->Find(name);
  return child ? child->transform() : nullptr;
}

// When there is no such view, `src` stays where it was, and the false result lets the caller aim
// in another way.
bool Align2LookCamera(const Weak<Transform>& src, const Weak<SceneObject>& go, std::string_view name, bool deep_find) {
  const Weak<Transform> view = GetLookCamera(go, name, deep_find);
  if (!view) return false;
  src->SetPosition(view->Position());
  src->SetRotation(view->Rotation());
  return true;
}

void ViewObject(const Weak<Camera>& camera, const Weak<SceneObject>& go) {
  if (AlignToNamedView(camera, go, CAMERA_WHOLE_BODY)) return;
  const Bounds body = SceneObjectUtils::GetFirstColliderBounds(go);
  CameraLookAt(camera, body.center, body.size);
}

void ViewUpHalfObject(const Weak<Camera>& camera, const Weak<SceneObject>& go) {
  if (AlignToNamedView(camera, go, CAMERA_UPPER_BODY)) return;
  const Bounds body = SceneObjectUtils::GetFirstColliderBounds(go);
  // A quarter of the height up and half the size give the upper half: a body 2 high centred at y =
  // 1 becomes a box 1 high centred at 1.5, which spans 1 to 2. Width and depth are halved too.
  CameraLookAt(camera, body.center + kUp * (body.size.y / 4), body.size / 2.0F);
}

// Takes the larger of the distances that height and width ask for, stretches it for the pitch and
// adds the depth. A size of (1, 2, 0.5) gives 2 / tan 30° = 3.46 against 0.5 / tan 15° = 1.87, so
// the distance is 3.46 / cos 15° + 0.5, or about 4.09.
void CameraLookAt(const Weak<Camera>& camera, Vector3 center, Vector3 size) {
  constexpr float kPitch = 15;
  constexpr float kFov = CAMERA_FOV * kDegToRad;
  const float to_fit = std::max(size.y / std::tan(kFov), size.x / 2 / std::tan(kFov / 2));
  const float distance = to_fit / std::cos(kPitch * kDegToRad) + size.z;
  camera->field_of_view = CAMERA_FOV;
  // The angles have to be set before the position, which steps back from the centre along the new
  // forward direction.
  camera->transform()->SetEulerAngles({kPitch, 180, 0});
  camera->transform()->SetPosition(center - camera->transform()->Forward() * distance);
}

std::array<float, 32> GetDefaultLayerDistances() {
  constexpr std::pair<int, float> kFurther[] = {
      {ObjLayer::Water, 200},         {ObjLayer::UI, 100},
      {ObjLayer::Terrain, 300},       {ObjLayer::Building, 100},
      {ObjLayer::Tree, 200},          {ObjLayer::Grass, 50},
      {ObjLayer::Stuff, 50},          {ObjLayer::SceneEffect1, 40},
      {ObjLayer::Background, 1000},   {ObjLayer::Object, 100},
      {ObjLayer::ReceiveShadow, 300}, {ObjLayer::FightHighLight, 100},
      {ObjLayer::FightEffect1, 40},   {ObjLayer::FightEffect2, 40},
  };
  std::array<float, 32> distances{};
  // A layer that is not in the table above keeps this distance.
  distances.fill(30);
  for (const auto& [layer, distance] : kFurther) distances[layer] = distance;
  return distances;
}

Vector3 Screen2WorldPos(Vector3 spos) { return main() ? main()->ScreenToWorldPoint(spos) : Vector3(); }

Vector2 World2ScreenPos(Vector3 wpos) { return World2RectPos(wpos, {0, 0, 960, 640}); }

Vector2 World2RectPos(Vector3 wpos, const Rect& rc) {
  // A viewport point runs from 0 to 1 across the view, so (0.5, 0.25) in a rect of 960 x 640 at
  // the origin gives (480, 160).
  return main() ? rc.min() + Vector2(main()->WorldToViewportPoint(wpos)) * rc.size() : Vector2();
}

// Only the object's layer is asked about, not whether it stands inside the view.
bool IsCameraRenderObject(const Weak<SceneObject>& go) { return Camera::Current()->Sees(go->layer); }

// The next call draws over the same texture, so a caller that needs the picture for longer has to
// save or copy it first. A main camera must be set.
Ref<RenderTexture> GetCameraScreenShot() {
  if (!g_screenshot) {
    g_screenshot = RenderTextureUtils::Create("Save_Screenshot", Screen::Width(), Screen::Height(), true, 1, false);
  }
  const ScopedValue target(main()->target_texture, g_screenshot);
  main()->Render();
  return g_screenshot;
}

std::string SaveCameraScreenShot(ByteView jpeg) { return SavePicture(jpeg, "jpg"); }

std::string SaveCameraScreenShot(const Ref<RenderTexture>& rt) {
  // Makes `rt` the target that ReadPixels reads from, so it has to stay in scope until the pixels
  // are taken.
  const Graphics::TargetScope target(rt);
  const std::string path = SavePicture(Graphics::ReadPixels().EncodeToPng(), "png");
  if (Host::IsEditor()) Log::LogError(path);
  return path;
}

}  // namespace dravik::CameraUtils
