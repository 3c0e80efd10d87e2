/*
 * Expands the header's record list into field tables, in one translation unit.
 */
#include "features/toplist/toplist_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_TOPLIST_MESSAGES_RECORDS);
