/*
 * Builds the summon records' field tables in this one translation unit.
 */
#include "features/summon/summon_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SUMMON_MESSAGES_RECORDS);
