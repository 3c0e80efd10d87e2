/*
 * Decides where an attack's particles play and on whom. SkillAttackPartical drops commands whose
 * section has no effects, splits the original targets into heroes, who are drawn in the UI, and
 * enemies, who stand in the 3D world, and then picks a place by the command's type. Effects
 * between the two sides start at one point and are turned towards the other. The world effects at
 * feet and in flight end in PlayPosed, which sets rotation and size after the effect is created.
 */
#include "battle/control/panels/fight_effect_panel.h"
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/skill_player.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/camera/camera_control.h"

namespace dravik::fight {
namespace {

// Used for effects at the attacker, on the camera and in flight; those at a target's feet last
// twice as long.
constexpr float kEffectSeconds = 3;
constexpr float kTargetEffectSeconds = 6;
// The hero that a sweep is aimed at in place of its real targets.
constexpr int32_t kMiddleHero = 3;

/// Effects are drawn for a body of three columns.
float BodyScale(const Fighter& fighter) { return static_cast<float>(fighter.body_size) / 3; }
// For effects sized by their target. BodyScale, used for those sized by the attacker, is a plain
// ratio instead: a body of six columns gives 2.
float CappedBodyScale(const Fighter& fighter) {
  return Fighter::GetParticalScale(static_cast<float>(fighter.body_size));
}

// The height is a share of the body's: 0.5 on a view 4 units high gives a point 2 units above its
// position.
Vector3 PointOnBody(const EnemyFighterAppear& view, float height) {
  return view.GetAppearObject()->transform()->Position() + kUp * view.Height() * height;
}

void PlayPosed(int32_t effect_id, Vector3 position, Quaternion rotation, float scale, float seconds) {
  const Weak<Transform> effect = BaseMM::partical->PlayOnceEffect(effect_id, position, seconds)->transform();
  effect->SetRotation(rotation);
  // Sets one size for all three axes and replaces the scale that the effect had.
  effect->SetLocalScale(Vector3(scale));
}

void PlayAtFeet(int32_t effect_id, const EnemyFighterAppear& view, float scale, float seconds) {
  const Weak<Transform> feet = view.GetAppearObject()->transform();
  // Takes the enemy's rotation too, so the effect faces the way the body does.
  PlayPosed(effect_id, feet->Position(), feet->Rotation(), scale, seconds);
}

// The effect is placed at the start and turned to the aim; nothing here moves it. The two points
// must differ, as a zero vector has no direction.
void PlayAimed(int32_t effect_id, Vector3 start, Vector3 aim, float scale) {
  PlayPosed(effect_id, start, LookRotation(aim - start), scale, kEffectSeconds);
}

// Returns a reference into the result, so the result has to outlive its use. The list itself may
// be absent.
const SharedArray<int32_t>& GetSkillPhraseEffector(const FightSkillResult& result, SkillPhrase phrase) {
  if (phrase == SkillPhrase::before) return result.before_targets;
  return phrase == SkillPhrase::after ? result.after_targets : result.between_targets;
}

}  // namespace

void SkillPlayer::SkillAttackPartical(const SkillCommand_AttackPartical& command) {
  const FightSkillResult& result = *ResultOf(command);
  // An effect without a section matches no index here, not even 1; the hit code counts it as
  // section 1.
  const auto is_of_hit = [&](const Effect& effect) { return effect->fight_section == command.index; };
  // From index 1 up, the command plays just when the answer has arrived and holds an effect of
  // that section. Index 0 skips this test, so it can play before the answer is there.
  if (command.index >= 1 && !(result.sys_server_data && EffectsOf(result, command.phrase).Copy().Any(is_of_hit)))
    return;

  const SharedArray<int32_t>& targets = GetSkillPhraseEffector(result, command.phrase);
  // Those who only share the damage get no particles.
  Array<int32_t> heroes;
  Array<int32_t> enemies;
  for (const int32_t id : targets) {
    if (result.ori_target.Contains(id)) (IsHero(id) ? heroes : enemies).push_back(id);
  }
  const Ref<Fighter>& attacker = result.attacker;
  // Null without an attacker, and also for one that has no enemy view; the cases that start from a
  // body in the world rely on this check.
  const auto attacker_view = attacker ? attacker->EnemyAppear() : nullptr;
  const int32_t effect_id = command.effect_id;
  // A share of the body's height: the target's for effects from the UI, the attacker's for those
  // that go to it.
  const float height = command.from_3d_to_ui_role_height;

  using enum SkillAttackParticalType;
  switch (command.type) {
    case none: return SkillPlayLog.LogError("特效类型为none,id {0}", effect_id);
    case on_ui_attack_head: return Panel().PlayEffectOnHeroHead(effect_id, attacker->id);
    case on_ui_screen_center: return _battle->_effect_panel->PlaySkillOnScreenCenter(effect_id);
    case on_world_attack_pos:
      if (!attacker_view) return;
      // The view's own factor comes on top of the body's: six columns and a factor of 1.5 give a
      // scale of 3.
      return PlayAtFeet(effect_id, *attacker_view, BodyScale(*attacker) * attacker_view->ExtraScale, kEffectSeconds);
    case on_world_effector_pos: return PlayWorldTargetEffect(enemies, effect_id);
    // Accepted as a type, but plays nothing.
    case on_world_center: return;
    case on_camera:
      // Attached to the camera's transform with no offset, rather than placed at a point in the
      // world.
      BaseMM::partical->PlayOnceEffect(effect_id, CameraControl::Main->transform(), {}, kEffectSeconds);
      return;
    // Enemies are the targets here and heroes in the next case, so a target on the wrong side gets
    // no effect.
    case from_ui_to_3d_effector: return PlayUIToWorldEffect(attacker, height, enemies, effect_id);
    case from_3d_to_ui_effector: return PlayWorldToUIEffect(attacker, height, heroes, effect_id);
    case on_ui_effector_head:
      for (const int32_t id : heroes) Panel().PlayEffectOnHeroHead(effect_id, id);
      return;
    case from_3d_to_ui_effector_saoshe:
      // The sweep crosses the whole row of heroes and aims at none of them, so it plays for any phase that has a list
      // of targets, also one left empty because all its hits come in later sections; a phase without effects has none.
      if (targets) PlayWorldToUIEffect(attacker, height, {kMiddleHero}, effect_id);
      return;
    case follow_bone:
      // Lasts as the view decides; no duration is passed.
      if (attacker_view) attacker_view->PlayFollowBoneEffect(effect_id, command.bone_id);
      return;
  }
}

void SkillPlayer::PlayWorldTargetEffect(const Array<int32_t>& targets, int32_t effect_id) const {
  for (const int32_t id : targets) {
    const Ref<Fighter> target = _battle->GetFighter(id);
    PlayAtFeet(effect_id, *target->EnemyAppear(), CappedBodyScale(*target), kTargetEffectSeconds);
  }
}

void SkillPlayer::PlayUIToWorldEffect(const Ref<Fighter>& attacker, float height, const Array<int32_t>& targets,
                                      int32_t effect_id) const {
  if (!attacker) return;
  for (const int32_t id : targets) {
    const Ref<Fighter> target = _battle->GetFighter(id);
    const auto view = target->EnemyAppear();
    // An enemy without a view has no body to aim at, so it is skipped and the others still get
    // theirs.
    if (!view) continue;
    // A hero has no body in the world, so the flight starts at the 3D point that stands for its
    // place in the UI. The size follows the target.
    PlayAimed(effect_id, _battle->GetUITarget3DPostion(attacker->id), PointOnBody(*view, height),
              CappedBodyScale(*target));
  }
}

void SkillPlayer::PlayWorldToUIEffect(const Ref<Fighter>& attacker, float height, const Array<int32_t>& targets,
                                      int32_t effect_id) const {
  const auto view = attacker ? attacker->EnemyAppear() : nullptr;
  if (!view) return;
  for (const int32_t id : targets) {
    // The reverse flight: it starts on the attacker's body, and its size follows the attacker,
    // since the heroes have no body size to go by here.
    PlayAimed(effect_id, PointOnBody(*view, height), _battle->GetUITarget3DPostion(id), BodyScale(*attacker));
  }
}

}  // namespace dravik::fight
