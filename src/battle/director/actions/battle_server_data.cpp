/*
 * Applies the data in the server's answers to the fighters and the board, apart from the routines
 * that play them. A whole enemy turn is applied unit by unit, while a single skill's answer is
 * applied once through its result object, which also receives the target lists for the
 * presentation. When another fighter stepped in for the original target, the effects are rewritten
 * first, because the target lists are read from them afterwards.
 */
#include "battle/board/fight_skill_result.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/protocol/fight_messages.h"
#include "battle/screen/fight_panel.h"
#include "data/defs/skill_defs.h"

namespace dravik::fight {
namespace {

using PackFight::SkillEffect;

constexpr int32_t kChangePieceEffect = 1;
/// The `is_fentan` of a hit that was taken in another's place.
constexpr int32_t kSubstituteHit = 2;

/// Shows the block on the fighter that stepped in, and keeps the one it covered among the targets.
void CheckDaitiHarm(const Repeated<SkillEffect>& effects, int32_t ori_id, int32_t real_id) {
  if (!effects) return;
  const Ref<SkillEffect> hit = effects->Find([&](const auto& effect) { return effect->target_id == real_id; });
  if (!hit) return;
  hit->is_fentan = kSubstituteHit;
  const auto block = hit->play_effects.Ensure().emplace_back(New<PackFight::PlayEffect>());
  block->target_id = real_id;
  block->sort_id = SkillDefs::SKILL_EFFECT_TYPE_DIDANG;
  effects->push_back(Make<SkillEffect>([&](auto& r) { r.target_id = ori_id; }));
}

// Collects the targets the skill was aimed at, each once. Effects with a nonzero is_fentan are
// passed over, which keeps a substitute out of the list.
void SysSkillEffectOriginTargetData(Array<int32_t>& targets, const Repeated<SkillEffect>& effects) {
  for (const auto& effect : effects) {
    if (effect->is_fentan.value_or(0) == 0 && !targets.Contains(effect->target_id))
      targets.push_back(effect->target_id);
  }
}

std::array<Repeated<SkillEffect>, 3> PhasesOf(const PackFight::FightOpUseSkill& skill) {
  return {skill.before, skill.between, skill.after};
}

}  // namespace

void Battle::SysServerFighterHpMpData(const Repeated<PackFight::FightObjectUpdate>& objs_update) {
  for (const auto& update : objs_update) {
    const Ref<Fighter> fighter = GetFighter(update->id);
    if (!fighter) continue;
    // The harm has to be counted before the update below replaces the old hit points. An enemy
    // that falls from 500 to 380 adds 120; one that is healed adds nothing.
    if (_is_fight_test && IsEnemyId(fighter->id) && update->hp && *update->hp < fighter->hp) {
      _this_round_total_harm += static_cast<int32_t>(fighter->hp - *update->hp);
    }
    fighter->SysServerHpMPData(update);
  }
}

// Follows the order in which _PlayServerAction plays the same units. The updates carry resulting
// values rather than differences, so for a fighter named in several units the last one must win.
void Battle::SysServerActionResult(const Ref<PackFight::M2C_FIGHT_OP_FIN>& server_action) {
  SysServerActionSkillEffectResult(server_action->my_after);
  SysServerActionSkillEffectResult(server_action->enemy_before);
  for (const auto& unit : server_action->enemy_use_skill) SysServerActionSkillEffectResult(unit);
  SysServerActionSkillEffectResult(server_action->enemy_after);
  SysServerActionSkillEffectResult(server_action->my_before);
}

void Battle::SysServerActionSkillEffectResult(const Ref<PackFight::FightUnit>& unit) {
  if (!unit) return;
  if (const auto& error = unit->error) {
    Log.LogError("fight error id{0}, param {1}", *error->err_id, error->err_params.empty() ? "" : error->err_params[0]);
  }
  SysServerFighterHpMpData(unit->objs_update);
  if (!unit->op_skill) return;
  for (const auto& effects : PhasesOf(*unit->op_skill)) {
    for (const auto& effect : effects) {
      if (!effect->extra_effect || effect->extra_effect->effect_type != kChangePieceEffect) continue;
      const Repeated<int32_t>& params = effect->extra_effect->effect_params;
      // The first two parameters, position and colour, must be present, while the other two may be
      // missing: {12, 3} gives life 0 and no ice, and {12, 3, 5, 1} gives life 5 and one layer of
      // ice.
      const int life = params.size() > 2 ? params[2] : 0;
      const int ice_layer = params.size() > 3 ? params[3] : 0;
      _panel->ChangeItemColor(ZhuPosition(params[0]), params[1], false, 0, 0, life, ice_layer);
    }
  }
}

bool Battle::CheckSysServerData(const Ref<FightSkillResult>& result) {
  const Ref<PackFight::FightUnit> unit = result->fight_unit;
  // The order matters: a result whose unit has not come yet is left unmarked, so a later call can
  // still apply it. An answer with an error is marked but not applied.
  if (!unit || std::exchange(result->sys_server_data, true) || unit->error) return false;
  SysServerFighterHpMpData(unit->objs_update);
  if (unit->juanzhous) _panel->UpdateEquipItems(unit->juanzhous);

  const PackFight::FightOpUseSkill& skill = *unit->op_skill;
  // An original target without the one that took its place names no substitute: the hits stand as they are.
  if (skill.original_target && skill.real_target) {
    result->daiti_target = *skill.real_target;
    // Must run before the target lists are built. If 4 steps in for 3, the hit on 4 is marked and
    // a bare effect for 3 is appended to the same phase; that phase's targets then hold both, but
    // ori_target gets only 3.
    for (const auto& effects : PhasesOf(skill)) CheckDaitiHarm(effects, *skill.original_target, *skill.real_target);
  }
  result->before_targets = SysSkillEffectData(skill.before);
  result->between_targets = SysSkillEffectData(skill.between);
  result->after_targets = SysSkillEffectData(skill.after);
  for (const auto& effects : PhasesOf(skill)) SysSkillEffectOriginTargetData(result->ori_target, effects);
  // A battle item has no attacker, so there is no energy to bring up to date.
  if (result->attacker) result->attacker->SysMp();
  return true;
}

SharedArray<int32_t> Battle::SysSkillEffectData(const Repeated<SkillEffect>& effects) {
  // A phase without effects gives null, whereas one whose effects all belong to later sections
  // gives an empty list.
  if (effects.empty()) return nullptr;
  Array<int32_t> targets;
  for (const auto& effect : effects) {
    // An effect without a section counts as the first. Buffers and retinues are applied for every
    // section, also where the target is left out of the list.
    if (effect->fight_section.value_or(1) == 1) targets.push_back(effect->target_id);
    SysServerFighterBuffer(effect->buffer, false);
    SysServerFighterRetinue(effect->retinue, false);
  }
  return targets;
}

}  // namespace dravik::fight
