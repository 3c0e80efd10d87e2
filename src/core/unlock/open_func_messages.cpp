/*
 * Defines once the field tables for the feature-lock messages.
 */
#include "core/unlock/open_func_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_OPEN_FUNC_MESSAGES_RECORDS);
