/*
 * Builds the ranking records' field tables, with the world boss's messages included for Heros.
 */
#include "features/boss/active/point_rank_messages.h"

#include "features/boss/world/world_boss_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_POINT_RANK_MESSAGES_RECORDS);
