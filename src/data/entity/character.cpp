/*
 * Compares the package model's counts with this record's capacities; a count equal to its capacity
 * already counts as over the limit.
 */
#include "data/entity/character.h"

#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"

namespace dravik::entity {

bool Character::isFruitOverLimit() const { return PluginMM::package->model->fruit_num >= fruit_capacity; }

bool Character::isCoursetOverLimit() const { return PluginMM::package->model->course_num >= course_capacity; }

}  // namespace dravik::entity

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ENTITY_CHARACTER_RECORDS);
