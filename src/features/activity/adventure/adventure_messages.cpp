/*
 * Defines the field tables that the header only declares for its other users.
 */
#include "features/activity/adventure/adventure_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ADVENTURE_MESSAGES_RECORDS);
