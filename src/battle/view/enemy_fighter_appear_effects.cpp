/*
 * Colours the enemy's model and runs its effects and marks, from the fade-in to the death.
 * Appearing and dying are routines held in tasks: `Appear` lays the ground marks before it fades
 * the model in, and `Die` takes them away before it breaks or bursts the body. The fades drive two
 * materials together, the model's and the ground rectangle's. Marks are held until something
 * releases them, while hits and bursts are played once and left. The calls that start an
 * appearance, a death or a new mark check `_destroyed` first.
 */
#include "battle/board/fight_skill_result.h"
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/hud/enemy_head_info_node.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/battle.h"
#include "platform/animation/clip_player.h"
#include "platform/render/renderers/renderer.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/effects/skel_behaviour.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/obj_layer.h"
#include "ui/common/partical_def.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/math/color_utils.h"
#include "util/scene/scene_object_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

constexpr int32_t kGroundRectEffect = 405027;
constexpr int32_t kDefaultTargetEffect = 405033;
constexpr int32_t kWeakPointEffect = 405045;
constexpr int32_t kWeakColumnEffect = 405048;
constexpr int32_t kLavaHitEffect = 410177;
constexpr int32_t kTombstoneEffect = 411135;
constexpr Vector3 kLavaHitOffset{0, 2.94F, 0};
// Goes with the doubled width in `FitGroundMark`; a mark of normal width is not moved.
constexpr Vector3 kWideMarkOffset{1.65F, 0, 0};

// The flash runs from white at this alpha to opaque white, so only the alpha changes, from 0.2 up
// to 1.
constexpr float kFlashAlpha = 0.2F;
/// Of an enemy beside the board's columns.
constexpr float kSidelinedAlpha = 0.5F;
constexpr float kSidelineFadeTime = 0.5F;

}  // namespace

// Does nothing without a material, so a colour routine can keep calling it after the model has
// gone.
void EnemyFighterAppear::SetColor(std::string_view name, Color color) {
  if (_figure.material) _figure.material->SetColor(name, color);
}

// `color_name` is a string by value because the routine still reads it after its first yield, when
// a view passed by the caller could have expired. The leave handler sets `to` again, so the final
// colour does not depend on the loop reaching its last step.
Routine EnemyFighterAppear::ChangeColor(Color from, Color to, float duration, std::string color_name) {
  Task::SetLeave({this, [this, color_name, to] { SetColor(color_name, to); }});
  for (TweenUtils::Progress progress(duration, false, nullptr);;) {
    SetColor(color_name, progress.Step(from, to));
    if (progress.Done()) break;
    co_yield 0;
  }
}

// A virtual part passes the flash to its main body, and the check on that body's own parent stops
// the call after one hop. A Rongyan that still has its item shows a hit effect instead of the
// colour change, and shows nothing while it prepares its attack.
void EnemyFighterAppear::FlashWhite() {
  if (fighter->VirtualPartParentFighter) {
    if (const auto body = fighter->MainBodyAppear(); body && !body->fighter->VirtualPartParentFighter)
      body->FlashWhite();
  } else if (PlayingDie || !_figure.model) {
    return;
  } else if (fighter->IsRongyan() && HasDropableItem) {
    if (!_is_rongyan_prepare) PlayEffect(kLavaHitEffect, _figure.root, kLavaHitOffset, 1);
  } else {
    _flash_effect_task->Start(ChangeColor(Color::White().WithAlpha(kFlashAlpha), Color::White(), FLASH_DURATION,
                                          std::string(kColorProperty)));
  }
}

Routine EnemyFighterAppear::Fade(float from, float to, float duration) {
  return FieldFigure::Fade(_figure.material, from, to, duration, {this, &EnemyFighterAppear::SetShadowRectAlpha});
}

// The material is null until `ShowGroundMarks` finds it and again once `Die` has released the
// rectangle; a fade then moves the model alone.
void EnemyFighterAppear::SetShadowRectAlpha(float alpha) {
  if (_shadow_rect_mat) _shadow_rect_mat->color.a = alpha;
}

// The starting alpha is assumed, not read from the material: `true` fades from 1 to 0.5 and
// `false` from 0.5 to 1.
Routine EnemyFighterAppear::SetInTrasparent(bool transparent) {
  if (!_figure.material) co_return;
  const float alpha = transparent ? kSidelinedAlpha : 1;
  co_yield Task::Call(Fade(transparent ? 1 : kSidelinedAlpha, alpha, kSidelineFadeTime));
  _figure.SetAlpha(alpha, transparent);
}

void EnemyFighterAppear::PlayAppearEffect(float duration, bool skip_anim) {
  if (!_destroyed) _appear_task->Start(Appear(duration, skip_anim));
}

Routine EnemyFighterAppear::Appear(float duration, bool skip_anim) {
  // A dead carriage may still appear, because a broken one stays on the field; other dead enemies
  // may not.
  if (!fighter->IsNearField() || (fighter->IsDead() && !fighter->IsTrain())) co_return;
  IsAppearing = true;
  Task::SetLeave({this, [this] { IsAppearing = false; }});
  // Comes before the material check, so a figure without a material still gets its marks.
  if (fighter->HasShadow()) ShowGroundMarks();
  if (!_figure.material) co_return;
  if (!skip_anim) co_yield Task::Call(Fade(0, 1, duration));
  // Only an enemy shown without the fade can end half transparent here. With `skip_anim` and a
  // column out of the fight the alpha is 0.5; after a fade it is 1.
  const bool sidelined = skip_anim && !fighter->ColumnInFight();
  _figure.SetAlpha(sidelined ? kSidelinedAlpha : 1, sidelined);
}

void EnemyFighterAppear::ShowGroundMarks() {
  _shadow.Play(ParticalDef::ID_SHADOW, _figure.root);
  _shadow.sceneObject()->transform()->SetLocalScale({1, 1, GetShadowScale()});
  _shadow_rect.Play(kGroundRectEffect, _figure.root);
  FitGroundMark(_shadow_rect, _res_id == MonsterRes::kWide || fighter->IsHuoPao());
  // The tint belongs to the child named "Plane". Its material is kept so that `Fade` can reach it
  // later.
  const Weak<Renderer> plane = mygui_ext::FindChild<Renderer>(_shadow_rect.sceneObject(), "Plane");
  _shadow_rect_mat = plane ? plane->material() : nullptr;
  if (_shadow_rect_mat) _shadow_rect_mat->color = GetShadowColor(fighter->color_type);
}

// Length follows the body size and width is 1 or 2: a wide enemy of size 3 gets the scale (2, 1,
// 3) and a shift of 1.65 along x.
void EnemyFighterAppear::FitGroundMark(const HeldEffect& mark, bool wide) const {
  if (!mark) return;
  const Weak<Transform> transform = mark.sceneObject()->transform();
  transform->SetLocalScale({wide ? 2 : 1, 1, fighter->body_size});
  if (wide) transform->SetLocalPosition(kWideMarkOffset);
}

float EnemyFighterAppear::GetShadowScale() const { return _art_config->GetShadowScale(fighter->body_size); }

// Ids count from 1, so 1 picks the first colour and 5 the last. An id outside that range, such as
// 0 or 6, falls back to the first.
Color EnemyFighterAppear::GetShadowColor(int32_t color_id) {
  static const Array<std::string_view> kColors{"FF3B3B", "0062FF", "00FF14", "FFCD40", "3E41FF"};
  return ColorUtils::HexToColor(kColors[kColors.HasIndex(color_id - 1) ? color_id - 1 : 0]);
}

// Shares its task with `PlayTrainDieEffect`, so whichever death starts first runs on and later
// requests are ignored until it is done.
void EnemyFighterAppear::PlayDieEffect() {
  if (_die_effect_task->IsDone() && !_destroyed) _die_effect_task->Start(Die(false));
}

void EnemyFighterAppear::PlayTrainDieEffect() {
  if (_die_effect_task->IsDone() && !_destroyed) _die_effect_task->Start(Die(true));
}

Routine EnemyFighterAppear::Die(bool train_die) {
  _langwaipo_sleep_effect.Release();
  _mianyi_effect.Release();
  if (!_is_boss_virtual_part && fighter->HasReliveBuffer()) _mubei_effect.Play(kTombstoneEffect, _figure.role);
  if (_is_walking) StopWalkAnim();
  ShowHeadInfo(false);
  // Set before the first pause, so that `EndDeath` follows every branch below, including the early
  // return.
  Task::SetLeave({this, [this, train_die] { EndDeath(train_die); }});
  PlayingDie = true;
  co_yield 100;

  _shadow.Release();
  _shadow_rect.Release();
  // The material belongs to the rectangle just released, so the pointer must not outlive it.
  _shadow_rect_mat = nullptr;
  // With `third_skill_cnt` at 0 this leaves at once and `EndDeath` drops the model. With 1 or more
  // the enemy plays its hurt clip and stays in the second idle.
  if (FightUtils::IsBoom(_res_id)) {
    if (fighter->third_skill_cnt <= 0) co_return;
    PlayOnce(GetHurnAnimName(), IDLE_ANIM2);
    HasDropableItem = false;
  } else if (fighter->IsTrain() && !train_die) {
    // The carriage is drawn by the main body's skeleton, so the body's view has to show the break.
    if (const auto body = fighter->MainBodyAppear()) body->PlayHuoPaoDestroy(_res_id, true);
  } else {
    co_yield Task::Call(Burst());
  }
}

Routine EnemyFighterAppear::Burst() {
  BaseMM::sound->PostEvent(SoundDef::ID_ENEMY_DIE_BOOM);
  if (!fighter->IsTrain()) PlayEffect(ParticalDef::ID_DIE_BOOM, _figure.root);
  if (fighter->IsSongshu()) {
    co_yield 1000;
    co_return;
  }
  if (!_figure.material) co_return;
  _figure.material->EnableKeyword(kTransparentKeyword);
  // The routine waits for this clip because `EndDeath` drops the model as soon as `Die` ends. If
  // no player comes back, there is no wait.
  const Weak<ClipPlayer> player = Battle::PlayAnimClip(_figure.model, "boss_dead");
  PluginMM::camera->Shock("camera_shock_dead");
  while (player && player->IsPlaying()) co_yield 0;
}

void EnemyFighterAppear::EndDeath(bool train_die) {
  PlayingDie = false;
  if (!fighter) return;
  // Must agree with the branches in `Die`: a boom with a count left and a carriage that only broke
  // keep their models.
  const bool stays = FightUtils::IsBoom(_res_id) ? fighter->third_skill_cnt >= 1 : fighter->IsTrain() && !train_die;
  if (!stays) ReleasSkelRole();
  fighter->ClearHideEffect();
}

// Played without a parent at half the body's height, so the rotation has to be copied from the
// root by hand.
void EnemyFighterAppear::PlayBodyEffect(int32_t effect_id) {
  if (!_figure.model) return;
  const Weak<Transform> root = _figure.root->transform();
  const Weak<Transform> effect = PlayEffect(effect_id, nullptr, root->Position() + AtHeight(0.5F))->transform();
  effect->SetRotation(root->Rotation());
  effect->SetLocalScale(Vector3(Fighter::GetParticalScale(static_cast<float>(fighter->show_body_size()))));
}

void EnemyFighterAppear::PlayFollowBoneEffect(int32_t effect_id, std::string_view bone_id) {
  if (_figure.model) EnsureSkelBehaviour()->AddPartical(effect_id, std::string(bone_id), kEffectTime);
}

Weak<ParticalInstance> EnemyFighterAppear::PlayHeadEffect(std::string_view node_name, int32_t effect_id) {
  if (!_head_info_node || !_head_info_node->go) return nullptr;
  const Weak<SceneObject> node = mygui_ext::FindChild(_head_info_node->go, node_name);
  return node ? BaseMM::partical->PlayLoopEffect(effect_id, node->transform()) : nullptr;
}

void EnemyFighterAppear::SetDefaultEnemy(bool is_default) {
  if (fighter->is_hide_monster || _destroyed) return;
  if (!is_default) return _default_enemy.Release();
  // Only `kWide` widens this mark, whereas the ground rectangle is also widened for `IsHuoPao`.
  if (_default_enemy.Play(kDefaultTargetEffect, _figure.root)) {
    FitGroundMark(_default_enemy, _res_id == MonsterRes::kWide);
  }
}

// Both marks start without a parent, so `UpdateWeakPoint` has to place them, and has to be called
// again when the enemy moves.
void EnemyFighterAppear::SetWeakPoint() {
  if (_destroyed) return;
  _weak_effect.Play(kWeakPointEffect, nullptr);
  _weak_column.Play(kWeakColumnEffect, nullptr);
  UpdateWeakPoint();
}

void EnemyFighterAppear::UpdateWeakPoint() {
  if (_weak_effect && _figure.root) {
    const Weak<Transform> root = _figure.root->transform();
    const Weak<Transform> mark = _weak_effect.sceneObject()->transform();
    mark->SetRotation(root->Rotation());
    mark->SetPosition(root->Position() + fighter->weak_offset.value_or_default());
  }
  // This mark is placed from the board, not the model, so it needs no root: column 2 with an
  // offset of 1 lands on column 3.
  if (_weak_column) {
    const Weak<Battle> battle = PluginMM::fight->Battle();
    const Weak<Transform> mark = _weak_column.sceneObject()->transform();
    mark->SetPosition(battle->GetColumnEffectPostion(fighter->current_column() + fighter->weak_offset_colum));
    if (const auto spot = battle->Ground().grid_center_obj) mark->SetRotation(spot->transform()->Rotation());
  }
}

void EnemyFighterAppear::ClearWeakPoint() {
  _weak_effect.Release();
  _weak_column.Release();
}

void EnemyFighterAppear::SetHighLight(bool on) {
  if (!_figure.model || !fighter->HasShadow()) return;
  IsHightLight = on;
  SceneObjectUtils::SetLayerRecursively(_figure.model, on ? ObjLayer::FightHighLight : ObjLayer::Object);
}

// Switching off returns this mark to `FightEffect1`, while the ground marks below go back to
// `SceneEffect1`.
void EnemyFighterAppear::SetWeakEffectHighLight(bool on) {
  _weak_effect.SetLayer(on ? ObjLayer::FightHighLight : ObjLayer::FightEffect1);
}

void EnemyFighterAppear::SetShadowHighLight(bool on) {
  _shadow_rect.SetLayer(on ? ObjLayer::FightHighLight : ObjLayer::SceneEffect1);
}

void EnemyFighterAppear::SetDefaultEnmeyHightLight_FightStudy(bool on) {
  _default_enemy.SetLayer(on ? ObjLayer::FightHighLight : ObjLayer::SceneEffect1);
}

}  // namespace dravik::fight
