/*
 * Builds the records' field tables, with fight_info.h included to complete M2C_FIGHT_INFO.
 */
#include "features/championship/championship_messages.h"

#include "battle/protocol/fight_info.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CHAMPIONSHIP_MESSAGES_RECORDS);
