/*
 * Builds the tower records' field tables, with the fight record's full type in view.
 */
#include "features/babel/babel_messages.h"

#include "battle/protocol/fight_info.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_BABEL_MESSAGES_RECORDS);
