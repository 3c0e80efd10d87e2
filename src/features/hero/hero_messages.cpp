/*
 * Builds the field tables for the records listed in DRAVIK_HERO_MESSAGES_RECORDS.
 */
#include "features/hero/hero_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_HERO_MESSAGES_RECORDS);
