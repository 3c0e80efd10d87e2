/*
 * Builds and takes down the nodes of a field model: a root at its spot, a role node that faces the
 * camera, and the skeleton model below that. `Place`, `Build` and `StartAnimation` run in this
 * order, as each uses what the one before made. The renderer, material and animation belong to the
 * model and are cleared with it. The bundle is held until `ReleaseModel`, which has to get the
 * same user that `Build` was given.
 */
#include "battle/view/field_figure.h"

#include "battle/scenery/fix_skel_material.h"
#include "core/components/face_to_camera.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/battle.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/world_bundles.h"
#include "ui/common/camera/camera_control.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

// This row has to exist, as `ArtOf` has nothing further to fall back on.
constexpr int32_t kFallbackArt = 11403;

void Remove(Weak<SceneObject>& object) {
  if (object) object->DestroyLater();
  // Destruction is deferred, so the handle is cleared now and later checks see the object as gone.
  object = nullptr;
}

}  // namespace

Ref<entity::ArtConfig> FieldFigure::ArtOf(int32_t res_id) {
  if (const Ref<entity::ArtConfig> art = DB::ArtConfigMap.Find(res_id)) return art;
  Log::LogError("ArtConfig缺少配置资源，id为{0}", res_id);
  return DB::ArtConfigMap[kFallbackArt];
}

void FieldFigure::Place(int32_t res_id, Vector3 position, const Weak<SceneObject>& center_spot) {
  root = SceneObject::Create(Format("role_{0}", res_id));
  root->transform()->SetPosition(position);
  if (center_spot) root->transform()->SetRotation(center_spot->transform()->Rotation());
  // Facing the camera is left to a child, so the root keeps the rotation of the spot.
  role = SceneObject::Create("role_node", root);
  const Weak<FaceToCamera> facing = role->AddComponent<FaceToCamera>();
  facing->target_camera = PluginMM::camera->ObjCamera();
  facing->FaceTo();
}

bool FieldFigure::Build(const Ref<RoleBundle>& bundle, Object* user, int32_t res_id, int32_t aoi_id, float zoom) {
  ReleaseModel(user);
  // Stored before the model is checked: when `Build` returns false, `ReleaseModel` still gives the
  // bundle back.
  _bundle = bundle;
  model = bundle->Build();
  if (!model) return false;

  model->name = Format("role_{0}_{1}", res_id, aoi_id);
  model->SetParent(role, Keep::kLocal);
  model->transform()->ResetLocal();
  // The zoom follows the reset, which would otherwise undo it.
  model->transform()->SetLocalScale(Vector3(zoom));
  renderer = model->GetComponent<SkeletonRenderer>();
  // A model without a skeleton still counts as built; the fades and animations then have nothing
  // to act on.
  if (!renderer) return true;
  material = renderer->material();
  SetAlpha(0, true);
  model->AddComponent<FixSkelMaterial>()->InitSkel(renderer, material);
  return true;
}

void FieldFigure::StartAnimation(std::string_view idle, float z_spacing, int32_t res_id) {
  if (!renderer) return;
  renderer->z_spacing = z_spacing;
  animation = renderer->track();
  if (!animation) Log::LogError("怪物模型出错，资源ID {0}", res_id);
  Guarded([&] { Loop(idle); });
}

void FieldFigure::ReleaseModel(Object* user) {
  Remove(model);
  renderer = nullptr;
  material = nullptr;
  animation = nullptr;
  // The member is emptied as the bundle is released, so a second call cannot release it twice.
  if (_bundle) std::exchange(_bundle, nullptr)->Release(user);
}

void FieldFigure::Destroy(Object* user) {
  ReleaseModel(user);
  // The role node is a child of the root and goes with it, so forgetting it is enough.
  role = nullptr;
  Remove(root);
}

void FieldFigure::SetAlpha(float alpha, bool transparent) const {
  if (!material) return;
  material->color = Color::White().WithAlpha(alpha);
  transparent ? material->EnableKeyword(kTransparentKeyword) : material->DisableKeyword(kTransparentKeyword);
}

Routine FieldFigure::Fade(Ref<Material> material, float from, float to, float duration, Action<float> on_step) {
  material->EnableKeyword(kTransparentKeyword);
  for (TweenUtils::Progress progress(duration, false, nullptr);;) {
    on_step(progress.Step());
    // Written before the check for the end, so the last step is applied too.
    material->color = Color::White().WithAlpha(progress.At(from, to));
    if (progress.Done()) break;
    co_yield 0;
  }
}

void FieldFigure::Loop(std::string_view name) const {
  if (animation) animation->SetAnimation(name, true);
}

void FieldFigure::PlayOnce(std::string_view name, std::string_view then_loop) const {
  if (!animation) return;
  animation->SetAnimation(name, false);
  if (!then_loop.empty()) animation->AddAnimation(then_loop, true);
}

}  // namespace dravik::fight
