/*
 * Builds the records' field tables, where the fight set-up's full type is known.
 */
#include "features/boss/world/world_boss_messages.h"

#include "battle/protocol/fight_info.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_WORLD_BOSS_MESSAGES_RECORDS);
