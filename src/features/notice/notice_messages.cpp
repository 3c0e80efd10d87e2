/*
 * Holds the one definition of the notice records' field tables.
 */
#include "features/notice/notice_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_NOTICE_MESSAGES_RECORDS);
