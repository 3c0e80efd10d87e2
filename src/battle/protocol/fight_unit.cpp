/*
 * Builds the field tables of the battle step records, `FightUnit` included.
 */
#include "battle/protocol/fight_unit.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FIGHT_UNIT_RECORDS);
