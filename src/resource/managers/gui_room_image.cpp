/*
 * Builds a room from a cut-in template, points the room's camera at a render texture and shows
 * that texture in a raw image; a second component puts a role's model on an anchor object. The
 * room component owns the texture, while widget, camera and room are weak references that may be
 * gone by teardown. Teardown therefore detaches the texture from camera and widget first and
 * destroys it last. The model side works through a callback: the role bundle arrives, replaces the
 * one held, and is then built and shown.
 */
#include "resource/managers/gui_room_image.h"

#include "battle/control/fight_control.h"
#include "battle/scenery/fix_skel_material.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/battle.h"
#include "platform/bundle/template.h"
#include "platform/canvas/canvas.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/bundle_manager.h"
#include "ui/widgets/image/raw_image.h"
#include "util/graphics/render_texture_utils.h"

namespace dravik {
namespace {

/// Out of every other camera's sight.
const Vector3 kRoomPosition(-1000, -1000, -1000);
constexpr float kModelScale = 0.75F;
constexpr int32_t kModelWithoutIdle = 21020;

void PlaceUnder(const Weak<SceneObject>& object, const Weak<SceneObject>& parent, Vector3 position) {
  object->SetParent(parent, Keep::kLocal);
  object->transform()->SetLocalPosition(position);
  object->transform()->SetRotation({});
}

}  // namespace

Weak<GuiRoomImage> GuiRoomImage::CreateGuiRoomImage(std::string_view room_name, const Weak<RawImage>& img) {
  const Weak<SceneObject> room = PluginMM::fight->LoadCutIn(room_name)->Instantiate();
  const auto image = SceneObject::Create(Format("room_img_{0}", room_name))->AddComponent<GuiRoomImage>();
  PlaceUnder(room, image->sceneObject(), kRoomPosition);
  image->InitRoomObj(room, img);
  return image;
}

glm::ivec2 GuiRoomImage::CalclateRenderTextureSize(const Weak<RawImage>& img) {
  // The widget may still be hidden.
  const float scale = img->GetComponentInParent<Canvas>(true)->scale_factor();
  // A widget of 500 by 301 units at scale 1.5 gives 750 by 451.5, which becomes 750 by 451 as
  // integers and, on a screen at least that large, 748 by 448 after the cut to multiples of 4.
  const glm::ivec2 pixels = glm::clamp(img->rectTransform()->Size() * scale, Vector2(0), Screen::Size());
  return pixels - pixels % 4;
}

void GuiRoomImage::InitRoomObj(const Weak<SceneObject>& room_instance, const Weak<RawImage>& img) {
  _root_obj = room_instance;
  _camera = room_instance->GetComponentInChildren<Camera>();
  // Without a camera the widget stays untouched and no texture is made, yet CreateGuiRoomImage
  // still returns the component.
  if (!_camera) return Log::LogError("找不到相机");

  CreateRenderTexture(img);
  _camera->clear_mode = CameraClear::SolidColor;
  _camera->background_color = CutInClearColor;
  _camera->target_texture = _render_texture;
  _camera->set_enabled(true);

  _raw_img = img;
  img->sceneObject()->SetActive(true);
  img->set_texture(_render_texture);
}

void GuiRoomImage::CreateRenderTexture(const Weak<RawImage>& cutin_image) {
  // A texture that exists is kept at its first size, even if the widget has since changed. Call
  // ReleaseRenderTexture first to get a new size.
  if (_render_texture) return;
  const glm::ivec2 size = CalclateRenderTextureSize(cutin_image);
  _render_texture = RenderTextureUtils::Create(_root_obj->name, size.x, size.y, true, 1, false);
}

void GuiRoomImage::ReleaseRenderTexture() {
  // The member is emptied before the texture is destroyed, so a second call finds nothing to do.
  if (const Ref<RenderTexture> texture = std::exchange(_render_texture, nullptr)) texture->DestroyNow();
}

void GuiRoomImage::OnDestroy() {
  if (_camera) _camera->target_texture = nullptr;
  // The panel may already show the room that replaces this one.
  if (_raw_img && _raw_img->texture() == _render_texture) {
    _raw_img->set_texture(nullptr);
    _raw_img->sceneObject()->SetActive(false);
  }
  ReleaseRenderTexture();
}

Weak<GuiRoomImage_Obj> GuiRoomImage_Obj::AddObjAppear(const Weak<SceneObject>& obj, int32_t res_id) {
  const Weak<GuiRoomImage_Obj> appear = obj->AddComponent<GuiRoomImage_Obj>();
  appear->InitRole(res_id);
  return appear;
}

void GuiRoomImage_Obj::InitRole(int32_t res_id) {
  // Stored before the request, because ShowModel reads it once the bundle arrives.
  _res_id = res_id;
  BaseMM::bundle->GetRole(res_id, this, {this, &GuiRoomImage_Obj::OnRoleBunldeLoad});
}

void GuiRoomImage_Obj::OnRoleBunldeLoad(Ref<RoleBundle> bundle) {
  if (!bundle) return Log::LogError("OnRoleBunldeLoad null");
  ReleaseBundle();
  _bundle = bundle;
  // A build that throws is logged here and goes no further; the bundle stays held until
  // ReleaseBundle runs.
  try {
    if (const Weak<SceneObject> model = bundle->Build()) ShowModel(model);
  } catch (const std::exception& error) {
    Log::LogError("error role {0}, {1}", bundle->ResID(), error);
  }
}

void GuiRoomImage_Obj::ShowModel(const Weak<SceneObject>& model) const {
  PlaceUnder(model, sceneObject(), {});
  // An art scale of 1.2 gives 0.75 * 1.2 = 0.9 on all three axes.
  model->transform()->SetLocalScale(Vector3(kModelScale * DB::ArtConfigMap[_res_id]->scale));

  const Weak<SkeletonRenderer> renderer = model->GetComponent<SkeletonRenderer>();
  renderer->z_spacing = 0;
  renderer->material()->SetFloat("_ZWrite", 0);
  model->AddComponent<FixSkelMaterial>()->InitSkel(renderer, renderer->material());
  // For the excepted model no animation is started here.
  if (_res_id != kModelWithoutIdle) renderer->track()->SetAnimation("idle", true);
}

void GuiRoomImage_Obj::ReleaseBundle() { RefObjUtils::Assign(_bundle, nullptr, "GuiRoomImage_Obj"); }

}  // namespace dravik
