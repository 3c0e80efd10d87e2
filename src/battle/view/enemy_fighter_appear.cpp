/*
 * Keeps an enemy fighter's view in step with the fighter: its model, hit box, head bar and marks.
 * InitEnemyAppear places the figure and asks for the model, which arrives later through a
 * callback; a boss part gets a bare hit box in its place. Afterwards the fighter drives the view
 * through OnNotice, which sends each notice to the body, the marks or the head bar. ReleasSkelRole
 * takes down just the model and what hangs on it, so that it can be built again, while Destroy
 * ends the view. `_destroyed` guards the entry points that could still be reached after that.
 */
#include "battle/view/enemy_fighter_appear.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/hud/enemy_head_info_node.h"
#include "core/app/app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/battle.h"
#include "platform/animation/clip_player.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/bundle_manager.h"
#include "resource/managers/effects/skel_behaviour.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/obj_layer.h"

namespace dravik::fight {
namespace {

constexpr int32_t kReliveEffect = 411131;
constexpr int32_t kSeedAttackEffect = 409060;
constexpr float kZSpacing = -0.01F;
/// The share of its columns that a hit box covers.
constexpr float kHitBoxShare = 0.7F;
/// In the viewport, so that a tall enemy's bar stays on the screen.
constexpr float kHighestHead = 0.945F;

/// How another player's hero is sized on its attack line.
struct PvpLine {
  float height;
  float zoom;
  float hit_box;
};

PvpLine PvpLineOf(int32_t attack_line) {
  if (attack_line == 0) return {4, 1, 0.5F};
  if (attack_line == 1) return {4.5F, 0.9F, 0.75F};
  return {5, attack_line > 1 ? 0.9F : 1, 1.5F};
}

// The height is capped inside the viewport before it is mapped to the screen. With a viewport at y
// 0.1 and 0.8 high, a point seen at 1.2 and capped at 0.945 lands at 0.1 + 0.945 * 0.8 = 0.856 of
// the screen height.
Vector2 ToScreen(Vector3 point, float highest) {
  const Weak<Camera> camera = PluginMM::camera->ObjCamera();
  const Vector3 seen = camera->WorldToViewportPoint(point);
  return Vector2(seen.x, camera->viewport.y + std::min(seen.y, highest) * camera->viewport.height) * App::ScreenSize;
}

// Run after a carriage's model or hit box is built, since that may happen later than the damage it
// has to show.
void ReapplyBrokenCarriages() {
  if (const Weak<Battle> battle = PluginMM::fight->Battle()) battle->CheckTrainIsBrokenWhenLoaded();
}

}  // namespace

// The order matters: the art values come first because the height and the kind of body are read
// from them, and the figure is placed before UpdateUIPostion, which reads its root. The bar may be
// null here and be given later through InitHeadInfoNode.
void EnemyFighterAppear::InitEnemyAppear(const Ref<EnemyHeadInfoNode>& panel, const Weak<SceneObject>& center_spot) {
  _destroyed = false;
  _art_config = FieldFigure::ArtOf(_res_id);
  _is_boss_virtual_part = _art_config->is_boss_part == 1;
  _role_height =
      fighter->is_pvp ? PvpLineOf(fighter->attack_line).height : _art_config->GetZoomHeight(fighter->show_body_size());
  _walk_anim_speed = _art_config->walk_anim_speed;

  _head_info_node = panel;
  if (panel) panel->SetFighter(fighter);
  UpdateHeadInfoInfo();
  _figure.Place(_res_id, fighter->postion, center_spot);
  UpdateUIPostion();

  HasDropableItem = fighter->third_skill_cnt > 0 || fighter->IsHuaxiang();
  BuildSkelRole(false);
  InitHeadInfoMpNode();
  _check_anim_task->Start(CheckAnim());
}

void EnemyFighterAppear::BuildSkelRole(bool show_now) {
  if (_destroyed) return;
  if (!fighter->IsNearField() && !fighter->IsTrain()) {
    // A fighter that is away from the near field and is no train counts as done without a model;
    // CheckSkelCreated can ask for one later.
    IsDone = true;
  } else if (_is_boss_virtual_part) {
    OnRoleBunldeLoad(nullptr, show_now);
  } else {
    RequestModel(show_now);
  }
}

void EnemyFighterAppear::CheckSkelCreated() {
  if (!_is_boss_virtual_part && !_destroyed) RequestModel(true);
}

// Any number of calls lead to one load. If BuildSkelRole(false) starts it and CheckSkelCreated
// follows before the bundle is there, the second call only sets `_show_on_arrival`, and the model
// then appears with its effect.
void EnemyFighterAppear::RequestModel(bool show_now) {
  if (_figure.model) return;
  _show_on_arrival |= show_now;
  if (std::exchange(_awaits_model, true)) return;
  BaseMM::bundle->GetRole(_res_id, this, {this, [this](const Ref<RoleBundle>& bundle) {
    // Cleared before the bundle is handled, so that a later release of the model can be followed
    // by a new request.
    _awaits_model = false;
    OnRoleBunldeLoad(bundle, std::exchange(_show_on_arrival, false));
  }});
}

void EnemyFighterAppear::OnRoleBunldeLoad(const Ref<RoleBundle>& bundle, bool show_now) {
  // The figure may have been taken down while the bundle was loading. There is nothing to build on
  // then, and the bundle is given back so that it is not held for good.
  if (!_figure.role) {
    if (bundle) bundle->Release(this);
    return;
  }
  // Set before building, so a model that fails to build still counts as done.
  IsDone = true;
  bundle ? BuildModel(bundle) : BuildPartHitBox();
  if (show_now) PlayAppearEffect(0, true);
}

void EnemyFighterAppear::BuildModel(const Ref<RoleBundle>& bundle) {
  const int size = fighter->show_body_size();
  const float zoom = _art_config->GetZoomScale(size) * (fighter->is_pvp ? PvpLineOf(fighter->attack_line).zoom : 1);
  if (!_figure.Build(bundle, this, _res_id, fighter->id, zoom)) return;

  if (fighter->IsSongshu()) FixSongshuBundle();
  ExtraScale = _art_config->GetExtraScale(size);
  _body_animation = _figure.model->GetOrAddComponent<ClipPlayer>();
  // The animation needs the built model, and so does the hit box fitted after it.
  _figure.StartAnimation(IdleAnim(), kZSpacing, _res_id);
  FitHitBox(zoom);
  if (!fighter->IsTrain()) return;
  EnsureSkelBehaviour();
  ReapplyBrokenCarriages();
}

void EnemyFighterAppear::FitHitBox(float zoom) {
  const Weak<BoxCollider> box = _figure.model->GetComponent<BoxCollider>();
  if (!box) return Log::LogError("Model {0} has no box collider and cannot be chosen as the default target", _res_id);
  constexpr float kColumnWidth = GroundInfo::GroundWidth / Pluzzles::PluzzlesDef::DefaultColumn;
  box->center.x = 0;
  // The box lies inside the scaled model, hence the division by zoom. For a body of 2 columns at
  // zoom 0.5 the local width is 2 / 0.5 * 0.7 = 2.8 columns, which the model's scale brings to 1.4
  // columns on the field.
  box->size.x = static_cast<float>(fighter->body_size) * kColumnWidth / zoom * kHitBoxShare;
  if (fighter->is_pvp) box->size.x *= PvpLineOf(fighter->attack_line).hit_box;
}

void EnemyFighterAppear::BuildPartHitBox() {
  // A second call does not add a second box; ReleasSkelRole clears the field so that the part can
  // be built again.
  if (!_is_boss_virtual_part || _part_child) return;
  _part_child = SceneObject::Create(Format("role_{0}_{1}", _res_id, fighter->id), _figure.role);
  _part_child->layer = ObjLayer::Object;
  const Weak<BoxCollider> box = _part_child->AddComponent<BoxCollider>();
  // Only a train's part is given a size here; other parts keep the box as the component creates
  // it.
  if (fighter->IsTrain()) {
    box->center = {0, 3.2F, 0};
    box->size = {6.3F, 6.6F, 0};
  }
  ReapplyBrokenCarriages();
}

Weak<SkelBehaviour> EnemyFighterAppear::EnsureSkelBehaviour() {
  // Made on first use and kept until the model goes. The model must exist when this is called.
  if (!_skel_behavior) _skel_behavior = SkelBehaviourManager::AddSkelBehaviour(_figure.model, _res_id);
  return _skel_behavior;
}

// The figure's root, the head bar and the marks that do not depend on the model stay. IsDone
// returns to false until the next build.
void EnemyFighterAppear::ReleasSkelRole() {
  IsDone = false;
  IsHightLight = false;
  for (HeldEffect* mark : {&_aoding_seed, &_boss_yun, &_shadow, &_shadow_rect}) mark->Release();
  if (_part_child) _part_child->DestroyLater();
  _part_child = nullptr;
  _shadow_rect_mat = nullptr;
  // These belong to the model, so they are forgotten before it is released.
  _skel_behavior = nullptr;
  _body_animation = nullptr;
  _figure.ReleaseModel(this);
}

void EnemyFighterAppear::Destroy() {
  // Set first, so that notices and build requests that come in from now on do nothing.
  _destroyed = true;
  for (const Ref<Task>& task :
       {_huopao_task, _check_anim_task, _die_effect_task, _appear_task, _flash_effect_task, _lag_task}) {
    // The tasks stop before the things they may work on are released.
    task->Stop();
  }
  ReleasSkelRole();
  ClearWeakPoint();
  for (HeldEffect* mark : {&_mubei_effect, &_default_enemy, &_langwaipo_sleep_effect, &_mianyi_effect}) mark->Release();
  _figure.Destroy(this);
  ReleaseHeadInfoNode();
}

void EnemyFighterAppear::UpdateRolePostion() {
  if (_figure.root) _figure.root->transform()->SetPosition(fighter->postion);
}

void EnemyFighterAppear::UpdateUIPostion() {
  if (!_figure.root) return;
  const Vector3 foot = _figure.root->transform()->Position();
  _head_ui_postion = ToScreen(foot + AtHeight(1), kHighestHead);
  // With an infinite limit the foot is not capped, unlike the head, so it may lie above
  // kHighestHead.
  _groud_ui_postion = ToScreen(foot, std::numeric_limits<float>::infinity());
  if (_head_info_node) _head_info_node->SetPostion(_head_ui_postion.x, _head_ui_postion.y);
}

Vector2 EnemyFighterAppear::GetCenterUIPostion(bool for_string_effect) const {
  // A point between foot and head. With the foot at 100 and the head at 300, text effects get 180
  // and everything else 220.
  return {_groud_ui_postion.x, Lerp(_groud_ui_postion.y, _head_ui_postion.y, for_string_effect ? 0.4F : 0.6F)};
}

void EnemyFighterAppear::InitHeadInfoNode(const Ref<EnemyHeadInfoNode>& panel) {
  // A part of another fighter shows its body's bar, and a destroyed view shows none: bound to nothing that shows,
  // the bar would be lost to the pool.
  if (fighter->noumenon_obj_id >= 1 || _destroyed) {
    if (panel) PluginMM::fight->ReleaseEnemyHeadNode(panel);
    return;
  }
  _head_info_node = panel;
  if (panel) panel->SetFighter(fighter);
  ShowHeadInfo(true);
  // Comes after ShowHeadInfo(true), because this is the call that hides the bar of a dead fighter
  // again.
  InitHeadInfoMpNode();
  UpdateHeadInfoInfo();
}

void EnemyFighterAppear::InitHeadInfoMpNode() {
  if (!_head_info_node) return;
  if (fighter->IsDead()) _head_info_node->SetVisible(false);
  // A fighter without any energy to gather shows no energy bar.
  _head_info_node->SetMpVisable(fighter->max_mp > 0);
}

void EnemyFighterAppear::UpdateHeadInfoInfo() {
  using enum FighterNotice;
  for (const FighterNotice notice : {UpdateHp, UpdateMp, UpdateLeftRound}) UpdateHeadBar(notice);
}

void EnemyFighterAppear::ShowHeadInfo(bool show) {
  if (_head_info_node) _head_info_node->SetVisible(show);
  if (show) UpdateUIPostion();
}

void EnemyFighterAppear::ReleaseHeadInfoNode() {
  // The field is emptied as the node is handed back, so a second call cannot return the same node
  // twice.
  if (_head_info_node) PluginMM::fight->ReleaseEnemyHeadNode(std::exchange(_head_info_node, nullptr));
}

void EnemyFighterAppear::SetHeadInfoIndex(int index) {
  if (_head_info_node) _head_info_node->SetPanelIndex(index);
}

Weak<SceneObject> EnemyFighterAppear::GetRetinueObj(int32_t retinue_id) const {
  return _head_info_node ? _head_info_node->GetRetinueObj(retinue_id) : nullptr;
}

void EnemyFighterAppear::OnNotice(FighterNotice notice, const Value& param) {
  if (_destroyed) return;
  switch (notice) {
    case FighterNotice::UpdateBuffer: {
      // Read before UpdateHeadBar, or the change would go unnoticed and the seed would not be
      // checked.
      const bool changed = fighter->IsBuffListDirty;  // The bar's update clears the mark.
      UpdateHeadBar(notice);
      if (changed) CheakAoDingSeed();
      return;
    }
    case FighterNotice::UpdatePostion:
      // The root moves first; the screen positions are computed from it.
      UpdateRolePostion();
      UpdateUIPostion();
      return UpdateWeakPoint();
    case FighterNotice::OnAttack:
    case FighterNotice::BodyAnim:
    case FighterNotice::StartMove:
    case FighterNotice::StopMove:
    case FighterNotice::JumpBack: return UpdateMainBody(notice, param);
    case FighterNotice::UpdateBodySize: return Test_UpdateBodySize();
    case FighterNotice::UpdateDropableItem: return UpdateDropableItem();
    case FighterNotice::OnRelive: return OnRelive();
    case FighterNotice::StopAnim: return StopAnim();
    case FighterNotice::ContinueAnim: return ContinueAnim();
    case FighterNotice::LagAnim: return LagAnim();
    case FighterNotice::UpdateAoDing: return CheakAoDingSeed();
    case FighterNotice::OnAoDingAttack: PlayEffect(kSeedAttackEffect, _figure.role, Chest()); return;
    case FighterNotice::OnSetDefaultEnemy: return SetDefaultEnemy(true);
    case FighterNotice::OnClearDefaultEnemy: return SetDefaultEnemy(false);
    case FighterNotice::LangWaiPo_day: return LangWaiPo_day(param.To<int32_t>());
    case FighterNotice::LangWaiPo_night: return LangWaiPo_night(param.To<int32_t>());
    case FighterNotice::BufferMianYi: return Buffer_MianYi(param.To<bool>());
    // Whatever is not named above goes to the bar, which ignores the notices it has no use for.
    default: return UpdateHeadBar(notice);
  }
}

void EnemyFighterAppear::UpdateHeadBar(FighterNotice notice) {
  if (!_head_info_node) return;
  EnemyHeadInfoNode& bar = *_head_info_node;
  switch (notice) {
    case FighterNotice::UpdateHp: return bar.SetHp(fighter->UIHpShare());
    case FighterNotice::UpdateMp: return bar.SetMp(fighter->UIMpShare());
    case FighterNotice::ForrbiddenMP: return bar.UpdateForrbiddenMP();
    case FighterNotice::UpdateBuffer: return bar.UpdateBuffer();
    case FighterNotice::UpdateRetinue: return bar.UpdateRetinue();
    case FighterNotice::UpdateLeftRound:
      return bar.SetLeftRound(fighter->IsTrain() ? 1 : std::max(fighter->left_round - fighter->attack_line, 1));
    default: return;
  }
}

void EnemyFighterAppear::UpdateMainBody(FighterNotice notice, const Value& param) {
  if (_is_boss_virtual_part) {
    const Weak<Fighter> body = fighter->VirtualPartParentFighter;
    // A part has no animation of its own, so attacks and body animations are played by the fighter
    // it belongs to. Movement notices are dropped, as they are when that fighter is gone.
    if (body && (notice == FighterNotice::OnAttack || notice == FighterNotice::BodyAnim)) body->Notice(notice, param);
    return;
  }
  // A notice that carries no text passes on an empty name.
  const std::string name = param.IsText() ? param.Text() : "";
  switch (notice) {
    case FighterNotice::OnAttack: return PlayAttackAnim(name);
    case FighterNotice::BodyAnim: return PlaySkelBodyAnim(name);
    case FighterNotice::StartMove:
      // Only in the editor can a positive time scale replace the walking speed from the art table,
      // and it stays replaced afterwards.
      if (Host::IsEditor() && PluginMM::fight->GetAnimTimeScale() > 0) {
        _walk_anim_speed = PluginMM::fight->GetAnimTimeScale();
      }
      return PlayWalkAnim();
    case FighterNotice::StopMove: return StopWalkAnim();
    // Of the notices that OnNotice sends here, only JumpBack is left.
    default: return PlayBackAnim();
  }
}

void EnemyFighterAppear::OnRelive() {
  _mubei_effect.Release();
  PlayEffect(kReliveEffect, _figure.role);
  // The death effect is stopped before the model is asked for, so that it does not run on into the
  // new life.
  _die_effect_task->Stop();
  ShowHeadInfo(true);
  // If the model is still there, RequestModel returns at once and the old one is kept.
  BuildSkelRole(false);
}

void EnemyFighterAppear::Test_ResID(int32_t res_id) {
  // A monster without art values is logged by the table and the preview keeps the one it shows: with no values to
  // size it by, the new one could not be drawn.
  const Ref<entity::ArtConfig> art = DB::ArtConfigMap[res_id];
  if (!art) return;
  // These three change together, since the height is worked out from the new art values. A model
  // that already stands is not replaced until it is released and built again.
  _res_id = res_id;
  _art_config = art;
  _role_height = _art_config->GetZoomHeight(fighter->show_body_size());
}

void EnemyFighterAppear::Test_UpdateBodySize() {
  if (_is_boss_virtual_part) return;
  const int size = fighter->show_body_size();
  _role_height = _art_config->GetZoomHeight(size);
  ExtraScale = _art_config->GetExtraScale(size);
  FitGroundMark(_shadow_rect, _res_id == MonsterRes::kWide);
  // The shadow is optional, so its scale is set only while one is held.
  if (_shadow) _shadow.sceneObject()->transform()->SetLocalScale({1, 1, GetShadowScale()});
  if (_figure.model) _figure.model->transform()->SetLocalScale(Vector3(_art_config->GetZoomScale(size)));
}

}  // namespace dravik::fight
