/*
 * Builds the message records' field tables, with GetOneHero, only forward-declared in the header,
 * coming from the summon messages.
 */
#include "features/main_city/main_city_messages.h"

#include "features/summon/summon_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_MAIN_CITY_MESSAGES_RECORDS);
