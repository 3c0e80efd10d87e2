/*
 * Builds the field tables of the battle set-up records, once for the program.
 */
#include "battle/protocol/fight_objects.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FIGHT_OBJECTS_RECORDS);
