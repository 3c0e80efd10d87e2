/*
 * Builds the field tables of the arena's message records, once for the program.
 */
#include "features/arena/arena_messages.h"

#include "battle/protocol/fight_info.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ARENA_MESSAGES_RECORDS);
