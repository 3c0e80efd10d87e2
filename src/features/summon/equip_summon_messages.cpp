/*
 * Expands the header's record list into the field tables themselves.
 */
#include "features/summon/equip_summon_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_EQUIP_SUMMON_MESSAGES_RECORDS);
