/*
 * Expands the header's record list into field tables, in this unit alone.
 */
#include "features/task/season/lantu_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_LANTU_MESSAGES_RECORDS);
