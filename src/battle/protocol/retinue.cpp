/*
 * Builds the field tables of the companion records and their changes.
 */
#include "battle/protocol/retinue.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_RETINUE_RECORDS);
