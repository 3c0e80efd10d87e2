/*
 * Builds the field tables of the piece, item and price records.
 */
#include "features/equip/equip_messages.h"

#include "features/summon/summon_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_EQUIP_MESSAGES_RECORDS);
