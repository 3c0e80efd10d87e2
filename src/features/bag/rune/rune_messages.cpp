/*
 * Expands the header's record list into the rune records' field tables.
 */
#include "features/bag/rune/rune_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_RUNE_MESSAGES_RECORDS);
