/*
 * Builds the boss records' field tables, with the nested record types included.
 */
#include "features/gang/gang_boss_messages.h"

#include "battle/protocol/fight_info.h"
#include "net/records/gift_equip.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_GANG_BOSS_MESSAGES_RECORDS);
