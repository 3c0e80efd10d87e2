/*
 * Builds the field tables of the new guild boss's messages, with the nested record types included
 * in full.
 */
#include "features/gang/gang_boss_new_messages.h"

#include "battle/protocol/fight_info.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "net/records/character.h"
#include "net/records/gift_equip.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_GANG_BOSS_NEW_MESSAGES_RECORDS);
