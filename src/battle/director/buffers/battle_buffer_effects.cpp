/*
 * Turns server results about buffers and skills into visuals on the fighters. A kind of effect
 * goes through PlayCommonBufferEffect, which picks a word, a flight between opponents, or a body
 * effect from a table. Flights have two forms, because heroes stand as cards on the panel while
 * enemies stand in the field, so the side of the drained fighter decides where a flight starts.
 * _PlayBufferEffect walks a list of results in order and waits only for the extra effect of an
 * entry; the flights run in _add_mp_effect_tasks and hold nothing up.
 */
#include "battle/director/actions/hit_display.h"
#include "battle/director/battle.h"
#include "battle/director/field/field_effects.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/battle_defs.h"
#include "data/defs/skill_defs.h"
#include "data/entity/skill.h"
#include "platform/scene/transform.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "util/convert/convert_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

using HitDisplay::SidedEffect;
using namespace SkillDefs;

// Ties one kind of effect to a pair of effect ids, one for each side of the battle.
struct Look {
  int32_t key;
  SidedEffect effect;
};

/// By the kind of effect.
constexpr Look kBodyLooks[] = {
    {SKILL_EFFECT_TYPE_BUFF_CLEAR_DEBUF, {412130, 411130}}, {SKILL_EFFECT_TYPE_BUFF_CLEAR_BUF, {412130, 411130}},
    {SKILL_EFFECT_TYPE_FENTAN, {412134, 411134}},           {SKILL_EFFECT_TYPE_FENTAN_MABI, {412132, 411132}},
    {SKILL_EFFECT_TYPE_DEBUFF_RESIST, {412121, 411121}},    {SKILL_EFFECT_TYPE_ADD_HP, {411076, 410108}},
    {SKILL_EFFECT_TYPE_ADD_MP, {411078, 410092}},           {SKILL_EFFECT_TYPE_REDUCE_HP, {412105, 411105}},
    {SKILL_EFFECT_TYPE_REDUCE_MP, {412113, 411113}},        {SKILL_EFFECT_TYPE_RELIVE, {412131, 411131}},
    {SKILL_EFFECT_TYPE_RETINUE_DEAD, {412133, 411133}},     {SKILL_EFFECT_TYPE_FANJI, {412111, 411111}},
    {SKILL_EFFECT_TYPE_FENGYIN, {412113, 411113}},          {SKILL_EFFECT_TYPE_RECUDE_HP_2, {412129, 411129}},
    {SKILL_EFFECT_TYPE_DIDANG, {412138, 411138}},           {SKILL_EFFECT_TYPE_RECUDE_HP_3, {409098, 409097}},
    {SKILL_EFFECT_TYPE_ADD_BUFF_BY_HP, {412097, 411097}},   {SKILL_EFFECT_TYPE_MP_RESTORE_SPEED_UP, {411157, 412157}},
};
// For these two flights the id is picked by the drained fighter's side, not by the side of the one
// who gains.
constexpr SidedEffect kAbsorbMpFlight{412136, 412128};
constexpr SidedEffect kAbsorbAttackFlight{411136, 411128};

// Added once more for each further stolen buffer, so that the flights do not overlap.
constexpr int kStealStagger = 200;
constexpr float kExtractArcHeight = 3;
// The orb ends at this share of the enemy's height: for a view 2 units high, 1.2 above its
// position.
constexpr float kChestHeightShare = 0.6F;

// The changes of energy gain that are worth showing.
constexpr float kEnergyGainStopped = -1;
// The bound itself is excluded: a gain of exactly 0.5 shows nothing.
constexpr float kEnergyGainBoosted = 0.5F;

// Searches the table from the front and gives an empty result for a kind that is not in it.
// HurtLookOf unwraps the result without a test, so the three REDUCE/RECUDE kinds it asks for have
// to stay in the table.
Optional<SidedEffect> BodyLookOf(int32_t kind) {
  const auto look = std::ranges::find(kBodyLooks, kind, &Look::key);
  if (look == std::end(kBodyLooks)) return {};
  return look->effect;
}

/// A few casters, known by their art, have their own look for damage over time.
SidedEffect HurtLookOf(const Ref<Fighter>& caster) {
  // A null caster counts as art 0, which matches no case and so gets the common look for lost
  // health.
  switch (caster ? caster->res_id : 0) {
    case 11303: return {409152, 409151};
    case 11401: return {409150, 409006};
    case 11403: return *BodyLookOf(SKILL_EFFECT_TYPE_RECUDE_HP_2);
    case 11418: return *BodyLookOf(SKILL_EFFECT_TYPE_RECUDE_HP_3);
    default: return *BodyLookOf(SKILL_EFFECT_TYPE_REDUCE_HP);
  }
}

// Compares sides only, so two heroes or two enemies are never opponents, whatever their ids.
bool AreOpponents(const Fighter& a, const Fighter& b) { return Battle::IsEnemyId(a.id) != Battle::IsEnemyId(b.id); }

/// From a hero's card, at `start`, to the enemy that drains it.
Routine Play3DExtractEffect(Vector3 start, Ref<Fighter> attacker, int32_t effect_id, Action<> call_back) {
  // The end point is taken once, before the flight. An attacker that moves meanwhile is not
  // followed.
  Vector3 end = attacker->postion;
  if (const auto view = attacker->EnemyAppear()) end.y += kChestHeightShare * view->Height();
  // The control point lies 3 above the middle, but the curve only bends towards it: at t = 0.5 it
  // weighs 0.75, so the orb passes 2.25 above the middle.
  const Vector3 control = (start + end) / 2.0F + kUp * kExtractArcHeight;
  const Weak<Transform> orb = FieldEffects::PlayUntilLeave(effect_id, start);
  // Time comes from the straight distance, so a longer flight takes longer instead of going
  // faster.
  TweenUtils::Progress progress(glm::distance(start, end) / BattleTuning::extract_effect_fly_speed, false, nullptr);
  for (;; co_yield 0) {
    // A cubic Bezier curve whose two inner points coincide.
    const float t = progress.Step();
    const float u = 1 - t;
    // The weights add up to 1 for any t, with t = 0 giving the start and t = 1 the end. The two
    // inner terms of the cubic, 3uut and 3utt, merge into 3ut because u + t is 1.
    orb->SetPosition(u * u * u * start + 3 * u * t * control + t * t * t * end);
    // Tested after the orb has been placed, so the last step is drawn too.
    if (progress.Done()) break;
  }
  BaseMM::sound->PlayUISound(SoundDef::ID_MP_RECV);
  // Runs on arrival, so that what the flight brings, such as the energy on the bar, does not show
  // before the orb is there.
  call_back();
}

}  // namespace

// Only inserted buffers are looked at. Of these, only the sort that changes energy gain has a look
// here, and only when its change is strong enough.
void Battle::PlayAddBufferEffect(const Ref<PackBuffer::BufferChange>& change_data) {
  if (!change_data) return;
  for (const auto& buffer : change_data->insert_buffers) {
    const Ref<Fighter> host = GetFighter(buffer->host_aoi_id);
    if (!host || buffer->buff_id <= 0) continue;
    const Ref<entity::BufferBase> base = DB::BufferBaseMap[buffer->buff_id];
    if (!base || base->buffer_sort_id != BufferDefs::BUFFER_SORT_ID_FOR_REDUCE_RESTORE_MP || !base->buffer_params) {
      continue;
    }
    const float gain = ConvertUtils::ToFloat(base->buffer_params->Get("value").ToString());
    // The two bounds leave a quiet range between them: a value of -1 shows the seal, 0.6 the
    // boost, and -0.5 or 0.3 nothing.
    if (gain <= kEnergyGainStopped) PlayCommonBufferEffect(SKILL_EFFECT_TYPE_FENGYIN, host);
    if (gain > kEnergyGainBoosted) PlayCommonBufferEffect(SKILL_EFFECT_TYPE_MP_RESTORE_SPEED_UP, host);
  }
}

void Battle::PlayCommonBufferEffect(const Repeated<PackFight::PlayEffect>& effects) {
  for (const auto& effect : effects) {
    const Ref<Fighter> target = effect ? GetFighter(effect->target_id) : nullptr;
    if (!target) continue;
    // The source matters only to steals and drains. Body effects and words are played without it.
    PlayCommonBufferEffect(effect->sort_id, target, GetFighter(effect->source_id.value_or(0)), effect->effect_params);
  }
}

// The single place where a kind of effect is turned into a visual. The kinds with their own case
// need more than a body effect; the rest go to the table, and a kind that is not there is passed
// over silently.
void Battle::PlayCommonBufferEffect(int32_t buffer_effect_id, const Ref<Fighter>& target, const Ref<Fighter>& attacker,
                                    const Repeated<int32_t>& effect_params) {
  if (!target) return Log.LogError("PlayCommonBufferEffect target is null");
  switch (buffer_effect_id) {
    case SKILL_EFFECT_TYPE_BUFF_STEAL_SUC: return PlayStealFlights(target, attacker, effect_params);
    case SKILL_EFFECT_TYPE_ABSORB_MP:
      // PlayExtractFlight returns on a null attacker before it starts a flight, so the callback
      // can use the attacker without a test. The first parameter is the change of energy, applied
      // on landing.
      return PlayExtractFlight(target, attacker, kAbsorbMpFlight.For(*target), [attacker, effect_params] {
        if (!effect_params.empty()) attacker->ChangeUIMp(effect_params[0]);
      });
    case SKILL_EFFECT_TYPE_DEAD_ADD_ATTACK:
      return PlayExtractFlight(target, attacker, kAbsorbAttackFlight.For(*target), nullptr);
    case SKILL_EFFECT_TYPE_BAOJI: return HitDisplay::ShowWord(*target, FightAnimType::CRITICAL_IMG);
    default:
      if (const auto look = BodyLookOf(buffer_effect_id)) HitDisplay::PlayBodyEffect(target, *look);
  }
}

// Here the effect parameters are ids of the stolen buffers, and an empty list starts no flight.
// The target must not be null, which PlayCommonBufferEffect has checked.
void Battle::PlayStealFlights(const Ref<Fighter>& target, const Ref<Fighter>& attacker,
                              const Repeated<int32_t>& buff_ids) {
  if (!attacker || !AreOpponents(*target, *attacker)) return;
  for (int i = 0; i < buff_ids.size(); ++i) {
    // Three stolen buffers get the delays 0, 200 and 400.
    const int delay = i * kStealStagger;
    _add_mp_effect_tasks->Run(IsEnemyId(target->id)
                                  ? _panel->_PlayStealBuffer3D2UI(target, attacker, buff_ids[i], delay)
                                  : _panel->_PlayStealBufferUI23D(target, attacker, buff_ids[i], delay));
  }
}

// Flies from the drained target to the attacker. An enemy target sends the orb to the panel, a
// hero target sends it from the card's place in the world to the enemy. Fighters of the same side
// get no flight, and then on_land is not called either.
void Battle::PlayExtractFlight(const Ref<Fighter>& target, const Ref<Fighter>& attacker, int32_t effect_id,
                               Action<> on_land) {
  if (!attacker) return Log.LogError("抽取对方，攻击者为null");
  if (!AreOpponents(*target, *attacker)) return;
  _add_mp_effect_tasks->Run(IsEnemyId(target->id)
                                ? _panel->PlayUIExtractEffect(target, attacker, effect_id, on_land)
                                : Play3DExtractEffect(GetUITarget3DPostion(target->id), attacker, effect_id, on_land));
}

Routine Battle::_PlayBufferEffect(Repeated<PackFight::SkillEffect> buffer_effects) {
  for (const auto& effect : buffer_effects) {
    // Results here must belong to a fighter. One for the whole board is reported and skipped, and
    // the list goes on.
    if (effect->target_id < 1) {
      Log.LogError("全局buffer不该有BufferEffect字段");
      continue;
    }
    const Ref<Fighter> fighter = GetFighter(effect->target_id);
    if (effect->extra_effect) co_yield Task::Call(PlayExtraEffect(fighter, effect->extra_effect));
    // These effects name their own targets, so they are played even when the fighter of this entry
    // is not found.
    PlayCommonBufferEffect(effect->play_effects);
    if (fighter) ShowBufferHit(fighter, *effect);
  }
}

void Battle::ShowBufferHit(const Ref<Fighter>& fighter, const PackFight::SkillEffect& effect) {
  const bool is_critical = effect.harm_type.value_or(0) == FightDefs::HARM_TYPE_BUFF;
  const HitDisplay::HpChange change{effect.hp_change.value_or(0), effect.retinue_hp_change.value_or(0),
                                    is_critical ? FightAnimType::CRITICAL : FightAnimType::DEFAULT};
  // The sign of the total decides everything about health: above zero a healing look, below zero a
  // hurt look, and at zero neither number nor look.
  if (change.Total() != 0) HitDisplay::ShowHpChangeEffect(*fighter, change);
  if (change.Total() > 0) PlayCommonBufferEffect(SKILL_EFFECT_TYPE_ADD_HP, fighter);
  if (change.Total() < 0) {
    // The buffer that did the harm is looked up on the fighter to find its caster. If it is no
    // longer held, or the result names none, the caster stays null and the common hurt look is
    // used.
    const Ref<FighterBuffer> cause = effect.id ? fighter->GetBuffer(*effect.id) : nullptr;
    const Ref<Fighter> caster = cause && cause->base_id > 0 ? GetFighter(cause->attacker_aoi_id) : nullptr;
    HitDisplay::PlayBodyEffect(fighter, HurtLookOf(caster));
  }

  // An absent change and a change of 0 differ: the first leaves the bar alone, the second still
  // reaches ChangeUIMp. A loss moves the bar but plays no look here.
  if (!effect.mp_change) return;
  fighter->ChangeUIMp(*effect.mp_change);
  if (*effect.mp_change > 0) PlayCommonBufferEffect(SKILL_EFFECT_TYPE_ADD_MP, fighter);
}

}  // namespace dravik::fight
