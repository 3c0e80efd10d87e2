/*
 * Works out which presentation template a skill or scroll uses and records whom it is aimed at.
 * The constructor only stores the request and settles the cut-in, so `Init` must run before
 * `skill_config_name` is read. A scroll takes its name from the equip table alone; a skill
 * combines the attacker, the skill table and whether a weapon is in hand.
 */
#include "battle/board/fight_skill_result.h"

#include "battle/fighter/fighter.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/save_config.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/skill_defs.h"
#include "data/entity/equip.h"
#include "data/entity/skill.h"
#include "platform/host/host.h"

namespace dravik::fight {
namespace {

// The order of the tests is the precedence: the player's side hides every other distinction, and a
// normal skill is never treated as a thrown weapon.
std::string_view PresentationKind(const entity::SkillDetail& skill, bool is_pve, bool is_normal, bool has_weapon) {
  if (is_pve) return "pve";
  if (is_normal) return has_weapon ? "normal" : "noweapon_normal";
  if (skill.parent_sort_id == SkillDefs::PARENT_SORT_ID_THIRD) return "throwweapon_evp";
  return has_weapon ? "evp" : "noweapon_evp";
}

}  // namespace

bool FightUtils::IsNormalSkill(int32_t skill_id) {
  return DB::SkillDetailMap[skill_id]->parent_sort_id == SkillDefs::PARENT_SORT_ID_COMMON;
}

bool FightUtils::IsBoom(int32_t res_id) {
  constexpr std::array kBombMonsters{13205, 13213, 13221, 13229, 13237};
  return std::ranges::count(kBombMonsters, res_id) > 0;
}

std::string FightUtils::GetSkillConfigName(int32_t attacker_res_id, int32_t skill_detail_id, bool is_pve,
                                           bool is_normal, bool has_weapon) {
  const entity::SkillDetail& skill = *DB::SkillDetailMap[skill_detail_id];
  // An index below 1 adds no suffix: enemy 13205 without a weapon, using a skill that is neither
  // normal nor thrown, gives "13205_noweapon_evp".
  const std::string index = skill.client_effect_index >= 1 ? ToText(skill.client_effect_index) : "";
  return Format("{0}_{1}{2}", attacker_res_id, PresentationKind(skill, is_pve, is_normal, has_weapon), index);
}

// A request without an attacker counts as armed. `has_weapon` is declared before `attacker`, so it
// reads the parameter before that is moved away; keep this order.
FightSkillResult::FightSkillResult(int32_t sequence_id, int32_t skill, int32_t equip_id, bool is_pve,
                                   Ref<Fighter> attacker, Ref<Fighter> default_target, Ref<PackFight::FightUnit> unit,
                                   bool enemy_weapon)
    : has_weapon(!attacker || attacker->third_skill_cnt > 0),
      is_enemy_weapon(enemy_weapon),
      packet_seq_id(sequence_id),
      skill_detail_id(skill),
      equip_id(equip_id),
      is_pve(is_pve),
      attacker(std::move(attacker)),
      default_target(std::move(default_target)),
      fight_unit(std::move(unit)),
      show_cutin(App::save_config->ShowCutin && !(Host::IsEditor() && App::config->test_auto_fight)) {}

void FightSkillResult::CalSkillTargets() {
  if (default_target) default_effectors = Array{default_target->id};
}

void FightSkillResult::Init() {
  // A scroll returns before the attacker is touched, so only a skill needs one.
  if (equip_id != 0) {
    skill_config_name = DB::EquipBaseDic[equip_id]->function_value2["effect"].ToString();
    return;
  }
  const bool is_normal = skill_detail_id == SkillDefs::HUNLUAN_SKILL_ID || FightUtils::IsNormalSkill(skill_detail_id);
  // For a bomb monster its appearance decides whether it is armed; without an `EnemyFighterAppear`
  // the general flag stands.
  const auto bomb = FightUtils::IsBoom(attacker->res_id) ? As<EnemyFighterAppear>(attacker->appear) : nullptr;
  const bool weapon = bomb ? bomb->HasDropableItem : has_weapon;
  skill_config_name = FightUtils::GetSkillConfigName(attacker->res_id, skill_detail_id, is_pve, is_normal, weapon);
}

}  // namespace dravik::fight
