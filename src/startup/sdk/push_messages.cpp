/*
 * Expands the header's record list into the records' field tables.
 */
#include "startup/sdk/push_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_PUSH_MESSAGES_RECORDS);
