/*
 * Works out whether a battle item's skill can be used on a fighter, and at what share of its
 * effect. The skill's condition codes are tried in order, and the first that the fighter meets
 * decides the result.
 */
#include "battle/screen/bars/item_targets.h"

#include "battle/engine/lua_manager.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "data/defs/battle_defs.h"
#include "data/entity/skill.h"

namespace dravik {
namespace {

/// The codes of `SkillDetail::target_conds`.
enum class Condition : int32_t { kHurt = 1, kLacksEnergy, kHasDebuff, kDead };

constexpr int kWhole = 100;

// An enemy passes the first two conditions even at full HP or MP, but not when it is dead.
bool Holds(Condition condition, const fight::Fighter& fighter, bool on_enemy) {
  switch (condition) {
    case Condition::kHurt: return !fighter.IsDead() && (on_enemy || !fighter.IsFullHP());
    case Condition::kLacksEnergy: return !fighter.IsDead() && (on_enemy || !fighter.IsFullMP());
    case Condition::kHasDebuff: return !fighter.IsDead() && fighter.HasDebuff();
    case Condition::kDead: return fighter.IsDead();
  }
  return false;
}

}  // namespace

Optional<int> CanUseEquipSkill(const fight::Fighter& fighter, const entity::SkillDetail& skill) {
  // Without conditions a dead fighter goes on to the empty loop and comes out absent.
  if (skill.target_conds.empty() && !fighter.IsDead()) return kWhole;
  for (const int32_t code : skill.target_conds) {
    const auto condition = static_cast<Condition>(code);
    if (!Holds(condition, fighter, skill.target_zhenying == FightDefs::ZHENYING_ENEMY)) continue;
    const bool restores = condition == Condition::kHurt || condition == Condition::kLacksEnergy;
    // A restoring skill for the own side asks Lua when that runs locally: a share of 0.25 gives
    // 25.
    if (!restores || skill.target_zhenying != FightDefs::ZHENYING_SELF || !App::config->use_local_lua) return kWhole;
    return RoundToInt(BaseMM::lua->GetReplayPerc(fighter.id, condition == Condition::kHurt ? "hp" : "mp") * kWhole);
  }
  return {};
}

}  // namespace dravik
