/*
 * Instantiates the field tables of the two red-dot push records.
 */
#include "features/main_ui/red_dot/red_dot_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_RED_DOT_MESSAGES_RECORDS);
