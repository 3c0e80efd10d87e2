/*
 * Stages a cut-in in a room far from the battle and runs it on the component's own task runner.
 * Markers in the room start effects, load the role and supply the camera, while one routine times
 * the fade in, the full view and the fade out. During fades the camera draws into the shared
 * texture, shown by the image with a changing alpha; between them it draws directly. Because
 * image, texture and `CutinNow` are shared, a routine checks that it is still the newest before it
 * switches or clears them.
 */
#include "battle/skill/fight_cut_in_effect.h"

#include "battle/board/fight_skill_result.h"
#include "battle/control/fight_control.h"
#include "battle/scenery/fix_skel_material.h"
#include "battle/skill/cut_in.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "platform/bundle/template.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/bundle_manager.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/widgets/image/raw_image.h"
#include "util/graphics/render_texture_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

/// Out of sight of the battle's cameras.
constexpr Vector3 kRoomPosition{-1000, -1000, -1000};
constexpr float kEffectSeconds = 3;

Ref<RenderTexture> g_render_texture;
/// The newest cut-in has the image and `CutinNow`; one that it has cut short leaves them alone.
Weak<FightCutInEffect> g_newest;

}  // namespace

glm::ivec2 FightCutInEffect::CalclateRenderTextureSize(const RawImage& img) {
  const Weak<Canvas> canvas = img.GetComponentInParent<Canvas>(true);
  const Vector2 size = img.rectTransform()->Size() * (canvas ? canvas->scale_factor() : 1);
  // The integer division drops the remainder: 501 by 300 at a scale of 2 gives 1002 by 600, and so
  // 1000 by 600 if the screen is that large.
  return glm::ivec2(glm::clamp(size, Vector2(0), Screen::Size())) / 4 * 4;
}

void FightCutInEffect::CreateRenderTexture(const Weak<RawImage>& cutin_image) {
  if (g_render_texture) return;
  const glm::ivec2 size = CalclateRenderTextureSize(*cutin_image);
  g_render_texture = RenderTextureUtils::Create("cut_in", size.x, size.y, true, 1, false);
}

void FightCutInEffect::ReleaseRenderTexture() {
  // The global is emptied as the texture is destroyed, so that `CreateRenderTexture` can make a
  // new one.
  if (g_render_texture) std::exchange(g_render_texture, nullptr)->DestroyNow();
}

void FightCutInEffect::StartCutIn(std::string_view cutin_name, float duration, float disappear_duration,
                                  float appear_time, Weak<RawImage> image_obj,
                                  Ref<fight::FightSkillResult> fight_result) {
  _image = std::move(image_obj);
  _result = std::move(fight_result);
  _room = PluginMM::fight->LoadCutIn(cutin_name)->Instantiate(sceneObject());
  _room->transform()->SetLocalPosition(kRoomPosition);
  _room->transform()->SetLocalEulerAngles({});

  for (const auto& marker : _room->GetComponentsInChildren<CutInBase>()) {
    if (const auto effect = As<CutInEffect>(marker)) _tasks->Run(_PlayCutInEffect(effect));
    if (const auto role = As<CutInRole>(marker)) LoadCutinRole(role);
    if (As<CutInCamera>(marker)) {
      _camera = marker->GetComponent<Camera>();
      marker->RunCommond();
    }
  }
  // Comes after the loop because the fades redirect `_camera`, which the camera's marker supplies
  // there.
  _tasks->Run(_DestroyCutIn(duration, appear_time, disappear_duration));
}

Routine FightCutInEffect::_DestroyCutIn(float duration, float appear_time, float disappear_duration) {
  // The fade in comes on top of the duration. Starting at 10 with 0.5 to appear, 3 to stay and 0.5
  // to disappear, `end` is 13.5 and `CutinNow` ends at 14.
  const float end = HostClock::Time() + appear_time + duration;
  CutinNow = CurrentCutin{HostClock::Time(), end + disappear_duration};
  g_newest = this;
  // The captured reference keeps this component alive for as long as the callback is held.
  Task::SetLeave([self = Ref(this)] { self->Close(); });

  if (appear_time > 0) {
    DrawThroughImage(true);
    for (TweenUtils::Progress progress(appear_time, false, nullptr);; co_yield 0) {
      _image->canvasRenderer().set_alpha(progress.Step());
      if (progress.Done() || IsCancelled(end)) break;
    }
  }

  // At full opacity the texture is not needed, so the camera goes back to drawing over the battle
  // itself.
  if (g_newest == this) DrawThroughImage(false);
  while (HostClock::Time() < end && !IsCancelled(end)) co_yield 0;

  if (g_newest == this) DrawThroughImage(true);
  // A newer cut-in ends this loop at once, as the image's alpha is then the newer one's to set.
  // Cancelling does not shorten this fade; it only brings it forward.
  for (TweenUtils::Progress progress(disappear_duration, false, nullptr); g_newest == this; co_yield 0) {
    _image->canvasRenderer().set_alpha(1 - progress.Step());
    if (progress.Done()) break;
  }
}

bool FightCutInEffect::IsCancelled(float end) const {
  // With `end` at 13.5 and a cancel seen at 12, 1.5 seconds are noted.
  if (_result->cancel_cuting) _result->cancel_cuting_times = end - HostClock::Time();
  return _result->cancel_cuting;
}

void FightCutInEffect::DrawThroughImage(bool through_image) const {
  const Ref<RenderTexture> texture = through_image ? g_render_texture : nullptr;
  if (_image) {
    _image->set_texture(texture);
    _image->sceneObject()->SetActive(through_image);
  }
  if (_camera) {
    // The texture must be cleared to the transparent background each time, or earlier frames would
    // show through. On the screen a colour clear would wipe out the battle.
    _camera->clear_mode = through_image ? CameraClear::SolidColor : CameraClear::Depth;
    _camera->target_texture = texture;
  }
}

// Can run more than once: the room and the bundle are taken out of their fields as they are let
// go. Emptying `_room` also tells a role that is still loading that it comes too late.
void FightCutInEffect::Close() {
  if (g_newest == this) {
    CutinNow.reset();
    DrawThroughImage(false);
    // The texture object stays in the global for the next cut-in.
    if (g_render_texture) g_render_texture->Release();
  }
  if (_bundle) std::exchange(_bundle, nullptr)->Release(this);
  if (_room) std::exchange(_room, nullptr)->DestroyLater();
}

Routine FightCutInEffect::_PlayCutInEffect(Weak<CutInEffect> marker) {
  // The wait is in milliseconds, so a delay of 0.25 yields 250. The room may be destroyed
  // meanwhile, which is why the marker is tested again afterwards.
  if (marker->delay > 0) co_yield TruncToInt(marker->delay * 1000);
  if (!marker || marker->effect_id <= 0) co_return;
  const Weak<Transform> place = marker->transform();
  const auto effect = BaseMM::partical->PlayOnceEffect(marker->effect_id, place->Position(), kEffectSeconds);
  effect->transform()->SetRotation(place->Rotation());
}

void FightCutInEffect::LoadCutinRole(const Weak<CutInRole>& marker) {
  // `this` is named as the bundle's user here, and the same user is passed to each `Release`.
  BaseMM::bundle->GetRole(marker->res_id, this,
                          {this, [this, marker](Ref<RoleBundle> bundle) { OnCutInRoleBunldeLoad(bundle, marker); }});
}

void FightCutInEffect::OnCutInRoleBunldeLoad(const Ref<RoleBundle>& bundle, const Weak<CutInRole>& marker) {
  if (!bundle) return Log::LogError("OnCutInRoleBunldeLoad null");
  if (_bundle) Log::LogError("目前一个CutIn只支持一个角色, now {0}, new {1}", _bundle->ResID(), bundle->ResID());
  // The first role stays, and one that arrives after the end is not wanted.
  if (_bundle || !_room) {
    bundle->Release(this);
    return;
  }
  // Stored before building, so that `Close` gives the bundle back even if no object comes of it.
  _bundle = bundle;
  const Weak<SceneObject> role = bundle->Build();
  if (!role) return;
  role->SetParent(marker->sceneObject(), Keep::kLocal);
  role->transform()->ResetLocal();
  role->transform()->SetLocalScale(Vector3(marker->scale));
  _tasks->Run(_OnCutinRoleLoaded(role, marker->anim, marker->delay));
}

// The name is taken by value because the routine can outlive the marker it came from. The role
// idles through the delay, plays its animation once and then idles again.
Routine FightCutInEffect::_OnCutinRoleLoaded(Weak<SceneObject> role, std::string anim, float delay) {
  const Weak<SkeletonRenderer> renderer = role->GetComponent<SkeletonRenderer>();
  renderer->z_spacing = 0;
  renderer->material()->SetFloat("_ZWrite", 0);
  role->AddComponent<FixSkelMaterial>()->InitSkel(renderer, renderer->material());
  renderer->track()->SetAnimation("idle", true);
  if (delay > 0) co_yield TruncToInt(delay * 1000);
  // The role may have gone during the wait.
  if (!renderer) co_return;
  renderer->track()->SetAnimation(anim.empty() ? SKILL_ANIM : anim, false);
  renderer->track()->AddAnimation("idle", true);
}

}  // namespace dravik
