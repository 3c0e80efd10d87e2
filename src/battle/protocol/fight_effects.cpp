/*
 * Builds the field tables for the hit, skill and drop records.
 */
#include "battle/protocol/fight_effects.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FIGHT_EFFECTS_RECORDS);
