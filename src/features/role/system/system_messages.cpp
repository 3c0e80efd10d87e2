/*
 * Builds the field tables for the records listed in the header.
 */
#include "features/role/system/system_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SYSTEM_MESSAGES_RECORDS);
