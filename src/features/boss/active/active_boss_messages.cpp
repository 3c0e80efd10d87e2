/*
 * Builds the record tables for the message records listed by DRAVIK_ACTIVE_BOSS_MESSAGES_RECORDS.
 */
#include "features/boss/active/active_boss_messages.h"

#include "battle/protocol/fight_info.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ACTIVE_BOSS_MESSAGES_RECORDS);
