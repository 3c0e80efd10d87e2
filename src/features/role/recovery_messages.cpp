/*
 * Emits the field tables for the records listed in the header.
 */
#include "features/role/recovery_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_RECOVERY_MESSAGES_RECORDS);
