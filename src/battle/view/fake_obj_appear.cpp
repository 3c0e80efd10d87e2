/*
 * Puts a figure on the field, loads its model and fades it in or out. The constructor only stores
 * values. `InitEnemyAppear` fetches the art row, places the empty nodes and asks for the bundle,
 * and the callback then builds the model and sets `IsDone`. The shadow scale reads the art row
 * too, so `InitEnemyAppear` has to come before either fade. Both fades run on one task, and the
 * one that hides the figure ends in `Destroy`.
 */
#include "battle/view/fake_obj_appear.h"

#include "battle/director/battle.h"
#include "battle/fighter/fight_utils.h"
#include "core/module/base_mm.h"
#include "data/entity/battle.h"
#include "platform/host/host.h"
#include "platform/scene/physics.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/bundle_manager.h"
#include "ui/common/partical_def.h"

namespace dravik::fight {
namespace {

constexpr int32_t kDefaultBodySize = 3;
constexpr float kFakeZSpacing = -0.002F;
/// By the id that stands for them; the female version has the next number.
constexpr std::array<int32_t, 2> kPlayerModels{11101, 12101};

// Ids 0 and 1 are indexes into the table: 1 gives 12101, or 12102 for a female player. Other ids
// pass through unchanged.
int32_t ModelOf(int32_t res_id) {
  if (res_id != 0 && res_id != 1) return res_id;
  return kPlayerModels[res_id] + (FightUtils::IsPlayerFemale() ? 1 : 0);
}

}  // namespace

FakeObjAppear::FakeObjAppear(int32_t aoi_id, int32_t res_id, int32_t body_size, Vector3 postion, int32_t wave_id)
    : WaveID(wave_id),
      _aoi_id(aoi_id),
      _res_id(ModelOf(res_id)),
      _body_size(body_size == 0 ? kDefaultBodySize : body_size),
      _postion(postion) {
  if (body_size == 0 && Host::IsEditor()) Log::LogError("添加怪物 bodysize 为0");
}

void FakeObjAppear::InitEnemyAppear(const Weak<SceneObject>& center_spot) {
  // The art row and the nodes are set before the request, so the callback finds them however soon
  // it runs.
  _art_config = FieldFigure::ArtOf(_res_id);
  _role_height = _art_config->GetZoomHeight(_body_size);
  _figure.Place(_res_id, _postion, center_spot);
  BaseMM::bundle->GetRole(_res_id, this, {this, &FakeObjAppear::OnRoleBunldeLoad});
}

void FakeObjAppear::OnRoleBunldeLoad(const Ref<RoleBundle>& bundle) {
  // `Destroy` clears `role`, so a null one means the figure went away during the load. The bundle
  // is handed back here because no figure will keep it, and `IsDone` stays false.
  if (!_figure.role) {
    if (bundle) bundle->Release(this);
    return;
  }
  if (bundle && _figure.Build(bundle, this, _res_id, _aoi_id, _art_config->GetZoomScale(_body_size))) {
    ExtraScale = _art_config->GetExtraScale(_body_size);
    if (_figure.material) _figure.material->SetFloat("_ZWrite", 0);
    _figure.StartAnimation("idle", kFakeZSpacing, _res_id);
    if (const Weak<BoxCollider> box = _figure.model->GetComponent<BoxCollider>()) box->set_enabled(false);
  }
  IsDone = true;
}

void FakeObjAppear::Destroy() {
  // The fade stops before the nodes go, and the shadow, which was started under the root, is given
  // back before the root is destroyed.
  _appear_task->Stop();
  _shadow.Release();
  _figure.Destroy(this);
}

void FakeObjAppear::PlayAppearEffect(float duration, bool skip_anim) {
  _appear_task->Start(Appear(duration, skip_anim));
}

void FakeObjAppear::PlayDisAppearEffect(float duration, bool skip_anim) {
  _appear_task->Start(Disappear(duration, skip_anim));
}

Routine FakeObjAppear::Appear(float duration, bool skip_anim) {
  // Before the model is built this ends at once and the flag is never set, so callers need to wait
  // for `IsDone`.
  if (!_figure.material || !_figure.model) co_return;
  IsAppearing = true;
  Task::SetLeave({this, [this] { IsAppearing = false; }});
  // False when the shadow already plays; it then keeps the scale it has.
  if (_shadow.Play(ParticalDef::ID_SHADOW, _figure.root)) {
    _shadow.sceneObject()->transform()->SetLocalScale({1, 1, GetShadowScale()});
  }
  if (!skip_anim) co_yield Task::Call(FieldFigure::Fade(_figure.material, 0, 1, duration));
  // `Fade` leaves the material transparent, so this makes it opaque again. With `skip_anim` it is
  // also the step that makes the model visible, since `Build` leaves it at alpha 0.
  _figure.SetAlpha(1, false);
}

Routine FakeObjAppear::Disappear(float duration, bool skip_anim) {
  IsDisAppearing = true;
  Task::SetLeave({this, [this] { IsDisAppearing = false; }});
  // A missing model skips only the fade. `Destroy` still runs, so a figure can be dismissed while
  // its bundle loads.
  if (!skip_anim && _figure.material) co_yield Task::Call(FieldFigure::Fade(_figure.material, 1, 0, duration));
  Destroy();
}

void FakeObjAppear::PlayAnim(std::string_view name) {
  try {
    _figure.PlayOnce(name, "idle");
  } catch (const KeyError&) {
    Log::LogError("play attack anim error {0}", name);
  }
}

void FakeObjAppear::SetAnimSpeed(float speed) {
  if (_figure.animation) _figure.animation->time_scale = speed;
}

void FakeObjAppear::PlaySkelBodyAnim(std::string_view anim) { Battle::PlayAnimClip(_figure.model, anim); }

void FakeObjAppear::ShowShadow(bool show) {
  if (_shadow) _shadow.sceneObject()->SetActive(show);
}

// Without a root the place is only stored; set before `InitEnemyAppear`, it decides where the root
// is created.
void FakeObjAppear::SetWorldPostion(Vector3 postion) {
  _postion = postion;
  if (_figure.root) _figure.root->transform()->SetPosition(postion);
}

float FakeObjAppear::GetShadowScale() const { return _art_config->GetShadowScale(_body_size); }

}  // namespace dravik::fight
