/*
 * Shows a skill's hits and applies their effects to the fighters. HitEffect first plays the
 * particles and shakes through ShowHit, then has OnSkillEffectHit pick the effects of that phrase
 * and section. OnSkillEffect applies those at once or hands them to the battle's runner for late
 * tasks. The flags it leaves on the result tell the timeline which phrases were played and what it
 * still has to wait for.
 */
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/skill_player.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/skill_defs.h"
#include "data/entity/skill.h"
#include "resource/managers/effects/partical_manager.h"

namespace dravik::fight {
namespace {

// `SkillEffect::skill_effect_type`.
constexpr int32_t kCarriedByBuffer = 2;
constexpr int32_t kCounterAttack = 4;

constexpr int kCounterAttackMs = 400;
constexpr int kSeedBurstMs = 400;
// Comes 100 ms after the seed's burst. RunTimeline's closing wait of 1000 ms has to stay longer
// than this and the counter-attack's delay, or the skill would end before its hits.
constexpr int kSeedHitMs = 500;
constexpr int kSeedRefreshMs = 500;
constexpr int kPursuitStaggerMs = 150;

constexpr int32_t kPursuitOnEnemyEffect = 410095;
constexpr int32_t kPursuitOnHeroEffect = 411043;
constexpr int32_t kPursuitKillEffect = 412120;

constexpr const char* kBodyShake = "enemy_shock_skill";
constexpr const char* kCameraShake = "camera_shock";

/// Every effect belongs to a hit index of 0.
bool BelongsToHit(const PackFight::SkillEffect& effect, int hit_index) {
  // An effect without a section belongs to the first: hit 1 takes it along with those of section
  // 1, while hit 2 takes just those of section 2.
  return hit_index <= 0 || effect.fight_section.value_or(1) == hit_index;
}

/// `height` is a share of the enemy's.
void PlayOnEnemy(int32_t effect_id, const Fighter& enemy, float height) {
  constexpr float kSeconds = 2;
  const auto view = enemy.EnemyAppear();
  BaseMM::partical->PlayOnceEffect(effect_id, view->GetAppearObject()->transform(), kUp * view->Height() * height,
                                   kSeconds);
}

// The fighter is held by value, since the routine outlives the caller's reference during the wait.
Routine NoticeLater(int ms, Ref<Fighter> fighter, FighterNotice notice) {
  co_yield ms;
  fighter->Notice(notice);
}

bool PlantsSeeds(const FightSkillResult& result) {
  return result.attacker && result.attacker->res_id == MonsterRes::kSeedBearer && result.skill_detail_id > 0 &&
         DB::SkillDetailMap[result.skill_detail_id]->parent_sort_id == SkillDefs::PARENT_SORT_ID_SKILL;
}

}  // namespace

void SkillPlayer::HitEffect(const SkillCommand_Hit& command) {
  const Result result = ResultOf(command);
  const Array<int32_t> hit_ids = result->sys_server_data ? ShowHit(command, *result) : Array<int32_t>();
  // A command with index 0 shows its hit but applies nothing. Effects that were put off do not
  // count as landed, so a hit made up of them does not shake the camera here.
  const bool landed = command.hit_index > 0 && OnSkillEffectHit(result, command.skill_phrase, command.hit_index) > 0;
  if (landed && command.shock_camera) Battle::CameraShock(kCameraShake);

  if (command.skill_phrase != SkillPhrase::middle || !IsOfSort(*result, kPursuitOnDeath)) return;
  // Looked up after the effects were applied, so that a hero felled by this very hit is found.
  // Find gives 0 when there is none.
  const int32_t fallen = hit_ids.Find([&](int32_t id) { return IsHero(id) && _battle->GetFighter(id)->IsUIDead(); });
  if (fallen != 0) Panel().PlayEffectOnHeroHead(kPursuitKillEffect, fallen);
}

Array<int32_t> SkillPlayer::ShowHit(const SkillCommand_Hit& command, const FightSkillResult& result) const {
  Array<int32_t> hit_ids;
  for (const Effect& effect : EffectsOf(result, command.skill_phrase)) {
    const int32_t id = effect->target_id;
    // Both numbers are raised to at least 1, so a command with index 0 shows the targets of the
    // first section.
    const int section = std::max(effect->fight_section.value_or(1), 1);
    // A target with several effects in one section is shown once.
    if (section != std::max(command.hit_index, 1) || hit_ids.Contains(id)) continue;
    hit_ids.push_back(id);
    // This target counts as reached and is returned, but gets neither particles nor a shake.
    if (id == result.daiti_target) continue;

    // Particles are for the original targets; others that the hit reaches can still shake.
    const bool has_particle = command.effect_id > 0 && result.ori_target.Contains(id);
    if (IsHero(id)) {
      if (has_particle) Panel().PlayEffectOnHeroHead(command.effect_id, id);
      continue;
    }
    const Ref<Fighter> enemy = _battle->GetFighter(id);
    if (has_particle) PlayOnEnemy(command.effect_id, *enemy, command.effect_height);
    if (command.shock_object && command.hit_index >= 1) enemy->Notice(FighterNotice::BodyAnim, kBodyShake);
  }
  return hit_ids;
}

// Returns how many of the phrase's effects were applied at once. A missing unit or an error gives
// 0 and leaves the played flags as they were.
int SkillPlayer::OnSkillEffectHit(const Result& result, SkillPhrase phrase, int hit_index) {
  if (!result->fight_unit) {
    Battle::Log.LogError("没有受击点数据 {0}", hit_index);
    return 0;
  }
  if (result->fight_unit->error) return 0;

  if (phrase == SkillPhrase::before) result->played_before = true;
  if (phrase == SkillPhrase::after) result->played_after = true;
  // played_before stays false here on purpose of the sections: without a before command, middle
  // hit 1 brings the before effects of section 1 and hit 2 those of section 2. They are not part
  // of the returned count.
  if (phrase == SkillPhrase::middle && !result->played_before) {
    OnSkillEffect(EffectsOf(*result, SkillPhrase::before), hit_index, result);
  }
  const int count = OnSkillEffect(EffectsOf(*result, phrase), hit_index, result);
  if (PlantsSeeds(*result)) {
    _battle->_add_mp_effect_tasks->Run(NoticeLater(kSeedRefreshMs, result->attacker, FighterNotice::UpdateAoDing));
  }
  return count;
}

int SkillPlayer::OnSkillEffect(const Effects& effects, int hit_index, const Result& result) {
  if (effects.empty()) return 0;
  TaskRunner& late_tasks = *_battle->_add_mp_effect_tasks;
  // The whole list goes to the staggered routine, which shakes the camera itself for each effect.
  // Returning 0 keeps HitEffect from adding another shake.
  if (IsOfSort(*result, kFollowerPursuit)) {
    late_tasks.Run(OnSkillEffect_ShicongZhuiji(effects, hit_index, result));
    return 0;
  }

  int count = 0;
  bool seed_has_burst = false;
  for (const Effect& effect : effects) {
    if (!BelongsToHit(*effect, hit_index)) continue;
    const Ref<Fighter> target = _battle->GetFighter(effect->target_id);
    if (effect->skill_effect_type == kCounterAttack) {
      // Makes RunTimeline stay for the late hits, which nothing else awaits.
      result->has_delay_hit = true;
      late_tasks.Run(HitLater(kCounterAttackMs, target, effect));
    } else if (const Ref<Fighter> bearer = SeedBearerOf(*effect)) {
      result->has_delay_hit = true;
      // The seed bursts once per call, however many targets it hits: with three effects there is
      // one burst at 400 ms and three hits at 500 ms.
      if (!std::exchange(seed_has_burst, true)) {
        late_tasks.Run(NoticeLater(kSeedBurstMs, bearer, FighterNotice::OnAoDingAttack));
      }
      late_tasks.Run(HitLater(kSeedHitMs, target, effect));
    } else {
      _battle->TargetOnEffect(target, effect);
      ++count;
    }
  }
  return count;
}

// Searches all fighters for the one that holds the buffer named by the effect. The buffer must be
// a seed and its holder a seed bearer; otherwise the result is null and the effect is applied at
// once.
Ref<Fighter> SkillPlayer::SeedBearerOf(const PackFight::SkillEffect& effect) const {
  if (effect.skill_effect_type != kCarriedByBuffer || !effect.effect_buffer_aoi_id) return nullptr;
  return _battle->AllFighters().Find([&](const Ref<Fighter>& fighter) {
    const Ref<FighterBuffer> buffer = fighter->GetBuffer(*effect.effect_buffer_aoi_id);
    return buffer && fighter->res_id == MonsterRes::kSeedBearer && buffer->Is(BufferKind::kSeed);
  });
}

Routine SkillPlayer::HitLater(int ms, Ref<Fighter> fighter, Effect effect) {
  co_yield ms;
  _battle->TargetOnEffect(fighter, effect);
}

Routine SkillPlayer::OnSkillEffect_ShicongZhuiji(Effects effects, int hit_index, Result result) {
  // RunTimeline loops until this flag is false, so it is cleared by a guard rather than at the end
  // of the loop, where an early exit would leave the timeline waiting.
  Task::SetLeave([result] { result->sichong_zhuiji = false; });
  result->sichong_zhuiji = true;
  for (const Effect& effect : effects) {
    if (!BelongsToHit(*effect, hit_index)) continue;
    Guarded([&] { ShowPursuit(effect); });
    // Three effects show at 0, 150 and 300 ms, and the flag clears at 450 ms, after the last
    // pause.
    co_yield kPursuitStaggerMs;
  }
}

void SkillPlayer::ShowPursuit(const Effect& effect) const {
  const Ref<Fighter> target = _battle->GetFighter(effect->target_id);
  _battle->TargetOnEffect(target, effect);
  if (IsHero(target->id)) {
    Panel().PlayEffectOnHeroHead(kPursuitOnHeroEffect, target->id);
  } else {
    PlayOnEnemy(kPursuitOnEnemyEffect, *target, 0);
  }
  // Goes to heroes as well, whereas ShowHit shakes enemies alone.
  target->Notice(FighterNotice::BodyAnim, kBodyShake);
  Battle::CameraShock(kCameraShake);
}

}  // namespace dravik::fight
