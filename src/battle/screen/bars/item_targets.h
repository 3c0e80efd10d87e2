#pragma once

#include "battle/fighter/fighter.h"

namespace dravik {

namespace entity {
struct SkillDetail;
}

/// Absent when the fighter is no target for the battle item's skill; otherwise the percentage of the item's effect that
/// would reach it.
Optional<int> CanUseEquipSkill(const fight::Fighter& fighter, const entity::SkillDetail& skill);

}  // namespace dravik
