/*
 * Expands the header's record list, so a record added there is built here.
 */
#include "features/hero/tujian_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_TUJIAN_MESSAGES_RECORDS);
