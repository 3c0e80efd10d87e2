/*
 * Builds tables for the records in the header's list; a new record must join it.
 */
#include "features/activity/activity_open_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ACTIVITY_OPEN_MESSAGES_RECORDS);
