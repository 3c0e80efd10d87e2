/*
 * Builds the achievement records' field tables in this one translation unit.
 */
#include "features/task/achieve/achieve_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ACHIEVE_MESSAGES_RECORDS);
