/*
 * Turns a skill effect from the server into what is seen on its target. `TargetOnEffect` plays the
 * changes of mp, buffers and weak points, and then calls `OnHpEffect` at once or after a delay.
 * That shows the number and, when the fighter is dead, queues its death and its loot on task
 * groups of their own, so the hit does not wait for them. The `UpdateWeakPoint` overloads share
 * `_weak_fighter`, the one enemy whose weak point is tracked.
 */
#include "battle/director/actions/hit_display.h"
#include "battle/director/battle.h"
#include "battle/director/field/loot.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "data/defs/battle_defs.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/partical_def.h"

namespace dravik::fight {
namespace {

constexpr int32_t kDelayedHit = 4;  // A `skill_effect_type`.
constexpr int kHitDelay = 350;
constexpr int32_t kFreezeEffect = 5;  // An `extra_effect`'s type.
constexpr HitDisplay::SidedEffect kBacklashEffect{411150, 412150};
constexpr int32_t kHiddenMonsterEffect = 402071;
constexpr float kTrainBoomSeconds = 3;

/// Plays what the kind of harm adds to a hit, and returns how its number is to show.
FightAnimType PresentHarmType(const Ref<Fighter>& fighter, int32_t harm_type, FightAnimType anim_type, bool by_piece) {
  // Only two kinds change the number's look: buffer harm that no piece dealt, and
  // `HARM_TYPE_FANJI`. The others add at most an effect on the body.
  switch (harm_type) {
    case FightDefs::HARM_TYPE_BUFF: return by_piece ? anim_type : FightAnimType::CRITICAL;
    case FightDefs::HARM_TYPE_FANJI: BaseMM::sound->PlayUISound(SoundDef::ID_GUARD); return FightAnimType::GUARD_IMG;
    case FightDefs::HARM_TYPE_FANJI_ZHU:
    case FightDefs::HARM_TYPE_DROP_BUFF: HitDisplay::PlayBodyEffect(fighter, kBacklashEffect); return anim_type;
    default: return anim_type;
  }
}

void Freeze(const Array<Ref<Fighter>>& enemies) {
  for (const auto& enemy : enemies) {
    if (enemy->IsDead()) continue;
    enemy->IsStopAnim = true;
    enemy->Notice(FighterNotice::StopAnim);
  }
}

Routine PlayTrainDeath(Ref<Fighter> last_carriage) {
  const Ref<EnemyFighterAppear> train = last_carriage->MainBodyAppear();
  // Without a main body there is nothing to play, and the routine ends at once.
  if (!train) co_return;
  train->PlayTrainDieEffect();
  if (const auto view = last_carriage->EnemyAppear()) {
    BaseMM::partical->PlayOnceEffect(ParticalDef::ID_DIE_BOOM, view->GetAppearObject()->transform(), {},
                                     kTrainBoomSeconds);
  }
  while (train->PlayingDie) co_yield 0;
}

}  // namespace

// `attack_item` is set if a piece of the board dealt the hit; much of what follows depends on
// that. A null fighter is ignored.
void Battle::TargetOnEffect(Ref<Fighter> fighter, Ref<PackFight::SkillEffect> effect, FightAnimType anim_type,
                            Optional<AttackItem> attack_item, int32_t pack_seq_id) {
  if (!fighter) return;
  PlayCommonBufferEffect(effect->play_effects);
  if (const int32_t mp_change = effect->mp_change.value_or(0)) fighter->ChangeUIMp(mp_change);
  PlayAddBufferEffect(effect->buffer);
  if (effect->third_skill_cnt) fighter->Notice(FighterNotice::UpdateDropableItem);
  if (effect->weak_cnt) UpdateWeakPoint(fighter, *effect->weak_cnt);

  // Captures copies, because a delayed hit runs after this method has returned and its parameters
  // are gone.
  const auto show = [=, this] { OnHpEffect(fighter, *effect, anim_type, attack_item, pack_seq_id); };
  if (effect->skill_effect_type.value_or(0) == kDelayedHit) {
    _add_mp_effect_tasks->Run(DelayAction(kHitDelay, {this, show}));
  } else {
    show();
  }

  // A piece's hit brings its own buffer change, which is applied here. This does not wait for a
  // delayed number.
  if (!attack_item) return;
  SysServerFighterBuffer(effect->buffer, false);
  // The freeze takes hold of all living enemies, not just the one that was hit.
  if (effect->extra_effect && effect->extra_effect->effect_type == kFreezeEffect) Freeze(GetEnemyList());
  fighter->Notice(FighterNotice::LagAnim);
}

void Battle::OnHpEffect(const Ref<Fighter>& fighter, const PackFight::SkillEffect& effect, FightAnimType anim_type,
                        const Optional<AttackItem>& attack_item, int32_t pack_seq_id) {
  HitDisplay::HpChange change{effect.hp_change.value_or(0), effect.retinue_hp_change.value_or(0), anim_type,
                              attack_item.has_value(), pack_seq_id};
  // A total of zero shows nothing, plays no sound and does not look for a death either.
  if (change.Total() == 0) return;
  change.anim_type = PresentHarmType(fighter, effect.harm_type.value_or(0), anim_type, change.by_piece);
  // A part that belongs to another fighter passes the number, the death and the loot on to that
  // body, while the shake further down stays with the part that was hit.
  const Ref<Fighter> body = fighter->noumenon_obj_id > 0 ? GetFighter(fighter->noumenon_obj_id) : fighter;
  HitDisplay::ShowHpChangeEffect(*body, change);
  if (attack_item) BaseMM::sound->PlayUISound(SoundDef::GetTrimatchHitSound(attack_item->color_id()));

  // Both have to agree: the hit points on screen are used up and the fighter is dead in the
  // fight's state. While only one of them holds, a loss is shown as an ordinary hit.
  if (body->IsUIDead() && body->IsDead()) {
    // Hits that were already on their way do not kill it again.
    if (!body->PlayedDie) _die_effect_tasks->Run(PlayFighterDie(body));
    if (const EnemyWave::Drops drops = _currnet_enemy->GetDropInfo(body->id); !drops.empty()) {
      _drop_effect_tasks->Run(Loot::PlayDropEffect(_panel, _ground, body->postion, body->is_monster_boss, drops));
      // Cleared as soon as the loot is on its way, so that a later hit on the dead body does not
      // drop it again.
      _currnet_enemy->ClearDrop(body->id);
    }
  } else if (change.Total() < 0) {
    // Only losses shake, so healing passes by. A piece's hit or a hit on an enemy shakes the
    // figure; other hits on a hero shake the head on the panel.
    if (attack_item || IsEnemyId(fighter->id)) {
      fighter->Notice(FighterNotice::BodyAnim, attack_item ? "enemy_shock_normal" : "enemy_shock_skill");
    } else {
      _panel->PlayHeroHeadAnim(fighter->id, "hero_ui_hit_shock");
    }
  }
}

Routine Battle::PlayFighterDie(Ref<Fighter> fighter) {
  // A dead enemy must not stay the default target.
  if (fighter == _currnet_enemy->default_enemy) SetDefaultTarget(0);
  // Set before the first wait, so hits that land during the animation find it and do not start a
  // second death.
  fighter->PlayedDie = true;
  if (fighter->appear) fighter->appear->PlayDieEffect();
  UpdateWeakPoint(fighter, 0);

  const Ref<EnemyFighterAppear> view = fighter->EnemyAppear();
  while (view && view->PlayingDie) co_yield 0;
  // The train itself goes down only with the last enemy; a carriage lost earlier plays just its
  // own death.
  if (fighter->IsTrain() && _currnet_enemy->IsAllDead()) co_yield Task::Call(PlayTrainDeath(fighter));
}

void Battle::UpdateWeakPoint(const PackFight::FightUnit& unit) {
  if (unit.weak_obj_id) UpdateWeakPoint(*unit.weak_obj_id, unit.weak_offset.value_or(0), unit.weak_cnt.value_or(0));
}

void Battle::UpdateWeakPoint(int32_t fighter_id, int offset, int weak_cnt) {
  // A mark on another fighter is cleared even if the new id is no enemy's, in which case no mark
  // is left.
  if (_weak_fighter && _weak_fighter->id != fighter_id) std::exchange(_weak_fighter, nullptr)->ClearWeakPoint();
  const Ref<Fighter> enemy = IsEnemyId(fighter_id) ? GetFighter(fighter_id) : nullptr;
  if (!enemy) return;
  // For a body two columns wide, offsets 0 and 1 become -1 and 0, and with the added half the mark
  // sits 0.5 columns to either side of the middle.
  const int columns_from_middle = offset - enemy->body_size / 2;
  enemy->SetWeakPoint(_ground.ground_row * (static_cast<float>(columns_from_middle) + 0.5F), weak_cnt, offset);
  _weak_fighter = enemy;
}

void Battle::UpdateWeakPoint(const Ref<Fighter>& fighter, int weak_cnt) {
  // A count for any fighter but the marked one is dropped, so callers need not check; a death
  // simply passes 0.
  if (fighter == _weak_fighter) fighter->UpdateWeakCount(weak_cnt);
}

Weak<ParticalInstance> Battle::AddHideMonsterGroundEffect(int column, int row, int body_size) {
  return BaseMM::partical->PlayLoopEffect(kHiddenMonsterEffect, GetRoundEffectPostion(column, row, body_size));
}

Vector3 Battle::GetRoundEffectPostion(int column, int row, int body_size) const {
  // `FieldPosition` takes the row first, the other way round from this method's parameters.
  return GetGroundPostion(FieldPosition(row, column), body_size);
}

}  // namespace dravik::fight
