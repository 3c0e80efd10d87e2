/*
 * Builds the field table for M2C_FIGHT_INFO, the list's one record.
 */
#include "battle/protocol/fight_info.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FIGHT_INFO_RECORDS);
