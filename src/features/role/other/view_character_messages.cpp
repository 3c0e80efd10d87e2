/*
 * Builds, in one place, the field tables that the header declares elsewhere.
 */
#include "features/role/other/view_character_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_VIEW_CHARACTER_MESSAGES_RECORDS);
