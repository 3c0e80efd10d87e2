/*
 * Expands the header's record list into the guild war's field tables.
 */
#include "features/gangwar/gangwar_messages.h"

#include "battle/protocol/fight_info.h"
#include "features/boss/world/world_boss_messages.h"
#include "net/records/character.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_GANG_WAR_MESSAGES_RECORDS);
