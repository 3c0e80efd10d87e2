/*
 * Builds the field tables for the records in the header's list.
 */
#include "features/island/island_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ISLAND_MESSAGES_RECORDS);
